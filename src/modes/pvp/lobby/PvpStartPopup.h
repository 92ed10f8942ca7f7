#pragma once

#include <functional>
#include <memory>

#include "data/records/PvpDeck.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

class PvpUser;
class SelectMinicarUI;
class znUIButton;

/// Where the player picks a deck, and the steps from there to a match: check the hour, upload the deck, find an
/// opponent, pay a ticket or watch a video, and tell the server. When a step fails, the popup just stays open. Nothing
/// is paid for an opponent who cannot race.
class PvpStartPopup : public PopupUI {
  TQ_COMPONENT(PvpStartPopup, PopupUI);

 public:
  /// Both decks have a car for every leg.
  std::function<void(const CarDeck& deck, PvpUser& opponent)> OnStart;

  void Refresh() override;
  void OnBackKey() override;

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickStart();
  void onClickBack();
  void onClickRewardInfo();

  void CoverOtherCarsOfRacer(const std::shared_ptr<Car>& car, bool covered);
  void UploadDeck();
  void FindOpponent();
  /// Pays with a ticket once the server agrees, or gives the watched video's worth back when it does not.
  void StartMatch(const std::shared_ptr<PvpUser>& opponent, bool isVideoWatched);

  Ref<SelectMinicarUI> m_selectMinicarUI;
  Ref<znUIButton> m_startButton;
};

}  // namespace torqlet
