/*
 * Takes one floor from setup through the race to its result. SetTimeAttackLeagueData clears the
 * last run and opens the start popup, whose choices fill m_deckCars and m_deckCarObjects by leg.
 * StartCountdown leads to StartGame; from then on Step runs the clock, while the running car's
 * goals reach OnGoalIn, which cues the next car, hands over to it or calls EndGame. m_pivotCar
 * moves on as soon as a leg launches, so the running car is the one of leg m_pivotCar - 1. The
 * callback given to the result popup sets up the next floor.
 */
#include "modes/time_attack/TimeAttackGameLayer.h"

#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "game/effects/CasterManager.h"
#include "game/effects/SkillEffectManager.h"
#include "game/race/CarObject.h"
#include "game/race/RaceScene.h"
#include "game/race/TrackObject.h"
#include "game/race/TrafficLightsUI.h"
#include "modes/relay/FlagUI.h"
#include "modes/relay/Relay.h"
#include "modes/time_attack/Floor.h"
#include "modes/time_attack/hud/TimeAttackGameUI.h"
#include "modes/time_attack/popups/TimeAttackResultFailPopup.h"
#include "modes/time_attack/popups/TimeAttackResultSuccessPopup.h"
#include "modes/time_attack/popups/TimeAttackStartPopup.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/motion/TweenAnimations.h"

