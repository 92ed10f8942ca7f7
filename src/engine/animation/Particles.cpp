/*
 * Emits sprites and moves them by formula instead of step by step. Play marks a run as started,
 * and each Animate then ages the living particles, removes the expired and emits what the rate and
 * a pending burst call for. Emit fixes a particle's random values at birth, and Draw derives its
 * place, size and color from those values and its age. Draw therefore changes no state.
 */
#include "engine/animation/Particles.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Ease.h"

namespace torqlet {
namespace {

// Limits the living particles of one widget, not of the whole scene.
constexpr int kMostParticles = 1000;

float Pick(RandomRange range) {
  return Random::Cosmetic().Range(range.min, range.max);
}

template <class T>
T Pick(const std::vector<T>& choices) {
  // An empty list gives a default value, which for sprites is a null pointer that Draw skips. The
  // upper end of the integer range has to be exclusive, since size() is one past the last index.
  return choices.empty() ? T() : choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ReadValue(std::string_view text, RandomRange& value) {
  const auto ends = Read<Vec2>(text);
  value = {ends.x, ends.y};
}

TQ_DESCRIBE(Particles, type) {
  type.Tag("particles");
  type.Add<&Particles::SetImages>("image");
  type.Add<&Particles::m_burst>("burst");
  type.Add<&Particles::m_rate>("rate");
  type.Add<&Particles::duration>("duration");
  type.Add<&Particles::loop>("loop");
  type.Add<&Particles::m_autoplay>("autoplay");
  type.Add<&Particles::m_life>("life");
  type.Add<&Particles::m_speed>("speed");
  type.Add<&Particles::m_direction>("direction");
  type.Add<&Particles::m_spread>("spread");
  type.Add<&Particles::m_gravity>("gravity");
  type.Add<&Particles::m_drag>("drag");
  type.Add<&Particles::m_spin>("spin");
  type.Add<&Particles::m_aligned>("aligned");
  type.Add<&Particles::m_startScale>("start-scale");
  type.Add<&Particles::m_endScale>("end-scale");
  type.Add<&Particles::m_colors>("colors");
  type.Add<&Particles::m_endColor>("end-color");
  type.Add<&Particles::m_additive>("additive");
  type.Add<&Particles::m_space>("space");
}

void Particles::SetImages(const std::vector<std::string_view>& names) {
  m_sprites.clear();
  for (const std::string_view name : names) {
    m_sprites.push_back(ArtLibrary::Instance().Find(name));
    // The null stays in the list and keeps its share of the draws: with one of two names missing,
    // about half the particles are invisible.
    if (!m_sprites.back()) Problems::Report(fmt::format("Missing sprite {}", name));
  }
}

// Nothing is emitted yet; the burst waits for the next Animate. Clearing m_owed keeps a fraction
// from an earlier run out of this one.
void Particles::Play() {
  m_emitting = m_burstDue = true;
  m_time = m_owed = 0;
}

void Particles::HandleEnabled() {
  if (m_autoplay) Play();
}

void Particles::HandleDisabled() {
  Stop();
  Clear();
}

void Particles::Animate(float seconds) {
  // Ageing comes before emission, so particles born in this step start at age 0. It also comes
  // before the return below, so those left after Stop still run out.
  for (Particle& particle : m_particles) particle.age += seconds;
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!m_emitting) return;

  // Carries fractions between steps: at a rate of 30 and steps of 0.05 seconds, 1.5 are owed, so
  // one is emitted and 0.5 kept, and the next step emits two.
  m_owed += m_rate * seconds;
  const float whole = std::floor(m_owed);
  m_owed -= whole;
  Emit(static_cast<int>(whole) + (std::exchange(m_burstDue, false) ? m_burst : 0));

  m_time += seconds;
  if (m_time >= duration) {
    // Keeps the overshoot, so a loop does not drift: with a duration of 1, a time of 1.02 goes on
    // from 0.02. A loop also makes the next burst due, while a single run ends here.
    m_time -= duration;
    m_emitting = m_burstDue = loop;
  }
}

void Particles::Emit(int count) {
  // What exceeds the limit is dropped, not postponed: with 990 alive, a request for 25 yields 10.
  count = std::min(count, kMostParticles - LiveCount());
  if (count <= 0) return;
  const Affine birthplace = m_space == ParticleSpace::World ? Object().ToScreen() : Affine();
  const Rect area = LocalRect();
  for (int i = 0; i < count; ++i) {
    Particle& particle = m_particles.emplace_back();
    // The spread is centered on the direction: 90 with a spread of 60 gives headings from 60 to
    // 120 degrees, stored in radians.
    const float heading = (m_direction + Pick(RandomRange{-m_spread / 2, m_spread / 2})) * kRadiansPerDegree;
    particle.birthplace = birthplace;
    particle.origin.x = Pick(RandomRange{area.min.x, area.max.x});
    particle.origin.y = Pick(RandomRange{area.min.y, area.max.y});
    particle.velocity = Vec2(std::cos(heading), std::sin(heading)) * Pick(m_speed);
    particle.life = Pick(m_life);
    particle.scale = Pick(m_startScale);
    particle.spin = Pick(m_spin);
    // Aligned sprites start out turned along their heading. Others start upright if they do not
    // spin, and at a random angle if they do.
    particle.degrees = m_aligned ? heading / kRadiansPerDegree : particle.spin == 0 ? 0 : Pick(RandomRange{0, 360});
    particle.color = Pick(m_colors);
    particle.sprite = Pick(m_sprites);
  }
}

void Particles::Draw(Canvas& canvas, const Affine& toScreen, Color tint) {
  const SpriteStyle style{.blend = m_additive ? Blend::Additive : Blend::Normal};
  for (const Particle& particle : m_particles) {
    // A life of 0 would divide by zero below, and such a particle can be drawn before the next
    // step removes it.
    if (!particle.sprite || particle.life <= 0) continue;
    const float age = particle.age, spent = age / particle.life;
    // The integral of a speed that decays exponentially. At speed 100 and drag 2, a particle
    // covers about 43 units in one second and never more than 50. Without drag the formula would
    // divide by zero, so plain age is used.
    const float coasted = m_drag > 0 ? (1 - std::exp(-m_drag * age)) / m_drag : age;
    const Vec2 position = particle.origin + particle.velocity * coasted + m_gravity * (age * age / 2);
    const float scale = particle.scale * std::lerp(1.f, m_endScale, spent);
    // The alpha changes late, so that a particle is solid for most of its life.
    const Color aged = Lerp(kWhite, m_endColor, spent).WithAlpha(std::lerp(1.f, m_endColor.a, Eased(Ease::In, spent)));

    // World particles keep the transform of their birth, so moving the widget later does not drag
    // them along; local ones follow it.
    const Affine& frame = m_space == ParticleSpace::World ? particle.birthplace : toScreen;
    canvas.DrawSprite(*particle.sprite,
                      frame * Affine::From(position, particle.degrees + particle.spin * age, {scale, scale}),
                      Rect::Around({0, 0}, particle.sprite->size), particle.color * aged * tint, style);
  }
}

}  // namespace torqlet
