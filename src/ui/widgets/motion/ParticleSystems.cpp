#include "ui/widgets/motion/ParticleSystems.h"

#include "engine/animation/Particles.h"
#include "engine/scene/Bind.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(ParticleSystems, m_particles);

void ParticleSystems::SetDepth(int depth) {
  for (const auto& particles : PartsOf(*this, m_particles)) particles->Object().sortingOrder = depth;
}

}  // namespace torqlet
