#pragma once

#include <array>
#include <cstdint>

namespace torqlet {

/// The WELL512a generator, seeded from the clock on first use. It serves the utilities; gameplay draws from Random.
class Well512 {
 public:
  using State = std::array<std::uint32_t, 16>;

  Well512();
  explicit Well512(const State& seed) : state(seed) {}

  static std::uint32_t Next();
  /// Up to but not including `maxValue`, to be read as signed; `minValue` when the range is empty.
  static std::uint32_t Next(std::int32_t minValue, std::int32_t maxValue);
  static std::uint32_t Next(std::uint32_t maxValue);

 private:
  std::uint32_t Step();

  State state{};
  std::uint32_t index = 0;
};

namespace Util {

/// Between 0 and 1, and never either.
float Rand();
/// Both ends included.
int Rand(int a, int b);
float RandFloat(float a, float b);

}  // namespace Util
}  // namespace torqlet
