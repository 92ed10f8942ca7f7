/*
 * Holds the registry through which component classes are found by name or tag, and the member
 * table of each class. Constructing a ComponentType enters it in the registry and then lets
 * describe add members and tags.
 */
#include "engine/scene/ComponentType.h"

#include <fmt/format.h>

#include <stdexcept>

namespace torqlet {
namespace {

// Filled before main and constant from then on.
struct Registry {
  // The keys are views, so names and tags must live as long as the program, as string literals do.
  std::map<std::string_view, const ComponentType*> byName, byTag;
};

Registry& Types() {
  // Created on first use, because types register during static initialisation, whose order across
  // source files is not fixed.
  static Registry registry;
  return registry;
}

const ComponentType* Lookup(const std::map<std::string_view, const ComponentType*>& types, std::string_view key) {
  const auto found = types.find(key);
  return found == types.end() ? nullptr : found->second;
}

}  // namespace

ComponentType::ComponentType(std::string_view name, const ComponentType* base, Factory factory, Phases phases,
                             void (*describe)(ComponentType&))
    : m_name(name), m_base(base), m_factory(factory), m_phases(phases) {
  // Copying the base's table lets Find do with one lookup. It must come before describe, whose
  // entries then replace inherited ones of the same name.
  if (base) m_members = base->m_members;
  Types().byName[name] = this;
  describe(*this);
}

const ComponentType* ComponentType::Named(std::string_view name) {
  return Lookup(Types().byName, name);
}

const ComponentType* ComponentType::Tagged(std::string_view tag) {
  return Lookup(Types().byTag, tag);
}

const Member* ComponentType::Find(std::string_view member) const {
  const auto found = m_members.find(member);
  return found == m_members.end() ? nullptr : &found->second;
}

std::shared_ptr<Component> ComponentType::Create() const {
  if (!m_factory) throw std::invalid_argument(fmt::format("expected a concrete component, but {} is abstract", m_name));
  return m_factory();
}

void ComponentType::Tag(std::string_view tag) {
  Types().byTag[tag] = this;
}

void ComponentType::AttachmentTag(std::string_view tag) {
  Tag(tag);
  m_isAttachment = true;
}

}  // namespace torqlet
