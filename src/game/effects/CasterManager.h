#pragma once

#include <memory>
#include <vector>

#include "data/Types.h"
#include "framework/UI_Singleton.h"
#include "game/CommonStatus.h"

namespace torqlet {

class Label;
class Sprite;
class Tween;
struct CasterData;

/// The commentator, built from the template "Race/Commentator". A line shows for two seconds or until it is tapped;
/// requests are dropped meanwhile, and while effects are off.
class CasterManager : public UI_Singleton<CasterManager> {
  TQ_COMPONENT(CasterManager, UI_Singleton<CasterManager>);

 public:
  /// Any line about that event.
  void Show(CasterTiriggerType type);
  void Show(const std::shared_ptr<const CasterData>& line);
  void Hide();

 private:
  void onClick() { Hide(); }

  Ref<SceneObject> m_content;
  std::vector<Ref<Tween>> m_tweeners;
  Ref<Sprite> m_faceSprite;
  Ref<Label> m_textLabel;
  CommonStatus m_status = CommonStatus::Cache;
};

}  // namespace torqlet
