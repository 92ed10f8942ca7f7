/*
 * Runs a relay race between the player's deck and an opponent's. The start popup hands both decks
 * to StartMatch, which parks the first cars and plays the introduction; startGame then sets them
 * off. From there the cars' callbacks drive the race: OnChangeRoute parks the next car, OnGoalIn
 * counts the lap and hands over or ends the match. The result goes to the server, and its answer
 * leads back to the start popup through Reset. Both sides share this code, and their `pivot` and
 * `goalCount` tell how far each has come.
 */
#include "modes/pvp/race/PvpGameLayer.h"

#include <numeric>

#include "data/records/Car.h"
#include "data/records/PvpUser.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "game/race/BezierFollow.h"
#include "game/race/CarObject.h"
#include "game/race/LineSkills.h"
#include "game/race/RaceScene.h"
#include "game/race/TrackObject.h"
#include "game/race/TrafficLightsUI.h"
#include "modes/deck/Deck.h"
#include "modes/pvp/PvpManager.h"
#include "modes/pvp/PvpRequests.h"
#include "modes/pvp/lobby/PvpStartPopup.h"
#include "modes/pvp/race/PvpGameUI.h"
#include "modes/pvp/race/PvpLapEffectManager.h"
#include "modes/pvp/result/PvpResultFailPopup.h"
#include "modes/pvp/result/PvpResultWinPopup.h"
#include "modes/relay/FlagUI.h"
#include "modes/relay/Relay.h"
#include "player/online/MessageManager.h"
#include "player/user/TQUser.h"
#include "player/util/Effects.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/motion/TweenAnimations.h"

