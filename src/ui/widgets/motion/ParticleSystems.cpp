/*
 * Passes one depth to each particle system that PartsOf yields, looking them up anew on every call
 * to SetDepth.
 */
#include "ui/widgets/motion/ParticleSystems.h"

#include "engine/animation/Particles.h"
#include "engine/scene/Bind.h"
#include "framework/util/Display.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(ParticleSystems, m_particles);

void ParticleSystems::SetDepth(int depth) {
  for (const auto& particles : PartsOf(*this, m_particles)) Util::SetParticleDepth(particles.Get(), depth);
}

}  // namespace torqlet
