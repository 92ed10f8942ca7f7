#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/Well512.h"

namespace torqlet::Util {

/// Throws std::out_of_range when the slice does not lie within the source.
template <class T>
std::vector<T> ArraySlice(const std::vector<T>& source, std::size_t length, std::size_t start) {
  if (start > source.size() || length > source.size() - start) throw std::out_of_range("The slice leaves its array");
  return {source.begin() + start, source.begin() + start + length};
}

template <class T>
std::vector<T> ArrayConcat(std::vector<T> source1, const std::vector<T>& source2) {
  source1.insert(source1.end(), source2.begin(), source2.end());
  return source1;
}

inline std::vector<int> ArrayCreate(std::size_t count, int fill) {
  return std::vector<int>(count, fill);
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& array) {
  const int last = static_cast<int>(array.size()) - 1;
  for (int i = last; i > 0; --i) std::swap(array[i], array[Rand(0, i)]);
  for (std::size_t swaps = 3 * array.size(); swaps > 0; --swaps) {
    const int first = Rand(0, last);
    const int second = Rand(0, last);
    if (first != second) std::swap(array[first], array[second]);
  }
  return array;
}

/// Random bytes.
std::vector<std::uint8_t> MakeDummy(std::size_t size);

/// A number from 0 to 99998, whatever the arguments.
std::string getRandString(int min, int max);
/// Joins `max` - `min` random texts of `source`, or letters when it is empty. Positions beyond its end wrap around.
std::string getRandString(std::span<const std::string> source, int min, int max);

/// An index, each as likely as its rate says. What the rates leave short of 1 goes to the last.
int Random(std::span<const float> rates);

}  // namespace torqlet::Util