namespace torqlet {
namespace {

/// Every leg starts and ends on the track's first section, which holds its only goal line.
constexpr int kStartRoute = 0;
constexpr int kGoalLine = 0;
constexpr int kLapsWithoutFloor = 6;
constexpr Color kGhostTint{1, 1, 1, 0.5f};
constexpr float kWarningLeadSeconds = 10;
constexpr float kWarningLightSeconds = 3;
constexpr float kCueSeconds = 0.2f;
// A delayed call is cancelled by its name, so Invoke and CancelInvoke have to be given the same
// one.
constexpr std::string_view kCueCall = "MoveNextCarToStart";
constexpr std::string_view kHideWarningCall = "hideWarningLight";

void Comment(CasterTiriggerType type) {
  if (auto* commentator = CasterManager::Find()) commentator->Show(type);
}

}  // namespace

TQ_BIND(TimeAttackGameLayer, m_trackObjects, m_trafficLightsUI, m_startAnimations, m_warningLightObject, m_flagUI,
        m_carTemplateObject, m_carParent, m_waitingPointCoverObjects, m_gameUI, m_skillBanner);

void TimeAttackGameLayer::HandleStart() {
  TQUser::Instance().Scene = Scene::TimeAttackGame;
  SoundManager::instance().PlayBgm(SoundManager::bgmSoundName::bgm_timeattack);
  m_skillBanner->IsRunInProgress = [this] { return isPlay(); };
  for (const auto& track : m_trackObjects) track->Init();
  SetLastTimeAttackFloor();
}

TrackObject* TimeAttackGameLayer::SelectTrackObject() const {
  return m_selectTrackObject;
}

const SpriteInfo* TimeAttackGameLayer::GetCarSprite(std::string_view name) {
  return FindCarSprite(name);
}

// Negative legs and legs past the last pit give nothing. While no track is selected the list is
// empty, so every leg gives nothing.
std::optional<Vec2> TimeAttackGameLayer::GetTimeAttackWaitingPoint(int leg) const {
  if (leg < 0 || leg >= std::ssize(TimeAttackWaitingPoints)) return std::nullopt;
  return TimeAttackWaitingPoints[leg];
}

CarObject& TimeAttackGameLayer::getCacheCarObject() {
  return TakeCarObject(m_carObjects, m_carTemplateObject, *m_carParent);
}

CarObject* TimeAttackGameLayer::CarOfLeg(int leg) const {
  const auto found = m_deckCarObjects.find(leg);
  return found == m_deckCarObjects.end() ? nullptr : found->second.Get();
}

// Setting up a floor

void TimeAttackGameLayer::SetLastTimeAttackFloor() {
  // The lobby or a result may have stood open across midnight.
  TimeAttackLeagueManager::Instance().CheckReset();
  SetTimeAttackLeagueData(TimeAttackLeagueManager::Instance().GetProgressFloorData());
}

void TimeAttackGameLayer::SetTimeAttackLeagueData(TimeAttackLeagueTable::RowPtr floor) {
  m_pivotCar = m_goalInCount = 0;
  m_preLapTime = m_elapsedTime = 0;
  m_currentTimeAttackLeagueData = floor;
  isPlayLast10SecSound = false;

  // EnterTrack returns early when the track stays the same, so the cars of the last run have to be
  // hidden here.
  ClearTrack();
  m_deckCars.clear();
  m_deckCarObjects.clear();
  for (const auto& cover : m_waitingPointCoverObjects) cover->SetActive(true);
  m_flagUI->Hide();
  hideWarningLight();
  m_gameUI->ClearPlayerTime();
  m_gameUI->ClearLabTime();

  if (floor) {
    // The track comes before the popup, because the cars chosen there are parked at this track's
    // pits.
    EnterTrack(floor->TimeAttackTrackID);
    ShowStartPopup();
  }
  m_gameUI->SetLapCount(0, floor ? floor->TotalLapCount() : kLapsWithoutFloor);
  m_gameUI->SetTimeAttackLeagueData(floor);
  m_gameUI->Hide();
}

// When no track has the ID, none stays selected, the list of pits is empty and the result is still
// true.
bool TimeAttackGameLayer::EnterTrack(int trackID) {
  if (m_selectTrackObject) {
    if (m_selectTrackObject->ID == trackID) return false;
    m_selectTrackObject->Hide();
  }
  ClearTrack();
  TimeAttackWaitingPoints.clear();
  m_selectTrackObject = FindTrackObject(m_trackObjects, trackID);
  if (!m_selectTrackObject) return true;

  m_selectTrackObject->Show();
  TimeAttackWaitingPoints = m_selectTrackObject->PitPositions();
  // Covers and pits are paired by index. With four covers and three pits, the fourth cover keeps
  // its old position.
  for (int leg = 0; const auto& cover : m_waitingPointCoverObjects) {
    if (const auto pit = GetTimeAttackWaitingPoint(leg++)) cover->SetWorldPosition(*pit);
  }
  return true;
}

void TimeAttackGameLayer::ClearTrack() {
  for (const auto& object : m_carObjects) object->Hide();
}

void TimeAttackGameLayer::ShowStartPopup() {
  if (m_timeAttackStartPopup) return;
  auto data = std::make_shared<TimeAttackStartPopupData>();
  data->timeAttackLeagueData = m_currentTimeAttackLeagueData;
  data->onChangeDeckCar = Guard([this](int leg, const std::shared_ptr<Car>& car) { showDeckCarObjects(leg, car); });
  m_timeAttackStartPopup =
      PopupUI::ShowPopup(PopupType::TimeAttackStartPopup, data, Guard([this] { StartCountdown(); }));
}

void TimeAttackGameLayer::showDeckCarObjects(int leg, const std::shared_ptr<Car>& car) {
  CarObject* object = CarOfLeg(leg);
  if (!car) {
    if (object) object->Hide();
    m_deckCars.erase(leg);
    m_deckCarObjects.erase(leg);
    return;
  }
  // The car joins the deck even if its leg has no pit; only the object on the track needs one.
  m_deckCars[leg] = car;
  const auto pit = GetTimeAttackWaitingPoint(leg);
  // Pits exist only while a track is selected, so this check also guards the use of
  // m_selectTrackObject below.
  if (!pit) return;

  if (!object) object = &getCacheCarObject();
  m_deckCarObjects[leg] = object;
  ParkRelayCar(*object, *m_selectTrackObject, car, kStartRoute);
  // Set after ParkRelayCar, so that the car ends up at its pit wherever that call left it.
  object->Object().SetWorldPosition(*pit);
  // The callback doesn't carry the leg; OnGoalIn works it out from m_pivotCar.
  object->OnGoalinCallback = [this, object](int lapsOfLeg) { OnGoalIn(*object, lapsOfLeg); };
}

// The run

void TimeAttackGameLayer::StartCountdown() {
  MoveNextCarToStart();
  if (const CarObject* first = CarOfLeg(m_pivotCar)) m_gameUI->SetRunningCar(*first->Car());
  m_gameUI->Show();
  PlayStartSequence(*m_trafficLightsUI, *m_startAnimations, [this] { StartGame(); });
}

// Moves the car of leg m_pivotCar, the next to launch, and uncovers its pit. Once the last leg is
// running, m_pivotCar has no car and nothing happens, so a cue during that leg does no harm.
void TimeAttackGameLayer::MoveNextCarToStart() {
  CarObject* object = CarOfLeg(m_pivotCar);
  if (!object) return;
  object->Object().SetWorldPosition(m_selectTrackObject->StartPosition());
  m_waitingPointCoverObjects.at(m_pivotCar)->SetActive(false);
}

void TimeAttackGameLayer::CueNextCar() {
  // Cancelling first leaves at most one cue pending. The leg is read when the call fires, not when
  // it is made.
  CancelInvoke(kCueCall);
  Invoke(kCueCall, kCueSeconds, [this] { MoveNextCarToStart(); });
}

void TimeAttackGameLayer::StartGame() {
  Comment(CasterTiriggerType::TimeAttackStart);
  playStartLineCar();
  // The start is sounded and recorded once a run; EndGame clears the flag for the next one.
  if (std::exchange(m_isPlay, true)) return;
  PlayEffect("skill_power");
  RecordFloorStart(*m_currentTimeAttackLeagueData, m_deckCars);
}

void TimeAttackGameLayer::LaunchGhost() {
  const TimeAttackLeagueData& floor = *m_currentTimeAttackLeagueData;
  // If the best grade asks for 60 seconds over 6 laps, a lap takes 10 seconds; on a track of 20
  // sections the ghost then drives 2 sections a second.
  const float lapSeconds = floor.GetGoalTimeSec(kBestGrade) / static_cast<float>(floor.TotalLapCount());
  const float sectionsPerSecond = static_cast<float>(m_selectTrackObject->GetRouteCount()) / lapSeconds;
  const auto ghost = std::make_shared<Car>(CarTable::GetData(kGhostCarID), sectionsPerSecond, 1.f, 1.f);

  m_dummyCarObject = getCacheCarObject();
  m_dummyCarObject->Play(*m_selectTrackObject, ghost, GetCarSprite(ghost->Data->IngameSpriteName), true, kStartRoute);
  m_dummyCarObject->SetSpriteColor(kGhostTint);
  TQUtil::ShowTrackEffect(TrackEffectType::NightMareSmokeEffectObject, *m_dummyCarObject);
}

void TimeAttackGameLayer::playStartLineCar() {
  // The ghost starts with the first leg only and runs on through the handovers.
  if (m_pivotCar == 0) LaunchGhost();
  CarObject* object = CarOfLeg(m_pivotCar);
  if (!object) return;

  const int laps = m_currentTimeAttackLeagueData->GetTrackGoalCount(m_pivotCar);
  object->PlayBezierFollow(
      *m_selectTrackObject, laps, [this](int route) { OnChangeRoute(route); }, kStartRoute, kGoalLine);
  TQUtil::ShowTrackEffect(TrackEffectType::CarStart, object->Object().WorldPosition());
  TQUtil::ShowTrackEffect(TrackEffectType::TimeAttackMyCar, *object);
  m_gameUI->SetRunningCar(*object->Car());
  // From here on m_pivotCar names the next leg, and also counts the legs launched so far.
  ++m_pivotCar;
  // OnGoalIn cues the next car when one lap is left after a goal. A leg of a single lap has no
  // such goal, so its cue is given at the launch.
  if (laps == 1) CueNextCar();
}

bool TimeAttackGameLayer::IsOnLastLap() const {
  // With 6 laps in all, this holds once 5 goals are counted, and no longer after the sixth.
  return m_goalInCount + 1 == m_currentTimeAttackLeagueData->TotalLapCount();
}

void TimeAttackGameLayer::OnChangeRoute(int route) {
  if (IsOnLastLap() && IsApproachToGoal(*m_selectTrackObject, route, kStartRoute)) BeginFinalApproach(*m_flagUI);
}

void TimeAttackGameLayer::OnGoalIn(CarObject& object, int lapsOfLeg) {
  // Goals count only between StartGame and EndGame.
  if (!m_isPlay) return;
  const TimeAttackLeagueData& floor = *m_currentTimeAttackLeagueData;
  ++m_goalInCount;
  m_gameUI->SetLapCount(m_goalInCount, floor.TotalLapCount());
  // A lap's time is the clock since the previous goal: goals at 12 and 25.5 seconds make the
  // second lap 13.5 seconds.
  m_gameUI->AddLapTimeText(m_goalInCount, m_elapsedTime - m_preLapTime);
  m_preLapTime = m_elapsedTime;
  if (IsOnLastLap()) {
    Comment(CasterTiriggerType::TimeAttackLastLap);
    m_gameUI->ShowFinalLap();
  }

  // In a leg of 3 laps, the second goal leaves 1 lap and cues the next car, and the third leaves 0
  // and ends the leg.
  const int lapsLeft = floor.GetTrackGoalCount(m_pivotCar - 1) - lapsOfLeg;
  if (lapsLeft == 1) CueNextCar();
  if (lapsLeft != 0) return;
  // After the last of three cars has launched, m_pivotCar is 3 and no longer below the deck's
  // size, so its final goal ends the race.
  if (m_pivotCar < std::ssize(m_deckCars)) {
    HandOver(object, [this] { playStartLineCar(); });
  } else {
    EndGame();
  }
}

// Two goals and a quarter of the current lap give 2.25. Before the first launch there is no leg
// -1, and the result is 0.
float TimeAttackGameLayer::LapsDriven() const {
  const CarObject* object = CarOfLeg(m_pivotCar - 1);
  if (!object) return 0;
  return static_cast<float>(m_goalInCount) + ShareOfLap(*object, *m_selectTrackObject, kStartRoute);
}

void TimeAttackGameLayer::Step(float seconds) {
  if (!m_isPlay) return;
  m_elapsedTime += seconds;
  m_gameUI->SetPlayTime(m_elapsedTime);
  m_gameUI->SetLapsDriven(LapsDriven(), m_elapsedTime);

  // The flag lets the warning come once a floor. With 90 seconds as the goal time of grade 0, it
  // comes at 80.
  if (isPlayLast10SecSound || m_elapsedTime < m_currentTimeAttackLeagueData->GetGoalTimeSec(0) - kWarningLeadSeconds)
    return;
  isPlayLast10SecSound = true;
  PlayEffect("last_10sec");
  m_warningLightObject->SetActive(true);
  Invoke(kHideWarningCall, kWarningLightSeconds, [this] { hideWarningLight(); });
}

void TimeAttackGameLayer::hideWarningLight() {
  // A hide that is still pending would otherwise put out a light that was switched on later.
  CancelInvoke(kHideWarningCall);
  m_warningLightObject->SetActive(false);
}

// The result

void TimeAttackGameLayer::EndGame() {
  hideWarningLight();
  m_flagUI->Play();
  TQUser::Instance().SaveQuitTime();
  TimeAttackLeagueManager::Instance().CheckReset();
  // Stops the clock in Step and makes OnGoalIn ignore further goals, so m_elapsedTime keeps the
  // finishing time.
  m_isPlay = false;
  m_gameUI->SetPlayTime(m_elapsedTime);
  // No lap is under way any more, so the whole laps are shown instead of LapsDriven.
  m_gameUI->SetLapsDriven(static_cast<float>(m_goalInCount), m_elapsedTime);
  if (m_dummyCarObject) m_dummyCarObject->Hide();
  SoundManager::instance().StopBgm();
  if (m_currentTimeAttackLeagueData)
    StartRoutine(ShowResult(SettleFloor(*m_currentTimeAttackLeagueData, m_elapsedTime)));
}

Routine TimeAttackGameLayer::ShowResult(int grade) {
  co_await Seconds{kResultDelaySeconds};

  const Action raceOn = Guard([this] {
    // Asks the league manager again, so the floor set up is the one in progress after this result.
    SetLastTimeAttackFloor();
    SoundManager::instance().PlayBgm();
  });
  const auto& floor = m_currentTimeAttackLeagueData;
  if (grade == TimeAttackLeagueData::kFailedGrade) {
    PopupUI::ShowPopup(PopupType::TimeAttackResultFailPopup,
                       std::make_shared<TimeAttackResultFailPopupData>(floor, m_elapsedTime), raceOn);
  } else {
    LogFloorCleared(floor->id);
    PopupUI::ShowPopup(PopupType::TimeAttackResultSuccessPopup,
                       std::make_shared<TimeAttackResultSuccessPopupData>(floor, grade, m_elapsedTime), raceOn);
  }
  Input::Instance().SetTouchEnabled(true);
}

}  // namespace torqlet
