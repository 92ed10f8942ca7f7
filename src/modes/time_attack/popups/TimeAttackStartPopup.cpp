/*
 * Prepares a run: it shows the floor, lets the player fill the deck and takes the payment.
 * SetPopupInfo works out the day's valid cars, fills the floor's widgets and then starts the
 * picker, which reports each change of a leg through SetDeck. From there onClickStart checks the
 * deck, PayForRace settles the cost, and startGame publishes the team buff before the OK action
 * runs. Going back leaves for the game scene instead.
 */
#include "modes/time_attack/popups/TimeAttackStartPopup.h"

#include "app/SceneTransitionManager.h"
#include "data/records/Wealth.h"
#include "data/tables/BaseTrackTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Display.h"
#include "game/race/StageProgressUI.h"
#include "game/widgets/BuffThumbnailUI.h"
#include "game/widgets/TeamBuffUI.h"
#include "modes/deck/Deck.h"
#include "modes/deck/SelectDeckCarCell.h"
#include "modes/relay/RaceEntrance.h"
#include "modes/time_attack/Floor.h"
#include "modes/time_attack/TimeAttackGameLayer.h"
#include "modes/time_attack/popups/TimeAttackRewardCell.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/layout/znHorizontalLabelAlign.h"

namespace torqlet {
namespace {

// The table holds the resistance as a fraction: 0.25 is shown as 25.
constexpr float kPercent = 100;

void ShowTrackNames(const BaseTrackData& track, Label& english, Label& local) {
  english.SetText(track.name_eng());
  local.SetText(track.localName());
  // A track without a local name hides that label, so only the English one remains.
  local.SetActive(!track.localName().empty());
}

}  // namespace

TQ_BIND(TimeAttackStartLayer);
TQ_BIND(TimeAttackStartPopup, m_layers, m_menu, m_desckCells, m_teamBuffUI, m_titleLabel, m_startButton,
        m_stageProgressUI, m_rewardCell, m_trackTexture, m_trackNameEngLabel, m_trackNameKorLabel, m_nameAlign,
        m_trackResistanceIconSprite, m_trackResistanceNameLabel, m_trackResistanceContentLabel, m_trackPreviewObject,
        m_trackPreviewTexture, m_trackPreviewNameEngLabel, m_trackPreviewNameKorLabel, onClickStart, onClickBack,
        onClickTrackInfo, onClickCloseTrackPreview, onClick1, onClick2, onClick3, onClick4, onClick5, onClick6);

void TimeAttackStartPopup::SetPopupInfo(const PopupInfo& info) {
  // Worked out before the picker is set up, because the inventory cells ask ValidCar when they are
  // shown and mark the used cars by its answer.
  TimeAttackLeagueManager::Instance().CalculateValidCars();
  m_popupData = info.Data<TimeAttackStartPopupData>();
  // Copied out ahead of SetUpPicker, since SetDeck reports through this member.
  if (m_popupData) m_onChangeDeckCar = m_popupData->onChangeDeckCar;
  if (m_popupData && m_popupData->timeAttackLeagueData) ShowFloor(*m_popupData->timeAttackLeagueData);

  RefreshStartButton();
  // The call above covers the tickets held now, and this connection the later changes, such as a
  // ticket that is given back while the popup is open.
  Wealth::Instance().ChangeTimeAttackTicket.Connect(*this, [this] { RefreshStartButton(); });
  SetUpPicker();
  // The strip stays empty while the player is still choosing; startGame fills it with the buff of
  // the final team.
  if (auto* strip = BuffThumbnailUI::Find()) strip->Clear();
  Base::SetPopupInfo(info);
}

void TimeAttackStartPopup::ShowFloor(const TimeAttackLeagueData& floor) {
  m_titleLabel->SetText(floor.name());
  setTrack(floor);
  ShowLaps(floor.TrackGoalCounts);
  // A cell's position is its grade: the first cell gets goal time 0 and prize pool 0, the second
  // gets 1 and 1. The order of the cells in the template therefore matters.
  for (int grade = 0; const auto& cell : m_rewardCell) {
    cell->Show(floor.GetGoalTimeSec(grade), ElementOrZero(floor.RewardPoolIDs, grade));
    ++grade;
  }
  m_stageProgressUI->Show(floor.id);
}

void TimeAttackStartPopup::setTrack(const TimeAttackLeagueData& floor) {
  const auto track = BaseTrackTable::GetData(floor.TimeAttackTrackID);
  // Without a track row the track widgets stay as they are, and ShowFloor still goes on to the
  // laps, prizes and stage progress.
  if (!track) return;

  ShowTrackNames(*track, *m_trackNameEngLabel, *m_trackNameKorLabel);
  m_nameAlign->Set();
  ShowTrackNames(*track, *m_trackPreviewNameEngLabel, *m_trackPreviewNameKorLabel);
  Util::SetUITexture(m_trackTexture, "Track", track->ImageFileName);
  Util::SetUITexture(m_trackPreviewTexture, "Track", track->ImageFileName);
  m_trackResistanceIconSprite->SetImage(track->TrackResistanceIconName);
  m_trackResistanceNameLabel->SetText(LangPack::Get(Format("TrackElemental_{0}", track->Elemental)));
  m_trackResistanceContentLabel->SetText(LangPack::Format("TrackResistanceDesc", floor.ElementalResistance * kPercent));
  // A resistance of 0 has nothing to tell, so its line is hidden; the icon and the name of the
  // element stay.
  m_trackResistanceContentLabel->SetActive(floor.ElementalResistance > 0);
}

void TimeAttackStartPopup::RefreshStartButton() {
  m_startButton->SetEnabled(Wealth::Instance().ValidTimeAttackTicket());
}

void TimeAttackStartPopup::SetDeck(int leg, const std::shared_ptr<Car>& car) {
  m_selectDeckCars[leg] = car;
  checkTeamBuff();
  // Told last, once the deck here holds the change. The check is needed because popup data may
  // come without a listener, and calling an empty std::function throws.
  if (m_onChangeDeckCar) m_onChangeDeckCar(leg, car);
}

void TimeAttackStartPopup::onClickStart() {
  PlayClick();
  // Counted before PayForRace, so that a deck with an empty leg costs neither a ticket nor a
  // video.
  if (GetValidCount() < kDeckSize)
    return AlertManager::Show(AlertType::Warning, LangPack::Get("AlertWarningLackDeckCar"));

  // A video can end after the popup: its worth comes back as a ticket.
  PayForRace(RaceMode::TimeAttack, GuardOr([this] { startGame(); }, [] { Wealth::Instance().AddTimeAttackTicket(1); }));
}

// Reached only through the payment in onClickStart. OnClickOK stands last so that the shared buff,
// the log entry and the strip are in place when the OK action starts the run.
void TimeAttackStartPopup::startGame() {
  ShareTeamBuff(m_selectDeckCars, TeamBuff());
  if (m_popupData && m_popupData->timeAttackLeagueData) LogFloorTried(m_popupData->timeAttackLeagueData->id);
  if (auto* strip = BuffThumbnailUI::Find()) strip->ShowTeamBuff(TeamBuff());
  OnClickOK();
}

void TimeAttackStartPopup::OnBackKey() {
  // While it closes, the run is already paid for.
  if (!IsClosing()) onClickBack();
}

void TimeAttackStartPopup::onClickBack() {
  PlayClick();
  SceneTransitionManager::TransitionGameScene();
}

void TimeAttackStartPopup::onClickTrackInfo() {
  PlayClick();
  // The same button opens and closes the preview, while the preview's own close button only ever
  // closes it.
  m_trackPreviewObject->SetActive(!m_trackPreviewObject->IsActive());
}

void TimeAttackStartPopup::onClickCloseTrackPreview() {
  PlayClick();
  m_trackPreviewObject->SetActive(false);
}

void TimeAttackStartPopup::JumpToFloor(int floorID) {
  // Does nothing when no time attack scene is found.
  if (auto* scene = TimeAttackGameLayer::Find())
    scene->SetTimeAttackLeagueData(TimeAttackLeagueTable::GetData(floorID));
}

}  // namespace torqlet
