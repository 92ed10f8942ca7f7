#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Widget.h"

namespace torqlet {

struct SpriteInfo;

/// A range to draw from at random, written "min max" or as one number.
struct RandomRange {
  float min = 0, max = 0;
};

void ReadValue(std::string_view text, RandomRange& value);

TQ_ENUM(ParticleSpace, Local, World);

/// Throws out sprites from the widget's rectangle, in bursts or as a stream; docs/animation.md lists the attributes of
/// `<particles>`. A step only ages the particles: where they are is worked out when they are drawn. It draws from the
/// cosmetic random stream alone, and hiding it removes its particles.
class Particles : public Widget {
  TQ_COMPONENT(Particles, Widget);

 public:
  /// Seconds for which one run emits.
  float duration = 1;
  bool loop = false;

  /// Starts a run. Particles of earlier runs live on.
  void Play();
  /// Stops emitting; the particles live on.
  void Stop() { m_emitting = false; }
  void Clear() { m_particles.clear(); }

  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
  int LiveCount() const { return static_cast<int>(m_particles.size()); }

  /// The sprites to choose from, by name.
  void SetImages(const std::vector<std::string_view>& names);

  void Draw(Canvas& canvas, const Affine& toScreen, Color tint) override;

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;
  void Animate(float seconds) override;

 private:
  struct Particle {
    /// Where it was born, in the object's coordinates.
    Vec2 origin{0, 0}, velocity{0, 0};
    /// Where the object was then, for world space.
    Affine birthplace;
    float age = 0, life = 0, scale = 1, degrees = 0, spin = 0;
    Color color;
    const SpriteInfo* sprite = nullptr;
  };

  void Emit(int count);

  std::vector<const SpriteInfo*> m_sprites;
  std::vector<Color> m_colors;
  Color m_endColor = kWhite.WithAlpha(0);
  RandomRange m_life{1, 1}, m_speed{100, 100}, m_spin, m_startScale{1, 1};
  float m_endScale = 1, m_rate = 0, m_direction = 90, m_spread = 360, m_drag = 0;
  Vec2 m_gravity{0, 0};
  int m_burst = 0;
  ParticleSpace m_space = ParticleSpace::Local;
  bool m_autoplay = true, m_additive = false, m_aligned = false;

  std::vector<Particle> m_particles;
  bool m_emitting = false, m_burstDue = false;
  float m_time = 0;
  /// The fraction of a particle that the rate has not yet paid out.
  float m_owed = 0;
};

}  // namespace torqlet
