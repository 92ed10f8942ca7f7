#pragma once

#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class AttendanceCell;

/// The calendar of daily gifts: the days claimed so far are covered, and the next can be claimed once a day.
class AttendancePopup : public PopupUI {
  TQ_COMPONENT(AttendancePopup, PopupUI);

 protected:
  void HandleStart() override;

 private:
  std::vector<Ref<AttendanceCell>> m_cells;
};

}  // namespace torqlet
