/*
 * Makes random bytes, random texts and weighted random choices.
 */
#include "framework/extras/Arrays.h"

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

namespace torqlet::Util {

std::vector<std::uint8_t> MakeDummy(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(Rand(0, 255));
  return bytes;
}

std::string getRandString(int, int) {
  return std::to_string(static_cast<int>(Rand() * 99999));
}

std::string getRandString(std::span<const std::string> source, int min, int max) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
  // A negative `min` counts as 0, so -2 and 3 give three pieces. When `max` is not above `min` the
  // text is empty.
  min = std::max(min, 0);
  RandomSource random(DateTime::Now().Ticks());
  std::string text;
  for (int i = min; i < max; ++i) {
    const std::size_t position = static_cast<std::size_t>(i) + random.Range(0, max - min);
    text += source.empty() ? kLetters.substr(position % kLetters.size(), 1) : source[position % source.size()];
  }
  return text;
}

int Random(std::span<const float> rates) {
  const float draw = torqlet::Random::Value();
  float sum = 0;
  int index = 0;
  while (index + 1 < std::ssize(rates) && draw >= (sum += rates[index])) ++index;
  return index;
}

}  // namespace torqlet::Util
