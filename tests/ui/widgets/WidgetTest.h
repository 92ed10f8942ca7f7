#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/SceneTest.h"

namespace torqlet {

/// For tests that build one template and look at its parts.
class WidgetTest : public SceneTest {
 protected:
  /// Builds the template and gives its first T.
  template <class T>
  T& Make(std::string_view xml) {
    m_root = Build(xml);
    return *m_root->GetInChildren<T>();
  }

  SceneObject& Root() const { return *m_root; }
  SceneObject& Named(std::string_view name) const { return *m_root->Find(name); }
  std::string Shown() const { return m_root->GetInChildren<Label>()->Text(); }

  /// Where the active children lie along an axis.
  static std::vector<float> Places(const SceneObject& parent, int axis = 0) {
    std::vector<float> places;
    for (const SceneObject* child : parent.Children()) {
      if (child->IsActive()) places.push_back(child->position[axis]);
    }
    return places;
  }

  /// The pictures that show, in tree order.
  std::vector<std::string> Images() const {
    std::vector<std::string> images;
    for (const Sprite* sprite : m_root->GetAllInChildren<Sprite>()) {
      if (sprite->Object().IsActiveInTree()) images.push_back(sprite->Image());
    }
    return images;
  }

 private:
  Ref<SceneObject> m_root;
};

}  // namespace torqlet
