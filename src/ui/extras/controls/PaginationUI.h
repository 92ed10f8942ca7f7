#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/Template.h"

namespace torqlet {

class Grid;
class Sprite;

/// A dot of a PaginationUI.
class PaginationItemUI : public Component {
  TQ_COMPONENT(PaginationItemUI, Component);

 public:
  void Show(bool selected);
  void Select() { Show(true); }
  void Unselect() { Show(false); }
  bool isSelect() const { return m_isSelect; }

 private:
  Ref<Sprite> m_selectSprite;
  bool m_isSelect = false;
};

/// A row of page dots in a grid, one of them selected.
class PaginationUI : public Component {
  TQ_COMPONENT(PaginationUI, Component);

 public:
  /// Adds that many dots to those already there.
  void Show(int total, int selectIdx);
  /// These ignore a page that there is not.
  void Select(int index);
  void PreviousSelect() { Select(m_selectIndex - 1); }
  void NextSelect() { Select(m_selectIndex + 1); }

 private:
  bool HasDot(int index) const { return index >= 0 && index < std::ssize(m_dots); }

  Ref<Grid> m_grid;
  Template m_item;
  std::vector<Ref<PaginationItemUI>> m_dots;
  int m_total = 0, m_selectIndex = 0;
};

}  // namespace torqlet
