#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace torqlet {

/// A flip-book: shows the pictures `prefix` + each of `spriteList` in turn on its object's sprite.
class AutoSpriteAnim : public Component {
  TQ_COMPONENT(AutoSpriteAnim, Component);

 public:
  /// Auto starts by itself and never stops; Loop stops after LoopCount further passes, if that is above 0.
  TQ_NESTED_ENUM(PlayMode, Once, Auto, Loop);

  int currentIndex = 0;

  void Play() { PlayFrom(0); }
  void PlayFrom(int frame);
  /// Shows the resting picture, if there is one.
  void Stop();
  bool IsPlaying() const { return m_isPlaying; }

 protected:
  void HandleCreated() override;
  void Step(float seconds) override;

 private:
  void ShowFrame();
  void ShowImage(std::string_view name);

  /// The object shows only while it plays.
  bool isHide = false;
  std::string prefix;
  std::vector<std::string> spriteList;
  std::string defaultSpriteName;
  /// Milliseconds for each frame.
  float speed = 100;
  PlayMode m_playMode = PlayMode::Auto;
  int LoopCount = -1;

  int m_wrapCount = 0;
  float m_frameTimer = 0;
  bool m_isPlaying = false;
};

}  // namespace torqlet
