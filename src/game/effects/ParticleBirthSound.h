#pragma once

#include <string>

#include "framework/KWBehaviour.h"

namespace torqlet {

/// Sounds one "boom" for each burst of the particles on its object, when they begin to die out.
class ParticleBirthSound : public KWBehaviour {
  TQ_COMPONENT(ParticleBirthSound, KWBehaviour);

 protected:
  void Step(float seconds) override;

 private:
  enum class Status { Wait, Show };

  /// Templates may set it, but the sound is always the same.
  std::string SoundName;
  Status status = Status::Wait;
  int _numberOfParticles = 0;
};

}  // namespace torqlet
