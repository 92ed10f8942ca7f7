#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Component.h"
#include "framework/tables/KWEntity.h"

namespace torqlet {

using ListRow = std::shared_ptr<const ListDataBase>;

/// The base of a ListGridBase's cell. The list sends it the messages "setIndex", "SetData" and "setLoad", in this
/// order.
class ListObjectBase : public Component {
  TQ_COMPONENT(ListObjectBase, Component);

 public:
  int index = 0;
  ListRow data;

  void setIndex(int i);
  void SetData(ListRow row) { data = std::move(row); }
  /// Where a cell draws its row.
  virtual void setLoad() {}
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }

 protected:
  virtual void OnIndexChanged(int /*before*/, int /*next*/) {}
};

}  // namespace torqlet
