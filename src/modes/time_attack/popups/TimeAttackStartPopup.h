#pragma once

#include <functional>

#include "data/tables/TimeAttackLeagueTable.h"
#include "modes/deck/DeckPicker.h"
#include "modes/deck/SelectMinicarLayer.h"

namespace torqlet {

class Label;
class Sprite;
class StageProgressUI;
class Texture;
class TimeAttackRewardCell;
class znHorizontalLabelAlign;
class znUIButton;

struct TimeAttackStartPopupData : PopupData {
  /// The car is none when the leg has been emptied.
  using DeckChange = std::function<void(int leg, const std::shared_ptr<Car>& car)>;

  TimeAttackLeagueTable::RowPtr timeAttackLeagueData;
  DeckChange onChangeDeckCar;
};

/// A team's tab in the popup below, whose template gives it cells that know the day's locks.
class TimeAttackStartLayer : public SelectMinicarLayer {
  TQ_COMPONENT(TimeAttackStartLayer, SelectMinicarLayer);
};

/// Shows a floor's track, goal times and prizes, and lets the player pick its relay. The OK action runs only with a
/// full deck, and once the run is paid for with a ticket or a video.
class TimeAttackStartPopup : public DeckPicker<PopupUI> {
  TQ_COMPONENT(TimeAttackStartPopup, DeckPicker<PopupUI>);

 public:
  void OnBackKey() override;

 protected:
  void SetPopupInfo(const PopupInfo& info) override;
  void SetDeck(int leg, const std::shared_ptr<Car>& car) override;

 private:
  void ShowFloor(const TimeAttackLeagueData& floor);
  void setTrack(const TimeAttackLeagueData& floor);
  void RefreshStartButton();
  void startGame();

  void onClickStart();
  void onClickBack();
  void onClickTrackInfo();
  void onClickCloseTrackPreview();

  // For a developer to bind to a button: each sets the scene up for that floor.
  static void JumpToFloor(int floorID);
  void onClick1() { JumpToFloor(1); }
  void onClick2() { JumpToFloor(2); }
  void onClick3() { JumpToFloor(3); }
  void onClick4() { JumpToFloor(4); }
  void onClick5() { JumpToFloor(5); }
  void onClick6() { JumpToFloor(6); }

  Ref<Label> m_titleLabel;
  Ref<znUIButton> m_startButton;
  Ref<StageProgressUI> m_stageProgressUI;
  std::vector<Ref<TimeAttackRewardCell>> m_rewardCell;

  Ref<Texture> m_trackTexture;
  Ref<Label> m_trackNameEngLabel, m_trackNameKorLabel;
  Ref<znHorizontalLabelAlign> m_nameAlign;
  Ref<Sprite> m_trackResistanceIconSprite;
  Ref<Label> m_trackResistanceNameLabel, m_trackResistanceContentLabel;
  Ref<SceneObject> m_trackPreviewObject;
  Ref<Texture> m_trackPreviewTexture;
  Ref<Label> m_trackPreviewNameEngLabel, m_trackPreviewNameKorLabel;

  std::shared_ptr<TimeAttackStartPopupData> m_popupData;
  TimeAttackStartPopupData::DeckChange m_onChangeDeckCar;
};

}  // namespace torqlet
