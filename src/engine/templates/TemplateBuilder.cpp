/*
 * Builds the objects of an expanded template in two passes. The first walks the nodes, attaches
 * components and sets plain values at once, while attributes that refer to other objects or to
 * handlers go into m_deferred. The second runs when the whole tree stands and resolves them word
 * by word, and Awaken comes after both. Readers report mistakes as std::invalid_argument, which
 * About turns into a TemplateError with the attribute's line; on an exception Build destroys the
 * root and passes it on.
 */
#include "engine/templates/TemplateBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/input/TouchArea.h"
#include "engine/scene/Widget.h"
#include "engine/templates/ReadValue.h"

namespace torqlet {
namespace {

/// Any of these makes an object touchable.
constexpr std::array<std::string_view, 6> kTouchAttributes{"touch", "click", "press", "release", "drag-start", "give"};

/// Runs `work`, and gives what it finds wrong the attribute's name and line.
template <class Work>
void About(const TemplateNode::Attribute& attribute, Work work) {
  try {
    work();
  } catch (const std::invalid_argument& error) {
    throw TemplateError(attribute.where, fmt::format("{}: {}", attribute.name, error.what()));
  }
}

/// What anchors and percentages refer to: the nearest ancestor that has a size, or else the screen.
Rect Frame(const SceneObject& object) {
  // Starts at the parent, so an object's own size does not serve as its frame. A widget of size
  // (0, 0) is passed over, as percentages of it would come to nothing.
  for (const SceneObject* outer = object.Parent(); outer; outer = outer->Parent()) {
    const Widget* widget = outer->Get<Widget>();
    if (widget && widget->Size() != Vec2{0, 0}) return widget->LocalRect();
  }
  return Rect::Around({0, 0}, kScreenSize);
}

/// "40", "50%" or "100%-20".
float ReadExtent(std::string_view text, float whole) {
  const auto percent = text.find('%');
  if (percent == text.npos) return Read<float>(text);
  const auto offset = text.substr(percent + 1);
  // "100%-20" of 300 is 300 * 100 / 100 + -20 = 280; the minus sign belongs to the offset's own
  // number.
  return whole * Read<float>(text.substr(0, percent)) / 100 + (offset.empty() ? 0 : Read<float>(offset));
}

Vec2 ReadSize(std::string_view text, const SceneObject& object) {
  const auto words = SplitWords(text);
  if (words.empty() || words.size() > 2) detail::FailRead("a width and a height", text);
  // The frame is looked up only when a percentage needs it. A single word serves both directions,
  // each with its own whole: "50%" in a frame of 200 by 100 gives 100 by 50.
  const Vec2 whole = text.find('%') == text.npos ? Vec2{0, 0} : Frame(object).Size();
  return {ReadExtent(words.front(), whole.x), ReadExtent(words.back(), whole.y)};
}

struct Owner {
  Component* component = nullptr;
  const Member* member = nullptr;
};

/// The nearest component from `from` upward, but not above `limit`, that has the member "name" or "Class.name".
template <class Operation>
Owner FindOwner(std::string_view qualified, Operation Member::*operation, SceneObject* from, const SceneObject* limit) {
  const auto dot = qualified.find('.');
  // Without a dot the class test lets every component through, since the type is Component itself.
  // An unknown class gives a null type, which skips the loop and yields an empty Owner.
  const ComponentType* type =
      dot == qualified.npos ? &Component::StaticType() : ComponentType::Named(qualified.substr(0, dot));
  const auto name = dot == qualified.npos ? qualified : qualified.substr(dot + 1);
  for (SceneObject* object = from; object && type; object = object == limit ? nullptr : object->Parent()) {
    for (const auto& component : object->Components()) {
      const Member* member = component->Class().Find(name);
      // A member of the right name that lacks the wanted operation does not end the search, so a
      // plain value cannot hide a handler further up.
      if (member && member->*operation && component->Class().Is(*type)) return {component.get(), member};
    }
  }
  return {};
}

}  // namespace

SceneObject& TemplateBuilder::Build(const TemplateNode& node, SceneObject& parent, Root kind) {
  SceneObject& root = parent.AttachChild();
  TemplateBuilder builder(root, kind);
  try {
    builder.BuildObject(node, root);
    // Waits for the whole tree, as an attribute may name an object that is written after it.
    for (const Deferred& deferred : builder.m_deferred) {
      About(*deferred.attribute, [&] {
        for (const auto word : SplitWords(deferred.attribute->value)) {
          if (!deferred.member) {
            builder.BindField(word, deferred.target);
          } else if (deferred.member->link) {
            builder.LinkByName(word, deferred);
          } else {
            ConnectHandler(word, deferred);
          }
        }
      });
    }
  } catch (...) {
    root.Destroy();
    throw;
  }
  // Set before Awaken, so that a copy whose root is written with active="false" still starts
  // active.
  if (kind == Root::Copy) root.m_active = true;
  root.Awaken();
  return root;
}

std::vector<Component*> TemplateBuilder::AttachComponents(const TemplateNode& node, SceneObject& object) {
  std::vector<Component*> components;
  if (const ComponentType* tagged = ComponentType::Tagged(node.tag)) {
    components.push_back(&object.Attach(*tagged));
  } else if (node.tag != "object" && node.tag != "attach") {
    throw TemplateError(node.where, fmt::format("expected a known element or part, not <{}>", node.tag));
  }
  if (const Attribute* attribute = node.Find("component")) {
    About(*attribute, [&] {
      for (const auto name : SplitWords(attribute->value)) {
        const ComponentType* type = ComponentType::Named(name);
        if (!type) detail::FailRead("the name of a component", name);
        // A part may name a base class, for which its user has given a derived one.
        if (std::ranges::none_of(components, [&](Component* each) { return each->Class().Is(*type); })) {
          components.push_back(&object.Attach(*type));
        }
      }
    });
  }
  return components;
}

void TemplateBuilder::BuildObject(const TemplateNode& node, SceneObject& object) {
  // The object keeps the node's address, and connected handlers keep views into its text, so the
  // node must outlive them.
  object.m_source = &node;
  auto components = AttachComponents(node, object);
  // Has to happen before the attributes are set, since SetOnObject counts on a Widget being there
  // for "size".
  if (node.Find("size") && !object.Get<Widget>()) components.push_back(&object.Attach(Widget::StaticType()));
  if (!object.Get<TouchArea>() && std::ranges::any_of(kTouchAttributes, [&](auto name) { return node.Find(name); })) {
    components.push_back(&object.Attach(TouchArea::StaticType()));
  }

  for (const Attribute& attribute : node.attributes) {
    About(attribute, [&] {
      if (attribute.name == "field") {
        m_deferred.push_back({&attribute, {&object}});
      } else if (attribute.name != "component" && !SetOnObject(attribute, object)) {
        SetOnComponent(attribute, components);
      }
    });
  }
  // Children come after the attributes because their anchors and percentages read this object's
  // size through Frame.
  for (const TemplateNode& child : node.children) BuildChild(child, object);
}

void TemplateBuilder::BuildChild(const TemplateNode& node, SceneObject& parent) {
  if (node.tag == "prototype") {
    if (node.children.size() != 1 || !node.Find("field")) {
      throw TemplateError(node.where, "expected a prototype with a field and exactly one element");
    }
    // The element inside is not built here; the field is handed its node instead.
    m_deferred.push_back({node.Find("field"), {.object = &parent, .prototype = &node.children.front()}});
    return;
  }

  const ComponentType* tagged = ComponentType::Tagged(node.tag);
  if (node.tag != "attach" && !(tagged && tagged->IsAttachment())) return BuildObject(node, parent.AttachChild());

  const auto components = AttachComponents(node, parent);
  if (components.empty() || !node.children.empty()) {
    throw TemplateError(node.where, "expected a component to attach, and no children");
  }
  for (const Attribute& attribute : node.attributes) {
    if (attribute.name == "field") {
      m_deferred.push_back({&attribute, {&parent, components.front()}});
    } else if (attribute.name != "component") {
      // SetOnObject is not tried, as an attachment has no object of its own: "at" or "name" can
      // only reach a member of its component.
      About(attribute, [&] { SetOnComponent(attribute, components); });
    }
  }
}

bool TemplateBuilder::SetOnObject(const Attribute& attribute, SceneObject& object) {
  const auto& [name, text, where] = attribute;
  if (name == "name") {
    object.name = text;
  } else if (name == "at") {
    // Adds, as "anchor" does, so the two combine in either order. In a frame from (-100, -50) to
    // (100, 50), an object at (0, 0) with anchor="top-right" and at="-10 -10" ends up at (90, 40).
    object.position += Read<Vec2>(text);
  } else if (name == "anchor") {
    const Rect frame = Frame(object);
    object.position += frame.min + frame.Size() * Read<Pivot>(text).fraction;
  } else if (name == "size") {
    object.Get<Widget>()->SetSize(ReadSize(text, object));
  } else if (name == "scale") {
    object.scale = Read<Vec2>(text);
  } else if (name == "rotation") {
    object.rotation = Read<float>(text);
  } else if (name == "alpha") {
    object.alpha = Read<float>(text);
  } else if (name == "order") {
    object.sortingOrder = Read<int>(text);
  } else if (name == "depth") {
    object.depth = Read<int>(text);
  } else if (name == "active") {
    object.m_active = Read<bool>(text);
  } else {
    return false;
  }
  return true;
}

void TemplateBuilder::SetOnComponent(const Attribute& attribute, const std::vector<Component*>& components) {
  for (Component* component : components) {
    const Member* member = component->Class().Find(attribute.name);
    if (!member) continue;
    if (member->assign) return member->assign(*component, attribute.value);
    if (member->link || member->connect) {
      return m_deferred.push_back({&attribute, {&component->Object(), component}, member});
    }
  }
  throw std::invalid_argument("expected an attribute that the element or one of its components has");
}

void TemplateBuilder::BindField(std::string_view field, const LinkTarget& target) const {
  // The search ends at the template's root, so a template cannot fill fields of the scene it is
  // put into.
  const Owner owner = FindOwner(field, &Member::link, target.object, &m_root);
  if (owner.component) return owner.member->link(*owner.component, target);
  // The owner of a copied element's field may lie outside the copy, so finding none is no mistake
  // there.
  if (m_kind != Root::Copy) detail::FailRead("a field of a component on this element or around it", field);
}

// Unlike in BindField, the climb goes on past the template's root, so an object of the surrounding
// scene can be named too.
void TemplateBuilder::LinkByName(std::string_view name, const Deferred& deferred) const {
  if (!name.starts_with('#')) detail::FailRead("#name", name);
  // The nearest of that name, so that a part can be used many times in one template.
  for (SceneObject* scope = deferred.target.object; scope; scope = scope->Parent()) {
    if (SceneObject* object = scope->Find(name.substr(1))) {
      return deferred.member->link(*deferred.target.component, {object});
    }
  }
  detail::FailRead("the name of an object", name);
}

void TemplateBuilder::ConnectHandler(std::string_view handler, const Deferred& deferred) {
  std::optional<std::string_view> text;
  if (const auto open = handler.find('('); open != handler.npos && handler.ends_with(')')) {
    // "buy(sword)" has its bracket at 3, so the text is the 10 - 3 - 2 = 5 characters from 4,
    // "sword". "buy()" gives an empty text, plain "buy" none at all.
    text = handler.substr(open + 1, handler.size() - open - 2);
    handler = handler.substr(0, open);
  }
  SceneObject* sender = deferred.target.object;
  const Owner owner = FindOwner(handler, &Member::call, sender, nullptr);
  if (!owner.component) detail::FailRead("a handler of a component on this element or around it", handler);

  if (auto* touch = dynamic_cast<TouchArea*>(deferred.target.component)) {
    touch->RecordHandler(*owner.component, *owner.member);
    if (deferred.attribute->name == "drag-start") touch->TakeDrags();
  }
  // The receiver may sit on an ancestor, even outside the template, so it is held as a Ref and
  // tested at each call.
  deferred.member->connect(*deferred.target.component, [receiver = Ref<Component>(owner.component),
                                                        call = owner.member->call, text, sender](std::any value) {
    if (receiver) call(*receiver, {text, std::move(value), sender});
  });
}

}  // namespace torqlet
