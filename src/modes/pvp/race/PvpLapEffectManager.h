#pragma once

#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class AlignTools;
class Label;
class Tween;

/// The banner that counts down the last three laps.
class PvpLapEffectManager : public KWBehaviour {
  TQ_COMPONENT(PvpLapEffectManager, KWBehaviour);

 public:
  /// `total` is the number of laps done.
  void Play(int total);

 protected:
  void HandleStart() override;

 private:
  std::vector<Ref<SceneObject>> m_effectObjects;
  Ref<Label> m_lapLabel, m_textLabel;
  Ref<AlignTools> m_alignTools;
  std::vector<Ref<Tween>> m_tweens;
};

}  // namespace torqlet
