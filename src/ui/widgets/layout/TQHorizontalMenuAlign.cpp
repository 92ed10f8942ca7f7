/*
 * Walks the tabs in list order, placing each at a running x that grows by its width and the
 * interval.
 */
#include "ui/widgets/layout/TQHorizontalMenuAlign.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(TQHorizontalMenuAlign, m_trans, DefaultWidth, SelectWidth, Interval);

void TQHorizontalMenuAlign::Reposition(int selectIndex) {
  constexpr float kUnselectedScale = 0.8f;
  m_selectIndex = selectIndex;
  if (m_trans.empty()) {
    for (SceneObject* child : Object().Children()) m_trans.emplace_back(child);
  }
  float x = 0;
  for (int index = 0; const auto& tab : m_trans) {
    const bool selected = index++ == selectIndex;
    tab->position.x = x;
    tab->SetScale(selected ? 1 : kUnselectedScale);
    // With widths 100 and 140 and Interval 10, selecting the second of three tabs puts them at 0,
    // 110 and 260.
    x += (selected ? SelectWidth : DefaultWidth) + Interval;
  }
}

}  // namespace torqlet
