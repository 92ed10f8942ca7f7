/*
 * Fills the panels from either an owned car or a bare table row, and on closing starts a chain of
 * further popups. Row() hides that difference, so both steps work from the same row. The new modes
 * are announced at once after a plain viewing, but only after the unlock popup has closed when
 * this one presented a new car.
 */
#include "screens/collection/CarInfoPopup.h"

#include "data/records/Car.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "game/widgets/CarInfoUI.h"
#include "player/progress/RecordManager.h"
#include "player/util/Popups.h"
#include "player/wiring/PopupArguments.h"
#include "screens/collection/CarTeamUI.h"
#include "screens/collection/UnlockCarInfoPopup.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr int kTeamWithoutTrack = 5;

void AnnounceNewModes() {
  TQUtil::ShowTimeAttackOpenPopup();
  TQUtil::ShowPvpOpenPopup();
}

}  // namespace

TQ_BIND(CarInfoPopup, m_carInfoUI, m_carTeamUI, m_headingLabel);

void CarInfoPopup::SetPopupInfo(const PopupInfo& info) {
  m_data = info.Data<CarInfoPopupData>();
  // A row also proves that m_data is set, so the block may use it freely; without one the popup
  // still opens.
  if (const auto row = Row()) {
    if (m_data->Car) {
      m_carInfoUI->Show(m_data->Car);
    } else {
      m_carInfoUI->Show(row);
    }
    // The racer is named if the player owns the car now or has ever collected it.
    m_carTeamUI->Show(*row, m_data->Car || RecordManager::Instance().isCollectCar(row->id));
    if (m_data->isViewUnlockUI) {
      m_headingLabel->SetKey("CarInfoNewTitle");
      PlayEffect("hero_merge_result");
    }
  }
  Base::SetPopupInfo(info);
}

void CarInfoPopup::HandleDestroyed() {
  Base::HandleDestroyed();
  const auto row = Row();
  if (!row || !m_data->isViewUnlockUI) return AnnounceNewModes();

  const bool lacksTrack = m_data->Car && row->TeamID == kTeamWithoutTrack;
  const PopupType kind = lacksTrack ? PopupType::UnlockNotTrackCarInfoPopup : PopupType::UnlockCarInfoPopup;
  if (const auto unlock = ShowPopup(kind, std::make_shared<UnlockCarInfoPopupData>(row))) {
    unlock->onDestoryCallback = AnnounceNewModes;
  }
}

std::shared_ptr<const CarData> CarInfoPopup::Row() const {
  if (!m_data) return nullptr;
  return m_data->Car ? m_data->Car->Data : m_data->CarData;
}

}  // namespace torqlet
