/*
 * Maps the progress of a run onto curves, each a formula in t that keeps no state between calls.
 */
#include "engine/tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace torqlet {
namespace {

float Bounced(float t) {
  // Four parabolas, each a quarter as high as the one before.
  constexpr float kGravity = 7.5625f, kSpan = 2.75f;
  // kGravity is kSpan squared, so neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives 1,
  // and the second 0.25 + 0.75.
  const auto arc = [t](float apex, float top) { return kGravity * (t - apex / kSpan) * (t - apex / kSpan) + top; };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  // Runs from -1 to 0, for the curves built backwards from their end.
  const float u = t - 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::In:
      return t * t * t;
    case Ease::Out:
      return 1 + u * u * u;
    case Ease::InOut:
      return t < 0.5f ? 4 * t * t * t : 1 + 4 * u * u * u;
    case Ease::Sine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::Back:
      return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
    case Ease::Bounce:
      return t >= 1 ? 1 : Bounced(t);
  }
  return t;
}

}  // namespace torqlet