namespace torqlet {
namespace {

// The tracks of a match have the ids 7, 8 and 9.
constexpr int kFirstTrackId = 7, kTrackCount = 3;
constexpr int kLastLeg = kDeckSize - 1;
/// Lets the client's own alert of a failed transfer pass first.
constexpr float kLostResultAlertDelay = 0.1f;

PvpGameUI& Hud() {
  return *PvpGameUI::Find();
}

// Counts the laps of all legs up to and including this one. If the legs had 2, 3 and 4 laps, leg 1
// would end after 5.
int LapsToEndOf(int leg) {
  return std::accumulate(Config::PVP_GOALS.begin(), Config::PVP_GOALS.begin() + leg + 1, 0);
}

}  // namespace

TQ_BIND(PvpGameLayer, m_trafficLightsUI, m_startAnimations, m_trackLightObject, m_waitTrackObject, m_carParent,
        m_flagUI, m_pvpLapEffectManager, m_trackObjects, m_carTemplateObject);

void PvpGameLayer::HandleStart() {
  TQUser::Instance().Scene = Scene::Pvp;
  SoundManager::instance().PlayBgm(SoundManager::bgmSoundName::bgm_vs);
  InitTracks();
  showPvpStartPopup();
  showPvpRankingRewardPopup();
}

void PvpGameLayer::Step(float seconds) {
  // Besides stopping the clock, this keeps LapsDriven from asking for a driving car before there
  // is one.
  if (!m_isPlay) return;
  m_elapsedTime += seconds;
  Hud().SetPlayTime(m_elapsedTime);
  Hud().SetLapsDriven(LapsDriven(m_my), LapsDriven(m_enemy));
}

void PvpGameLayer::InitTracks() {
  for (const auto& track : m_trackObjects) track->Init();
}

TrackObject* PvpGameLayer::GetTrackObject(int id) const {
  return FindTrackObject(m_trackObjects, id);
}

bool PvpGameLayer::EnterTrack(int id) {
  m_waitTrackObject->SetActive(false);
  if (m_selectTrackObject) m_selectTrackObject->Hide();
  m_selectTrackObject = GetTrackObject(id);
  // With an unknown id the old track is already hidden and none is selected.
  if (!m_selectTrackObject) return false;
  m_selectTrackObject->Show();
  return true;
}

TrackObject* PvpGameLayer::SelectTrackObject() const {
  return m_selectTrackObject.Get();
}

const SpriteInfo* PvpGameLayer::GetCarSprite(std::string_view name) const {
  return FindCarSprite(name);
}

void PvpGameLayer::showPvpStartPopup() {
  // A start popup that still exists is kept, so its OnStart is not set twice.
  if (m_pvpStartPopup) return;
  Hud().Hide();
  Hud().ClearPlayerTime();
  m_flagUI->Hide();
  m_waitTrackObject->SetActive(true);
  m_pvpStartPopup = PopupUI::ShowPopup(PopupType::PvpStartPopup);
  m_pvpStartPopup->Get<PvpStartPopup>()->OnStart =
      Guard([this](const CarDeck& deck, PvpUser& opponent) { StartMatch(deck, opponent); });
}

void PvpGameLayer::showPvpRankingRewardPopup() {
  // The mailbox was read before the scene was entered, so the message is there already if there is
  // one.
  if (m_pvpRankingRewardPopup || !MessageManager::Instance().PvpRewardMessage()) return;
  m_pvpRankingRewardPopup = PopupUI::ShowPopup(PopupType::PvpRankingRewardPopup);
  // The server has started the new week, from where it chose.
  m_pvpRankingRewardPopup->onDestoryCallback = [] { TQUtil::GetUserInfo({}); };
}

void PvpGameLayer::StartMatch(const CarDeck& deck, PvpUser& opponent) {
  // Must come before the cars are parked, because their place is read from the selected track. The
  // decks are needed by then too.
  EnterTrack(Random::Range(kFirstTrackId, kFirstTrackId + kTrackCount));
  m_my.deck = deck;
  m_enemy.deck = opponent.GetDeck();
  const auto teamBuff = TQUtil::CreateTeamBuf(deck, true);
  ShareTeamBuff(deck, teamBuff);

  Hud().SetMyLap(0);
  Hud().SetEnemyLap(0);
  Hud().SetLapsDriven(0, 0);
  Hud().Show();
  showStartLineCar(m_my);
  showStartLineCar(m_enemy);
  Hud().SetMyDeck(m_my.deck, teamBuff);
  Hud().SetEnemyDeck(m_enemy.deck, opponent.TeamBuff, opponent);
  Hud().ShowMatchAnimation(Guard([this] { StartLights(); }));
}

void PvpGameLayer::StartLights() {
  m_trackLightObject->SetActive(false);
  Hud().ShowPlayerStatsUI();
  PlayEffect("get_ready_voice");
  PlayStartSequence(*m_trafficLightsUI, *m_startAnimations, Guard([this] {
    PlayEffect("audience");
    startGame();
  }));
}

void PvpGameLayer::startGame() {
  m_isPlay = true;
  playNextCar(m_my);
  playNextCar(m_enemy);
}

// After Reset `pivot` is -1 and no car has that key, so this may be called only once playNextCar
// has run for the side.
CarObject& PvpGameLayer::Side::Driving() const {
  return *carObjects.at(pivot);
}

int PvpGameLayer::GoalRoute(const Side& side) const {
  return m_selectTrackObject->GetFinishLineRouteNumber(side.lineIndex);
}

float PvpGameLayer::LapsDriven(const Side& side) const {
  // With 3 laps finished and half of the next one driven, this gives 3.5.
  return static_cast<float>(side.goalCount) + ShareOfLap(side.Driving(), *m_selectTrackObject, GoalRoute(side));
}

void PvpGameLayer::showStartLineCar(Side& side) {
  Log::Debug("showStartLineCar my:{0} enemy:{1}", m_my.pivot, m_enemy.pivot);
  // The car of the next leg, while `pivot` still names the one that drives. Before the match -1
  // gives leg 0.
  const int leg = side.pivot + 1;
  Ref<CarObject>& object = side.carObjects[leg];
  // A leg's car is created once and used again in later matches, since Reset hides it and does not
  // destroy it.
  if (!object) object = createCarObject(side);
  ParkRelayCar(*object, *m_selectTrackObject, side.deck.at(leg), GoalRoute(side));
}

CarObject& PvpGameLayer::createCarObject(Side& side) {
  CarObject& object = m_carTemplateObject.Instantiate<CarObject>(*m_carParent);
  // The reference to the side stays good because both sides are members of the layer.
  object.OnGoalinCallback = [this, &side](int lapsOfLeg) { OnGoalIn(side, lapsOfLeg); };
  return object;
}

void PvpGameLayer::playNextCar(Side& side) {
  // Moves on first, so that Driving below is already the new car. showStartLineCar must have
  // created and parked it before.
  const int leg = ++side.pivot;
  const auto onChangeRoute = [this, &side](int route) { OnChangeRoute(side, route); };
  side.Driving().PlayBezierFollow(*m_selectTrackObject, Config::PVP_GOALS.at(leg), onChangeRoute, GoalRoute(side), 0);
  if (side.IsMine()) {
    TQUtil::ShowTrackEffect(TrackEffectType::TimeAttackMyCar, side.Driving());
    Hud().SetMySelectCar(leg);
  } else {
    Hud().SetEnemySelectCar(leg);
  }
}

void PvpGameLayer::OnGoalIn(Side& side, int lapsOfLeg) {
  checkRank();
  CarObject& car = side.Driving();
  CrossStartLine(car, car.Object().WorldPosition());

  const int total = ++side.goalCount;
  side.IsMine() ? Hud().SetMyLap(total) : Hud().SetEnemyLap(total);
  checkLapEffect(total);
  // Tested before the handover, so the finishing lap ends the match instead of calling for another
  // car. On the last leg there is none to hand over to.
  if (total >= Config::CONST_MAX_PVP_TOTAL_GOAL) {
    endGame(side.IsMine());
  } else if (side.pivot < kLastLeg && lapsOfLeg == Config::PVP_GOALS.at(side.pivot)) {
    HandOver(car, [&] { playNextCar(side); });
  }
}

void PvpGameLayer::OnChangeRoute(Side& side, int route) {
  if (side.IsMine()) checkRank();
  // The lap being driven is not yet in `goalCount`, hence the 1. If the first two legs had 2 and 3
  // laps, the second car would be on its last lap with 4 finished, as 4 + 1 is 5.
  const bool isLastLapOfLeg = side.goalCount + 1 == LapsToEndOf(side.pivot);
  if (!isLastLapOfLeg || !IsApproachToGoal(*m_selectTrackObject, route, GoalRoute(side))) return;
  // The next car has to stand at the line before OnGoalIn hands over to it. On the last leg the
  // flag is prepared instead.
  side.pivot < kLastLeg ? showStartLineCar(side) : BeginFinalApproach(*m_flagUI);
}

void PvpGameLayer::checkRank() {
  // Pairs compare the leg first and the mileage only within the same leg, so a car that has just
  // taken over leads one still on the leg before. On a tie the opponent is shown in front.
  const auto progress = [](const Side& side) { return std::pair(side.pivot, side.Driving().BezierFollow().Mileage()); };
  Hud().SetWinner(progress(m_my) > progress(m_enemy));
}

void PvpGameLayer::checkLapEffect(int total) {
  // The field holds the next lap to announce. If it is 3, the side that finishes lap 3 first plays
  // the effect and moves it to 4; the other side's third lap then passes without one. The
  // finishing lap has none.
  if (total != m_lapEffectNum || total >= Config::CONST_MAX_PVP_TOTAL_GOAL) return;
  ++m_lapEffectNum;
  m_pvpLapEffectManager->Play(total);
}

void PvpGameLayer::endGame(bool win) {
  m_isPlay = false;
  // Mileage leaves out what a dash skipped, so it need not have shown the winner in front.
  Hud().SetWinner(win);
  // Step no longer does this once `m_isPlay` is false, so the final distances are set here.
  Hud().SetLapsDriven(LapsDriven(m_my), LapsDriven(m_enemy));
  m_flagUI->Play();
  m_trackLightObject->SetActive(true);
  for (const Side* side : {&m_my, &m_enemy}) {
    // Takes in the cars of earlier legs too, not just the two that drive.
    for (const auto& [leg, object] : side->carObjects) object->StopBezierFollow();
  }
  StartRoutine(ShowSuccessPopup(kResultDelaySeconds, win));
}

Routine PvpGameLayer::ShowSuccessPopup(float delay, bool win) {
  co_await Seconds{delay};
  // The held score is read before the request goes out, as the answer replaces it.
  TQUtil::SetPvpResult(
      win, PvpManager::PVP_SCORE(),
      [layer = Ref(*this), win](std::optional<TQUtil::PvpOutcome> outcome, const TQUtil::PvpUncounted& uncounted) {
        // Done even if the layer has gone meanwhile, because touch input belongs to the whole
        // game.
        Input::Instance().SetTouchEnabled(true);
        if (layer) {
          outcome ? layer->ShowResult(win, outcome->winningStreak, outcome->scoreBefore)
                  : layer->AbandonResult(uncounted);
        }
      });
}

void PvpGameLayer::ShowResult(bool win, int winningStreak, int scoreBefore) {
  // Already the score after the match, since SetPvpResult stores it before it calls back.
  const int score = PvpManager::PVP_SCORE();
  std::shared_ptr<PvpResultPopupData> data;
  if (win) {
    data = std::make_shared<PvpResultWinPopupData>(m_elapsedTime, scoreBefore, score, winningStreak);
  } else {
    data = std::make_shared<PvpResultFailPopupData>(scoreBefore, score);
  }
  // The decks are still full here, as Reset clears them only after the popup. The start popup lets
  // no match begin unless both have a car for the last leg.
  data->myCar = m_my.deck.at(kLastLeg)->Data;
  data->enemyCar = m_enemy.deck.at(kLastLeg)->Data;
  m_flagUI->Hide();
  PopupUI::ShowPopup(win ? PopupType::PvpResultWinPopup : PopupType::PvpResultFailPopup, data,
                     Guard([this] { BackToStart(); }));
}

void PvpGameLayer::AbandonResult(const std::string& uncounted) {
  BackToStart();
  Invoke("WarnOfLostResult", kLostResultAlertDelay, [uncounted] { AlertManager::Show(AlertType::Warning, uncounted); });
}

void PvpGameLayer::BackToStart() {
  Reset();
  showPvpStartPopup();
}

void PvpGameLayer::Reset() {
  m_waitTrackObject->SetActive(true);
  if (m_selectTrackObject) m_selectTrackObject->Hide();
  m_selectTrackObject = nullptr;
  for (Side* side : {&m_my, &m_enemy}) {
    for (const auto& [leg, object] : side->carObjects) object->Hide();
    side->deck.clear();
    // Makes showStartLineCar begin with leg 0 again.
    side->pivot = -1;
    side->goalCount = 0;
  }
  m_elapsedTime = 0;
  m_lapEffectNum = kFirstBannerLap;
}

}  // namespace torqlet
