#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace torqlet {

/// A stream of random numbers. The same seed gives the same stream on every machine.
class RandomSource {
 public:
  /// Seeded by the system.
  RandomSource();
  explicit RandomSource(std::uint64_t seed) : m_state(seed) {}
  virtual ~RandomSource() = default;

  void Seed(std::uint64_t seed) { m_state = seed; }

  /// Uniform from 0 up to but not including 1, so that a rate of 1 always succeeds.
  virtual float Value();
  /// From `min` up to but not including `max`; `min` when that range is empty.
  virtual int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t Next();

  std::uint64_t m_state;
};

/// A source for tests: it gives the queued draws first and goes on at random when they run out.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() : RandomSource(1) {}

  /// Makes a new one the gameplay source of this run.
  static ScriptedRandom& Install();

  void QueueValues(std::initializer_list<float> values) { m_values.insert(m_values.end(), values); }
  void QueueIntegers(std::initializer_list<int> integers) { m_integers.insert(m_integers.end(), integers); }

  float Value() override;
  int Range(int min, int max) override;
  using RandomSource::Range;

 private:
  std::deque<float> m_values;
  std::deque<int> m_integers;
};

/// Gameplay's draws, from the run's RandomSource.
namespace Random {

float Value();
int Range(int min, int max);
float Range(float min, float max);

/// Seeds the gameplay stream and the cosmetic one.
void Seed(std::uint64_t seed);

/// A separate stream for particles and other decoration, so that what is drawn never changes what happens.
RandomSource& Cosmetic();

}  // namespace Random
}  // namespace torqlet
