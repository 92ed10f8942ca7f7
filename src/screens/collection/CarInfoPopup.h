#pragma once

#include <memory>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class CarInfoUI;
class CarTeamUI;
class Label;
struct CarData;
struct CarInfoPopupData;

/// Shows one car in full. Closing it leads on to whatever the car has unlocked: a team, and then the time attack.
class CarInfoPopup : public PopupUI {
  TQ_COMPONENT(CarInfoPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;
  void HandleDestroyed() override;

 private:
  std::shared_ptr<const CarData> Row() const;

  Ref<CarInfoUI> m_carInfoUI;
  Ref<CarTeamUI> m_carTeamUI;
  Ref<Label> m_headingLabel;

  std::shared_ptr<CarInfoPopupData> m_data;
};

}  // namespace torqlet
