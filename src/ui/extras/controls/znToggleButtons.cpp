/*
 * A tap plays the click sound and hands the button's `index` to the group, which redraws its
 * buttons and then emits changeCallback. The group marks buttons by their place in m_buttons, so
 * `index` has to equal that place.
 */
#include "ui/extras/controls/znToggleButtons.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(znToggleButton, index, toggleButtons, onClick);

void znToggleButton::onClick() {
  SoundManager::instance().PlayUISound(SoundType::effect, kClickSound);
  if (OwnerOf(*this, toggleButtons)) toggleButtons->Select(index);
}

TQ_DESCRIBE(znToggleButtons, described) {
  described.Add<&znToggleButtons::type>("type");
  described.Add<&znToggleButtons::m_buttons>("m_buttons");
  described.Add<&znToggleButtons::SetSpriteFileNames>("SpriteFileName");
  described.Add<&znToggleButtons::changeCallback>("changeCallback");
}

void znToggleButtons::SetSpriteFileNames(const std::vector<std::string>& names) {
  // Select uses a bool as the subscript, 0 for plain and 1 for selected, so exactly two names are
  // needed.
  if (names.size() != 2) throw std::invalid_argument("expected two sprite names");
  SpriteFileName = {names[0], names[1]};
}

void znToggleButtons::Select(int index) {
  constexpr float kGrey = 195.f / 255;
  // The new index is stored before the callback runs, so a listener that selects the same index
  // again ends here. As the stored index starts at -1, a first Select(0) gets through.
  if (std::exchange(m_selectIndex, index) == index) return;
  for (int i = 0; const auto& button : PartsOf(*this, m_buttons)) {
    const bool selected = i++ == index;
    Sprite* sprite = PartOf(*button, button->Sprite);
    if (sprite && type == Type::SpriteFileChange) sprite->SetImage(SpriteFileName[selected]);
    if (sprite && type == Type::SpriteColorChange) sprite->color = selected ? kWhite : Color{kGrey, kGrey, kGrey};
  }
  changeCallback.Emit(index);
}

}  // namespace torqlet
