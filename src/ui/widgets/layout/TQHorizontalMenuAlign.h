#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

/// Lays out a row of tabs in which the selected one is wider and the others are drawn smaller. The tabs are its
/// children, unless the template lists `m_trans`.
class TQHorizontalMenuAlign : public Component {
  TQ_COMPONENT(TQHorizontalMenuAlign, Component);

 public:
  void Reposition(int selectIndex);

 protected:
  void HandleStart() override { Reposition(m_selectIndex); }

 private:
  std::vector<Ref<SceneObject>> m_trans;
  float DefaultWidth = 0, SelectWidth = 0, Interval = 0;
  int m_selectIndex = 0;
};

}  // namespace torqlet
