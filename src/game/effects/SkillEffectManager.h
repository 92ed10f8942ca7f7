#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/CommonStatus.h"
#include "player/util/Effects.h"

namespace torqlet {

class Grid;
class Label;
class Sprite;
class Tween;

/// The banner that slides in with a racer and the name of their skill; built from the template "Race/SkillBanner". It
/// drops requests while it shows, and in the main scene thins them out, the more the more rare cars race.
class SkillEffectManager : public Component, public SkillEffectPlayer {
  TQ_COMPONENT(SkillEffectManager, Component);

 public:
  CommonStatus Status = CommonStatus::Cache;
  /// Set by a scene that wants banners only during a run.
  std::function<bool()> IsRunInProgress;

  void Show(const std::shared_ptr<const SkillData>& skill) override;
  void Hide();

 protected:
  void HandleCreated() override;

 private:
  void FinishedHideTweenPosition();

  Ref<SceneObject> m_content;
  Ref<Sprite> m_characterSprite, m_bgSprite, m_decoSprite1, m_decoSprite2;
  Ref<Label> m_engNameLabel, m_nameLabel;
  /// Centres the names, of which English shows only one.
  Ref<Grid> m_nameGrid;
  Ref<Tween> m_contentTP;
  std::vector<Ref<Tween>> m_tweenPositions;
};

}  // namespace torqlet
