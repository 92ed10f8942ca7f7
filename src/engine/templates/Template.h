#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace torqlet {

/// Something to build objects from: a file of assets/templates, or a `<prototype>` inside another template. A cheap
/// value that stays good for the whole run.
class Template {
 public:
  Template() = default;
  explicit Template(const TemplateNode& node) : m_node(&node) {}

  /// The file assets/templates/`path`.xml; empty when there is none. Throws TemplateError when it has a mistake.
  static Template Load(std::string_view path);

  explicit operator bool() const { return m_node; }

  /// Builds and binds the objects under `parent`, then gives them their creation and enable notices.
  SceneObject& Instantiate(SceneObject& parent) const;

  /// The same, yielding the root's component.
  template <class T>
  T& Instantiate(SceneObject& parent) const {
    return static_cast<T&>(Instantiate(parent, T::StaticType()));
  }

 private:
  Component& Instantiate(SceneObject& parent, const ComponentType& type) const;

  const TemplateNode* m_node = nullptr;
};

/// Lets an attribute name a template by its path.
void ReadValue(std::string_view text, Template& value);

}  // namespace torqlet
