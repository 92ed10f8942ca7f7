/*
 * Finds a template file through TemplateLibrary and builds objects from its expanded node through
 * TemplateBuilder. A missing file yields an empty Template, which has to be tested before use,
 * since instantiating it throws.
 */
#include "engine/templates/Template.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/templates/ReadValue.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateLibrary.h"

namespace torqlet {

Template Template::Load(std::string_view path) {
  const TemplateNode* node = TemplateLibrary::Instance().Load(fmt::format("templates/{}.xml", path));
  return node ? Template(*node) : Template();
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
  if (!m_node) throw std::logic_error("An empty template cannot be instantiated");
  return TemplateBuilder::Build(*m_node, parent, TemplateBuilder::Root::AsWritten);
}

Component& Template::Instantiate(SceneObject& parent, const ComponentType& type) const {
  Component* component = Instantiate(parent).Get(type);
  if (!component) throw TemplateError(m_node->where, fmt::format("expected the component {}", type.Name()));
  return *component;
}

void ReadValue(std::string_view text, Template& value) {
  value = Template::Load(text);
  // Load reports a missing file only by being empty; in an attribute that is a mistake.
  if (!value) detail::FailRead("the path of a template", text);
}

}  // namespace torqlet
