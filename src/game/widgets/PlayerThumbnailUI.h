#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Label;
class ProgressBar;
class Sprite;

/// The player's portrait, name, level and experience. Every part may be left out.
class PlayerThumbnailUI : public Component {
  TQ_COMPONENT(PlayerThumbnailUI, Component);

 public:
  /// Shows everything, and follows the experience from then on. May be repeated, as after a change of portrait.
  void Init();
  /// Shows the level and the experience.
  void Refresh();

  Ref<Label> NickNameLabel;
  Ref<Sprite> CharacterIconSprite;

 protected:
  void HandleDisabled() override;

 private:
  Ref<Label> m_levelLabel;
  Ref<ProgressBar> m_progressBar;
};

}  // namespace torqlet
