#include "tools/gallery/Layout.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/widgets/Sprite.h"
#include "tools/drive/Selector.h"

namespace torqlet {
namespace {

constexpr std::string_view kCloseMark = "sign_close";
/// A button that shows the close mark but removes something, such as a car from a deck, rather than closing.
constexpr std::string_view kDeleteButtonName = "Delete";

bool IsWithinDeleteButton(const SceneObject& object) {
  for (const SceneObject* outer = &object; outer; outer = outer->Parent()) {
    if (outer->name == kDeleteButtonName) return true;
  }
  return false;
}

/// Whether a tap on it would reach it or the panel that it is drawn on, rather than something laid over it.
bool IsUncovered(const Sprite& sprite) {
  const SceneObject& object = sprite.Object();
  const SceneObject* hit = Input::HitTest(sprite.ScreenRect().Centre());
  return !hit || object.IsWithin(*hit) || (object.Parent() && hit->IsWithin(*object.Parent()));
}

}  // namespace

std::vector<std::string> LayoutProblems() {
  // By the mark that the player sees, whatever the button is called: a panel's own close button counts too.
  int closeButtons = 0;
  for (const Component* component : VisibleComponents(Sprite::StaticType())) {
    const auto& sprite = static_cast<const Sprite&>(*component);
    if (sprite.Image() == kCloseMark && !IsWithinDeleteButton(sprite.Object()) && IsUncovered(sprite)) {
      ++closeButtons;
    }
  }
  if (closeButtons <= 1) return {};
  return {fmt::format("{} close buttons show at once; only the top popup's or panel's should", closeButtons)};
}

}  // namespace torqlet
