#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class Particles;

/// Sets the drawing order of several particle systems at once: all those on and below its object, unless the template
/// lists `m_particles`.
class ParticleSystems : public Component {
  TQ_COMPONENT(ParticleSystems, Component);

 public:
  void SetDepth(int depth);

 private:
  std::vector<Ref<Particles>> m_particles;
};

}  // namespace torqlet
