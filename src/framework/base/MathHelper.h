#pragma once

namespace torqlet::MathHelper {

inline constexpr float Pi = 3.141593f;
inline constexpr float HalfPi = 1.570796f;

/// `step` is not clamped.
inline float Lerp(double from, double to, double step) {
  return static_cast<float>((to - from) * step + from);
}

}  // namespace torqlet::MathHelper
