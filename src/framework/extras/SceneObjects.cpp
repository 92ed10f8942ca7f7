/*
 * Helpers that place, find, show, measure and clip scene objects, and shorten text to fit a label.
 * Most work directly on the object they are given and keep nothing. SetScissorRect is different:
 * it leaves a Scissor component on the camera's object, which goes on clipping that object's
 * children until its rectangle is set again.
 */
#include "framework/extras/SceneObjects.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/draw/Typesetter.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "framework/extras/MeshRenderer.h"

namespace torqlet {
namespace {

/// Clips its object's children to a fixed part of the screen.
class Scissor : public Widget {
  TQ_COMPONENT(Scissor, Widget);

 public:
  Rect onScreen;

  // The rectangle is fixed on the screen while clipping is done in the object's own coordinates,
  // so it is carried back through the inverse on each call. It thus stays put when the object
  // moves.
  std::optional<Rect> ClipRect() const override { return Object().ToScreen().Inverse().Bounds(onScreen); }
};

TQ_BIND(Scissor);

// Lays the text out with the label's own font, size, wrapping and markup, as another style would
// measure something else. A text exactly as large as the label still fits.
bool Fits(const Label& label, std::string_view text) {
  const TextStyle style{.font = label.font,
                        .size = label.fontSize,
                        .fit = label.wrap ? TextFit::Wrap : TextFit::Free,
                        .box = label.Size(),
                        .markup = label.markup};
  const Vec2 printed = Typesetter::Instance().Layout(text, style)->Size();
  return printed.x <= label.Size().x && printed.y <= label.Size().y;
}

}  // namespace

namespace Util {

// Clears the position and rotation that the copy brings from its template, but leaves its scale.
SceneObject& InstantiateInParent(SceneObject& parent, const Template& source) {
  SceneObject& copy = source.Instantiate(parent);
  copy.position = {0, 0};
  copy.rotation = 0;
  return copy;
}

void DestroyAllChilds(SceneObject& object) {
  object.DestroyChildren();
}

// Looks at direct children only, and gives the first when several share the name.
SceneObject* FindChild(const SceneObject& parentTransform, std::string_view childName) {
  for (SceneObject* child : parentTransform.Children()) {
    if (child->name == childName) return child;
  }
  return nullptr;
}

// Resets position and scale, and does not activate anything. With `isChilds` the children are
// reset and the object itself is left as it is.
void Show(SceneObject& t, bool isChilds) {
  for (SceneObject* object : isChilds ? t.Children() : std::vector{&t}) {
    object->position = {0, 0};
    object->SetScale(1);
  }
}

void Active(SceneObject& object) {
  object.SetActive(true);
}

void Deactive(SceneObject& object) {
  object.SetActive(false);
}

SceneObject& RemoveMesh(SceneObject& object) {
  if (auto* renderer = object.Get<MeshRenderer>()) {
    renderer->SetComponentEnabled(false);
    // The material may be shared, so only this renderer's hold on it is given up.
    renderer->material.reset();
  }
  return object;
}

std::string PolyCounter(const SceneObject& object) {
  int quads = 0;
  for (const ComponentType* type : {&MeshRenderer::StaticType(), &Sprite::StaticType(), &Texture::StaticType()}) {
    // Each running component counts as one quad, of two triangles and four vertices, so 3 of them
    // report 6 and 12. Children are not counted.
    for (const Component* component : object.GetAll(*type)) quads += component->IsRunning();
  }
  return fmt::format("{} triangles = {}, vertices = {}", object.name, 2 * quads, 4 * quads);
}

void RefreshShader(const SceneObject& object) {
  for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    Material* material = renderer->material.get();
    if (material && !material->RefreshShader()) Log::Warning("shader not found!!! - {}", material->shaderName);
  }
}

// A skeleton without data gives an empty list.
std::vector<std::string> LoadAnimationClip(const Skeleton& animation) {
  std::vector<std::string> names;
  if (!animation.Data()) return names;
  for (const auto& clip : animation.Data()->animations) names.push_back(clip.name);
  return names;
}

// `r` is in fractions of the screen, from 0 to 1, and whatever lies outside is cut off.
void SetScissorRect(Camera& camera, Rect r) {
  const Rect inside = r.Intersection({{0, 0}, {1, 1}});
  // Taking off one half moves the origin to the middle of the screen: on a width of 1000, a left
  // edge of 0.25 becomes -250. An empty intersection becomes a rectangle without size at its
  // corner.
  const Vec2 corner = (inside.min - 0.5f) * kScreenSize;
  GetOrAdd<Scissor>(camera.Object()).onScreen = {corner, inside.IsEmpty() ? corner : (inside.max - 0.5f) * kScreenSize};
}

// Sets the whole text if it fits or the label has no fixed size, and otherwise the longest
// beginning found to fit together with `clampText`.
void ClampContentForLabel(Label& label, std::string_view text, std::string_view clampText) {
  if (!label.HasFixedSize() || Fits(label, text)) return label.SetText(text);
  // Lengths count characters, not bytes, so a cut never splits a character of several bytes.
  const auto clamped = [&](std::size_t length) { return fmt::format("{}{}", Utf8::Prefix(text, length), clampText); };
  std::size_t fitting = 0;
  // Halves the range between a length that fits and one that is too long until they are
  // neighbours. With 10 characters of which 6 fit, it tries 5, 7 and 6, and ends with 6. Length 0
  // is taken to fit without a test, so a very small label gets `clampText` alone, even if that is
  // too large.
  for (std::size_t tooLong = Utf8::Length(text); tooLong - fitting > 1;) {
    const std::size_t middle = (fitting + tooLong) / 2;
    (Fits(label, clamped(middle)) ? fitting : tooLong) = middle;
  }
  label.SetText(clamped(fitting));
}

}  // namespace Util
}  // namespace torqlet
