#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class TQHorizontalMenuAlign;
class znUIButton;

/// A tab bar: the selected button has the normal look and all others the locked one. It starts on the first.
/// `<tabs field="m_menu" OnChange="onChangeMenu"><tab key="..."/>...</tabs>`
class znToggleButtonsB : public Component {
  TQ_COMPONENT(znToggleButtonsB, Component);

 public:
  /// With the index newly selected.
  Signal<int> OnChange;
  /// Any tab was tapped, also the selected one.
  Signal<> OnClick;

  int SelectIndex() const { return m_selectIndex; }
  /// Without OnChange.
  void SetSelectIndex(int v);
  void select(int index);
  void onClick(znUIButton& button);
  void update();

  const std::vector<Ref<znUIButton>>& Buttons();

 protected:
  void HandleCreated() override { update(); }

 private:
  std::vector<Ref<znUIButton>> m_buttons;
  Ref<torqlet::TQHorizontalMenuAlign> TQHorizontalMenuAlign;
  int m_selectIndex = 0;
};

}  // namespace torqlet
