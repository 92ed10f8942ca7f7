/*
 * Draws numbers from a 64-bit state that each draw advances, so a seed fixes all that follows. The
 * free functions pass gameplay draws to the run's RandomSource, which a test may replace by a
 * ScriptedRandom. Cosmetic draws advance a state of their own.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

// A type of its own, so that Runtime keeps it apart from the gameplay source.
struct CosmeticSource : RandomSource {};

template <class T>
T TakeFront(std::deque<T>& queue) {
  const T front = queue.front();
  queue.pop_front();
  return front;
}

}  // namespace

RandomSource::RandomSource() {
  std::random_device device;
  m_state = std::uint64_t{device()} << 32 | device();
}

// SplitMix64. The standard distributions would differ between libraries, and with them every seeded game.
std::uint64_t RandomSource::Next() {
  std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

float RandomSource::Value() {
  // The largest result is 16777215 / 16777216, which a float holds exactly and which stays below
  // 1.
  constexpr std::uint64_t kSteps = 1 << 24;  // As many bits as a float holds.
  return static_cast<float>(Next() % kSteps) / static_cast<float>(kSteps);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the span can exceed an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

ScriptedRandom& ScriptedRandom::Install() {
  return static_cast<ScriptedRandom&>(Runtime::Install<RandomSource>(std::make_unique<ScriptedRandom>()));
}

float ScriptedRandom::Value() {
  return m_values.empty() ? RandomSource::Value() : TakeFront(m_values);
}

int ScriptedRandom::Range(int min, int max) {
  // A queued integer is returned as it is, even outside `min` and `max`, and leaves the seeded
  // stream where it was.
  return m_integers.empty() ? RandomSource::Range(min, max) : TakeFront(m_integers);
}

float Random::Value() {
  return Runtime::Get<RandomSource>().Value();
}

int Random::Range(int min, int max) {
  return Runtime::Get<RandomSource>().Range(min, max);
}

// Goes through the virtual Value, so a queued 0.25 makes Range(2.f, 6.f) give 3.
float Random::Range(float min, float max) {
  return Runtime::Get<RandomSource>().Range(min, max);
}

void Random::Seed(std::uint64_t seed) {
  Runtime::Get<RandomSource>().Seed(seed);
  // The complement starts the cosmetic stream from a different state than gameplay's.
  Cosmetic().Seed(~seed);
}

RandomSource& Random::Cosmetic() {
  return Runtime::Get<CosmeticSource>();
}

}  // namespace torqlet
