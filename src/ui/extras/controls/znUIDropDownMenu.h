#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace torqlet {

class Label;
class Sprite;
class znUIDropDownMenuItem;
class znUIDropDownMenuMoreItem;

/// A selector: its opener shows the choice, and opens a list of entries of which a tap picks one. The list starts as
/// the template left it, and counts as closed.
class znUIDropDownMenu : public Component {
  TQ_COMPONENT(znUIDropDownMenu, Component);

 public:
  TQ_NESTED_ENUM(Status, Show, Hide);
  using znUIDropDownDelegate = std::function<void(int)>;

  int SelectIndex = 0;

  void setSelectCallback(znUIDropDownDelegate callback) { m_selectCallback = std::move(callback); }
  void ShowUI();
  void Hide() { Become(Status::Hide); }
  void ToggleVisible() { m_status == Status::Hide ? ShowUI() : Hide(); }
  /// Without a sound, and without changing what a tap on the opener does next.
  void setVisible(bool visible);
  void setSelectString(std::string_view text);
  void selectButton(int index, std::string_view title);

 private:
  void Become(Status status);

  Ref<znUIDropDownMenuMoreItem> m_moreButton;
  Ref<SceneObject> m_contentBox;
  /// The opener hides while the list is open.
  bool m_isHidingMoreButton = true;
  std::vector<Ref<znUIDropDownMenuItem>> m_items;
  Status m_status = Status::Hide;
  znUIDropDownDelegate m_selectCallback;
};

/// An entry of the znUIDropDownMenu around it.
class znUIDropDownMenuItem : public Component {
  TQ_COMPONENT(znUIDropDownMenuItem, Component);

 public:
  int Index = 0;

  bool IsSelected() const { return m_isSelected; }
  virtual void Show(bool selected);
  void onClickButton();

 private:
  Ref<Sprite> m_checkIconSprite;
  Ref<Label> m_titleLabel;
  Ref<znUIDropDownMenu> m_znUIDropDownMenu;
  bool m_isSelected = false;
};

/// The opener of the znUIDropDownMenu around it.
class znUIDropDownMenuMoreItem : public Component {
  TQ_COMPONENT(znUIDropDownMenuMoreItem, Component);

 public:
  void onClickButton();
  void setTitle(std::string_view text);
  /// The arrow is upside down while the list is open.
  void rotationIcon(znUIDropDownMenu::Status status);

 private:
  Ref<Sprite> m_rotationIconSprite;
  Ref<Label> m_titleLabel;
  Ref<znUIDropDownMenu> m_znUIDropDownMenu;
};

}  // namespace torqlet
