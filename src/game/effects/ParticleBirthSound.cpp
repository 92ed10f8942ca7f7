/*
 * Watches the live particle count at each step and plays a sound when it falls below the count
 * stored earlier.
 */
#include "game/effects/ParticleBirthSound.h"

#include "engine/animation/Particles.h"
#include "engine/scene/Bind.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(ParticleBirthSound, SoundName);

void ParticleBirthSound::Step(float) {
  const auto* particles = Get<Particles>();
  if (!particles) return;
  const int count = particles->LiveCount();
  // The stored count is the first one seen above zero and does not follow a further rise: 0, 5,
  // 12, 4 sounds at 4, which is below 5.
  if (status == Status::Wait && count > _numberOfParticles) {
    _numberOfParticles = count;
    status = Status::Show;
  } else if (status == Status::Show && count < _numberOfParticles) {
    _numberOfParticles = 0;
    status = Status::Wait;
    PlayEffect("boom");
  }
}

}  // namespace torqlet
