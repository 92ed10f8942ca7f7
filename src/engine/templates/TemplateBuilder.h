#pragma once

#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateNode.h"

namespace torqlet {

/// Turns expanded template elements into objects and components, and binds their fields and handlers.
class TemplateBuilder {
 public:
  /// A copy is active whatever its template says, and leaves the fields of the original's owners alone.
  enum class Root { AsWritten, Copy };

  /// Throws TemplateError and leaves nothing behind when the template has a mistake.
  static SceneObject& Build(const TemplateNode& node, SceneObject& parent, Root kind);

 private:
  using Attribute = TemplateNode::Attribute;

  /// An attribute that names other objects or handlers, and so has to wait until everything is built.
  struct Deferred {
    const Attribute* attribute;
    LinkTarget target;
    const Member* member = nullptr;
  };

  TemplateBuilder(SceneObject& root, Root kind) : m_root(root), m_kind(kind) {}

  void BuildObject(const TemplateNode& node, SceneObject& object);
  void BuildChild(const TemplateNode& node, SceneObject& parent);
  static std::vector<Component*> AttachComponents(const TemplateNode& node, SceneObject& object);
  static bool SetOnObject(const Attribute& attribute, SceneObject& object);
  void SetOnComponent(const Attribute& attribute, const std::vector<Component*>& components);

  void BindField(std::string_view field, const LinkTarget& target) const;
  void LinkByName(std::string_view name, const Deferred& deferred) const;
  static void ConnectHandler(std::string_view handler, const Deferred& deferred);

  SceneObject& m_root;
  Root m_kind;
  std::vector<Deferred> m_deferred;
};

}  // namespace torqlet
