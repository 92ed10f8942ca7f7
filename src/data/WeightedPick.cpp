/*
 * Turns one random number into a weighted choice of an index or a value.
 */
#include "data/WeightedPick.h"

#include "data/Numbers.h"
#include "engine/core/Random.h"

namespace torqlet {

std::optional<int> WeightedIndex(const std::vector<float>& rates) {
  float draw = Random::Value();
  for (int i = 0; i < std::ssize(rates); ++i) {
    if (draw < rates[i]) return i;
    // With rates 0.2 and 0.3, a draw of 0.4 passes the first, leaves 0.2 and picks index 1.
    draw -= rates[i];
  }
  return std::nullopt;
}

int WeightedPick(const std::vector<int>& values, const std::vector<float>& rates) {
  const std::optional<int> index = WeightedIndex(rates);
  // An index beyond the end of `values` also gives 0.
  return index ? ElementOrZero(values, *index) : 0;
}

}  // namespace torqlet
