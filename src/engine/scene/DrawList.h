#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace torqlet {

class Canvas;

/// The active objects from back to front, each with what it inherits from its ancestors. Drawing and touch both go by
/// this list, so what looks on top is what is hit.
class DrawList {
 public:
  struct Item {
    SceneObject* object = nullptr;
    Affine toScreen;
    /// On the screen, in design pixels.
    std::optional<Rect> clip;
    float alpha = 1;
    /// Sorting order and depth.
    std::pair<int, int> layer{0, 0};
  };

  /// A button that gives under the pointer keeps its full size for touch.
  enum class Purpose { Drawing, Touch };

  DrawList(SceneObject& root, Purpose purpose);

  const std::vector<Item>& Items() const { return m_items; }
  void Draw(Canvas& canvas) const;
  /// Has every visible widget report its problems.
  void Check() const;

 private:
  void Add(SceneObject& object, const Item& parent);

  Purpose m_purpose;
  std::vector<Item> m_items;
};

}  // namespace torqlet
