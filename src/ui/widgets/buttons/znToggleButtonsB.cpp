/*
 * A tap is turned into the button's place in the list, which becomes the selection if it differs
 * from the current one. The looks and the layout are then redrawn from m_selectIndex, before
 * OnChange is emitted.
 */
#include "ui/widgets/buttons/znToggleButtonsB.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "ui/widgets/DefaultPart.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/layout/TQHorizontalMenuAlign.h"

namespace torqlet {

TQ_BIND(znToggleButtonsB, m_buttons, TQHorizontalMenuAlign, OnChange, OnClick, onClick);

const std::vector<Ref<znUIButton>>& znToggleButtonsB::Buttons() {
  return PartsOf(*this, m_buttons);
}

void znToggleButtonsB::SetSelectIndex(int v) {
  m_selectIndex = v;
  update();
}

void znToggleButtonsB::select(int index) {
  SetSelectIndex(index);
  OnChange.Emit(index);
}

void znToggleButtonsB::onClick(znUIButton& button) {
  OnClick.Emit();
  const auto& buttons = Buttons();
  // A button outside the list gives the list's size, which the next line turns away.
  const auto index = std::ranges::find(buttons, &button, &Ref<znUIButton>::Get) - buttons.begin();
  if (index < std::ssize(buttons) && index != m_selectIndex) select(static_cast<int>(index));
}

void znToggleButtonsB::update() {
  for (int index = 0; const auto& button : Buttons()) button->SetEnabled(index++ == m_selectIndex);
  // The aligner counts its own tabs by this index, so both lists need the same order.
  if (TQHorizontalMenuAlign) TQHorizontalMenuAlign->Reposition(m_selectIndex);
}

}  // namespace torqlet
