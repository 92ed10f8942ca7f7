#pragma once

#include "framework/UI_Singleton.h"

namespace torqlet {

class Label;
class ProgressBar;
class RewardCell;
struct QuestData;

/// The main screen's bar for the current quest. A tap claims the quest when it is complete and otherwise folds the bar
/// in or out. It hides once the chain has ended.
class QuestUI : public UI_Singleton<QuestUI> {
  TQ_COMPONENT(QuestUI, UI_Singleton<QuestUI>);

 public:
  void Init() { Refresh(); }
  void Refresh() override;

 private:
  void OnChangeLang() { Refresh(); }
  void onClick();
  void onClickPass();
  void ShowTask(const QuestData& quest, int progress);
  void ShowPrize(const QuestData& quest);

  Ref<ProgressBar> m_progressBar;
  Ref<SceneObject> m_iconObject, m_rewardObject, m_contentObject, m_passObject;
  Ref<Label> m_descLabel;
  Ref<RewardCell> m_prizeCell;
};

}  // namespace torqlet
