#pragma once

#include <vector>

#include "framework/KWBehaviour.h"
#include "ui/widgets/lists/CUIListView.h"

namespace torqlet {

/// The base of the upgrade screen's pages, each a list with a row for everything that it can raise. Touch is switched
/// on shortly after a page is set up, and at the latest when it is destroyed.
class UpgradeLayer : public KWBehaviour {
  TQ_COMPONENT(UpgradeLayer, KWBehaviour);

 public:
  /// `depth` is the sorting order for the rows' effects.
  virtual void Init(int depth);
  /// For the rows shown from now on.
  void SetDepth(int depth) { m_depth = depth; }
  void SetVisible(bool visible) { SetActive(visible); }

 protected:
  void HandleStart() override;
  void HandleDestroyed() override;

  /// `rows` must be a member of the page.
  template <class Cell, class Row>
  void List(const std::vector<Row>& rows) {
    m_ListView->Init<Cell>([&rows] { return static_cast<int>(rows.size()); },
                           [this, &rows](int index, Cell& cell) { cell.Show(rows[index], m_depth); });
  }
  void PullListWithinBounds();

 private:
  Ref<ScrollView> m_scrollView;
  Ref<CUIListView> m_ListView;
  int m_depth = 0;
};

}  // namespace torqlet
