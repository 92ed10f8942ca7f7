/*
 * Declares the profile popup, which reads its data each time SetPopupInfo runs and stores none of
 * it, only references to its widgets.
 */
#pragma once

#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class Skeleton;

/// The player's profile: name, racer, level, income and lifetime counters.
class PlayerInfoPopup : public PopupUI {
  TQ_COMPONENT(PlayerInfoPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  // Reached through TQ_BIND rather than a direct call; until it runs, nothing else in this class
  // switches the content on.
  void FinishedOpenTween() { m_contentObject->SetActive(true); }
  void ShowRecords();

  Ref<SceneObject> m_contentObject;
  std::vector<Ref<Skeleton>> m_decoSkeletons;
  Ref<Skeleton> m_racerSkeleton;
  Ref<Label> m_levelLabel, m_expLabel, m_goldLabel, NicknameLabel;
  Ref<Label> m_carFusionLabel, m_rareCarLabel, m_adLabel, PlayTimeLabel, UseQuickMergeLabel;
};

}  // namespace torqlet
