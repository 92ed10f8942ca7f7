/*
 * Generates 32-bit pseudo-random numbers from sixteen words of state and maps them to integer and
 * float ranges. The static draws share the instance that Runtime::Get returns, so each one moves
 * the same sequence on.
 */
#include "framework/util/Well512.h"

#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace torqlet {

Well512::Well512() {
  RandomSource seeder(DateTime::Now().Ticks());
  for (std::uint32_t& word : state) word = seeder.Range(0, std::numeric_limits<int>::max());
}

std::uint32_t Well512::Step() {
  std::uint32_t a = state[index];
  std::uint32_t c = state[(index + 13) % 16];
  const std::uint32_t b = a ^ (a << 16) ^ c ^ (c << 15);
  c = state[(index + 9) % 16];
  c ^= c >> 11;
  a = state[index] = b ^ c;
  const std::uint32_t d = a ^ ((a << 5) & 0xDA442D24);
  // Adding 15 steps one place back round the ring without going below zero: 0 becomes 15.
  index = (index + 15) % 16;
  a = state[index];
  state[index] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
  return state[index];
}

std::uint32_t Well512::Next() {
  return Runtime::Get<Well512>().Step();
}

std::uint32_t Well512::Next(std::int32_t minValue, std::int32_t maxValue) {
  // Unsigned arithmetic wraps, so negative bounds work: for -3 and 2 the span is 5, and adding 0
  // to 4 gives -3 to 1 when read as signed.
  const auto first = static_cast<std::uint32_t>(minValue);
  return maxValue > minValue ? first + Next(static_cast<std::uint32_t>(maxValue) - first) : first;
}

std::uint32_t Well512::Next(std::uint32_t maxValue) {
  return maxValue > 0 ? Next() % maxValue : 0;
}

float Util::Rand() {
  constexpr int kSteps = 10'000'000;
  // Draws 1 to 9,999,999, which a float holds exactly, so neither 0 nor 1 comes out.
  return static_cast<float>(Well512::Next(1, kSteps)) / kSteps;
}

int Util::Rand(int a, int b) {
  return static_cast<int>(Well512::Next(a, b < std::numeric_limits<int>::max() ? b + 1 : b));
}

float Util::RandFloat(float a, float b) {
  return (b - a) * Rand() + a;
}

}  // namespace torqlet
