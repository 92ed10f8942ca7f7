/*
 * Applies one track of keys to a pose at a given time. It finds the keys on either side, blends
 * them with the easing of the later one, and writes the result to a single property.
 */
#include "engine/animation/SkeletonData.h"

namespace torqlet {
namespace {

using Key = SkeletonData::Key;

glm::vec4 Between(const Key& from, const Key& to, float time) {
  return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
}

}  // namespace

void SkeletonData::Track::Apply(float time, Pose& pose) const {
  // Wraps at the last key: with that at 2, time 5 reads as 1. Keys must be sorted and not empty.
  if (repeats) time = std::fmod(time, keys.back().time);
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const bool begun = next != keys.begin();
  const Key& last = begun ? next[-1] : *next;
  // Outside the keys the nearest one holds. Between them the next time is strictly later, so
  // Between never divides by zero.
  const glm::vec4 value = begun && next != keys.end() ? Between(last, *next, time) : last.value;

  switch (property) {
    case Property::move:
      // Move, turn and scale build on the rest pose, while alpha and color replace it.
      pose.position += Vec2(value.x, value.y);
      break;
    case Property::turn:
      pose.degrees += value.x;
      break;
    case Property::scale:
      pose.scale *= Vec2(value.x, value.y);
      break;
    case Property::alpha:
      pose.color.a = std::clamp(value.x, 0.f, 1.f);
      break;
    case Property::color:
      pose.color = {value.x, value.y, value.z, pose.color.a};
      break;
    case Property::sprite:
      // The skin's sprite stays until the first key is reached.
      if (begun) pose.sprite = last.sprite;
      break;
  }
}

}  // namespace torqlet
