#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Canvas.h"
#include "engine/tweens/Ease.h"

namespace torqlet {

/// One skeleton file as docs/animation.md describes it, shared by all who play it. Every index in it is valid, a parent
/// comes before its children, and keys and events are in order of time and within their animation.
struct SkeletonData {
  static constexpr std::string_view kDefaultSkin = "default";

  TQ_NESTED_ENUM(Property, move, turn, scale, alpha, color, sprite);

  /// All that can be animated about a bone. Its children move, turn, grow, tint and fade with it.
  struct Pose {
    Vec2 position{0, 0};
    float degrees = 0;
    Vec2 scale{1, 1};
    Color color;
    const SpriteInfo* sprite = nullptr;
  };

  /// A slot is a bone that may show a sprite.
  struct Bone {
    std::string name;
    std::optional<size_t> parent;
    bool isSlot = false;
    /// The point of the sprite, from its centre, that lies on the bone.
    Vec2 pivot{0, 0};
    Blend blend = Blend::Normal;
    /// How often the sprite is drawn, evenly around the parent.
    int copies = 1;
  };

  /// The rest pose of every bone.
  struct Skin {
    std::string name;
    std::vector<Pose> poses;
  };

  struct Key {
    float time = 0;
    glm::vec4 value{0};
    const SpriteInfo* sprite = nullptr;
    /// How the value gets here from the key before.
    Ease ease = Ease::Sine;
  };

  struct Track {
    size_t bone = 0;
    Property property = Property::move;
    std::vector<Key> keys;
    /// Starts again after its last key.
    bool repeats = false;

    void Apply(float time, Pose& pose) const;
  };

  struct Event {
    float time = 0;
    std::string name;
  };

  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;
  };

  std::string path;
  /// Back to front.
  std::vector<Bone> bones;
  /// The default skin first.
  std::vector<Skin> skins;
  std::vector<Animation> animations;
};

/// The place of the bone, skin or animation of that name.
template <class Named>
std::optional<size_t> IndexOfNamed(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

}  // namespace torqlet
