#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class CheckBoxTools;

/// A choice of the CheckBoxTools around it.
class CheckBoxItem : public Component {
  TQ_COMPONENT(CheckBoxItem, Component);

 public:
  bool isCheck = false;
  /// Given by its group.
  int Index = -1;

  void onClickButton();
  /// These two change the mark alone.
  void Select() { Check(true); }
  void Unselect() { Check(false); }

 protected:
  void HandleCreated() override { Check(isCheck); }
  void HandleStart() override;

 private:
  void Check(bool checked);

  Ref<SceneObject> m_selectObject;
  Ref<CheckBoxTools> m_checkBoxTools;
  /// Acts as if tapped when it starts.
  bool isStartCheck = false;
};

/// A radio group: at most one of its items is checked.
class CheckBoxTools : public Component {
  TQ_COMPONENT(CheckBoxTools, Component);

 public:
  Signal<int> SelectCallback;

  /// Does nothing for the item selected already.
  void onSelect(CheckBoxItem& item);
  /// Moves the mark, without a callback.
  void SelectItem(int index);
  /// 0 while none is selected.
  int GetIndex() const { return m_selected ? m_selected->Index : 0; }

 protected:
  void HandleCreated() override;

 private:
  std::vector<Ref<CheckBoxItem>> m_checkBoxItems;
  Ref<CheckBoxItem> m_selected;
};

}  // namespace torqlet
