/*
 * Puts cars on and off the track of the main scene and recomputes what depends on them. PlayCar
 * and OutCar change the car object and m_playCarCount first, then refresh the slot gauge, the team
 * buffs and the gold per second. EnterTrack empties the track and sends the saved keys through the
 * same PlayCar. Slot numbers come from the track selected in TrackManager, while positions and
 * earnings come from m_selectTrackObject, so both have to stand for the same track.
 */
#include "game/GameLayer.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/store/BillingManager.h"
#include "data/records/Car.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "game/OpeningPopups.h"
#include "game/effects/TeamBuffEffectManager.h"
#include "game/hud/GameUI.h"
#include "game/race/CarObject.h"
#include "game/race/RaceScene.h"
#include "game/race/TrackObject.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"
#include "player/online/GiftClaims.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/user/TQUser.h"
#include "player/util/Effects.h"
#include "player/util/Popups.h"
#include "player/wiring/StandbyModeManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr std::string_view kDropLoop = "DropCarBox";
constexpr int kRacersForTeamBuff = 2;

bool IsRare(const Car& car) {
  return car.Data->Type == GarageType::Rare;
}

}  // namespace

TQ_BIND(GameLayer, m_trackObjects, m_carTemplateObject, m_carParent, m_goldPerSecPlate, RefreshDropCarBox,
        ChangeTrackSlot);

void GameLayer::HandleStart() {
  TQUser::Instance().Scene = Scene::Game;
  SoundManager::instance().PlayBgm(SoundManager::bgmSoundName::bgm_ingame);
  MainScreen::Attach(m_screen, *this);
  TQUser::LoadStaticDatas();
  TQUser::Instance().LoadDatas();
  // What was claimed without hearing the answer, as in a run that was killed.
  GiftClaims::Instance().ResendAll();

  // The track objects are set up before EnterTrack shows one of them. Without a selected track no
  // car can be racing, and the gold per second is published as 0.
  InitTracks();
  if (const auto& track = TrackManager::Instance().selectTrack()) {
    EnterTrack(track->Data->id);
  } else {
    UpdateTrackGoldPerSec();
  }
  updateTrackSlotCount();
  RestartDropLoop();

  ShowOpeningPopups(*this);
  TQUtil::ShowTimeAttackOpenPopup();
  TQUtil::ShowPvpOpenPopup();
  BillingManager::Instance()->init();
  StandbyModeManager::Instance().Action();
}

void GameLayer::RestartDropLoop() {
  constexpr float kInterval = Config::DROP_CAR_BOX_NORMAL_TIME_SEC;
  // Cancelled by name and scheduled anew, so the next check comes a full interval from now instead
  // of on the old beat.
  CancelInvoke(kDropLoop);
  InvokeRepeating(kDropLoop, kInterval, kInterval, [] { CarBoxManager::Instance().CheckDropCarbox(); });
}

void GameLayer::RefreshDropCarBox() {
  CarBoxManager::Instance().CheckDropCarbox();
  RestartDropLoop();
  m_screen.RefreshSavedReward();
}

void GameLayer::InitTracks() {
  for (const auto& track : m_trackObjects) track->Init();
}

TrackObject* GameLayer::SelectTrackObject() const {
  return m_selectTrackObject;
}

TrackObject* GameLayer::GetTrackObject(int id) const {
  return FindTrackObject(m_trackObjects, id);
}

const SpriteInfo* GameLayer::GetCarSprite(std::string_view name) {
  return FindCarSprite(name);
}

// The selection in TrackManager must already match `id`, since this method does not change it and
// PlayCar takes the slot limit from there. The old cars go before the track object is replaced,
// and the new object is in place before PlaySavedCars, because PlayCar refuses cars without one.
bool GameLayer::EnterTrack(int id) {
  if (m_selectTrackObject) {
    if (m_selectTrackObject->ID == id) return false;
    m_selectTrackObject->Hide();
  }
  ClearTrack();
  m_selectTrackObject = GetTrackObject(id);
  if (m_selectTrackObject) {
    m_selectTrackObject->Show();
    // A track that gives no label position leaves the plate where it was.
    if (const auto spot = m_selectTrackObject->LabelPosition()) m_goldPerSecPlate->SetWorldPosition(*spot);
  }
  updateTrackSlotCount();
  UpdateTrackGoldPerSec();
  PlaySavedCars();
  return true;
}

// The hidden objects stay in m_carObjects, the list that PlayCar hands to TakeCarObject. Both
// counts go back to zero because PlaySavedCars counts the cars again through PlayCar.
void GameLayer::ClearTrack() {
  for (const auto& object : m_carObjects) object->Hide();
  m_playCarCount = PlayRareCarCount = 0;
  CarManager::Instance().ClearCars();
}

// Slots are given by place in the saved list, and a key whose car is gone still uses up its place.
// With 3 slots and keys 7, 9, 4, 8, the last has index 3 and is dropped; if 9 has no car it is
// dropped too, but 8 does not move up. A car that PlayCar refuses keeps its key and does not get
// the Play status.
void GameLayer::PlaySavedCars() {
  const auto& track = TrackManager::Instance().selectTrack();
  if (!track) return;
  std::vector<int> dropped;
  for (int index = 0; const int key : StorageManager::Instance().PlayCarKeys()) {
    const auto car = index++ < track->TotalTrackSlotCount() ? CarManager::Instance().GetCarWithKey(key) : nullptr;
    if (!car) {
      dropped.push_back(key);
    } else if (PlayCar(car, false)) {
      car->SetStatus(CarStatus::Play);
    }
  }
  // Removed together after the loop, so the saved list is not changed while it is walked. PlayCar
  // with false does not add to it either.
  if (!dropped.empty()) StorageManager::Instance().RemovePlayCar(dropped);
  m_screen.RefreshGarage();
}

// The checks come before the first change, so a refusal leaves no trace. `isSave` covers the quest
// and achievement counts, the saved key and the buff announcement; the effect, the counters and
// the gold are handled for restored cars as well.
bool GameLayer::PlayCar(const std::shared_ptr<Car>& car, bool isSave) {
  const auto& track = TrackManager::Instance().selectTrack();
  if (!track || m_playCarCount >= track->TotalTrackSlotCount() || !car || !m_selectTrackObject) return false;

  TakeCarObject(m_carObjects, m_carTemplateObject, *m_carParent)
      .Play(*m_selectTrackObject, car, GetCarSprite(car->Data->IngameSpriteName), true, 0);
  ++m_playCarCount;
  updateTrackSlotCount();
  // A saved car put back on the track was counted as sent when the player sent it.
  if (isSave) {
    QuestManager::Instance().AddQuestValue(QuestType::TrackStart, 1, car->Data->id);
    AchievementManager::Instance().AddAchievementValue(AchievementType::TrackStart, 1, car->Data->id);
    StorageManager::Instance().AddPlayCar(car->UniqueKey);
  }
  TQUtil::ShowTrackEffect(TrackEffectType::CarStart, m_selectTrackObject->StartPosition());
  AnalyticsManager::LogOnce(Config::FIREBASE_RACE_START, "race_start");
  // SkillEffectManager reads this count to thin out its banners, so OutCar and ClearTrack have to
  // keep it in step.
  if (IsRare(*car)) ++PlayRareCarCount;
  CheckTeamBuff(isSave);
  UpdateTrackGoldPerSec();
  return true;
}

// Objects are matched while in Play status, since hidden ones remain in the list. The object is
// hidden before the buffs and the gold are worked out, as both collect their cars by that status.
// The returned object is already hidden.
CarObject* GameLayer::OutCar(const std::shared_ptr<Car>& car) {
  const auto found = std::ranges::find_if(m_carObjects, [&car](const Ref<CarObject>& object) {
    return object->Status == CommonStatus::Play && object->Car() == car;
  });
  if (found == m_carObjects.end()) return nullptr;

  CarObject* object = *found;
  object->Hide();
  --m_playCarCount;
  updateTrackSlotCount();
  CheckTeamBuff();
  UpdateTrackGoldPerSec();
  if (IsRare(*car)) --PlayRareCarCount;
  StorageManager::Instance().RemovePlayCar(car->UniqueKey);
  return object;
}

std::vector<std::shared_ptr<Car>> GameLayer::RacingCars() const {
  std::vector<std::shared_ptr<Car>> cars;
  for (const auto& object : m_carObjects) {
    if (object->Status == CommonStatus::Play) cars.push_back(object->Car());
  }
  return cars;
}

// Rebuilds the buffs from the racing cars alone. Racers are held in a set while cars are counted:
// two cars of one racer make 2 cars but 1 racer, which is too few for the buff; a third car with a
// teammate makes 2 racers, and the team is processed with a count of 3.
void GameLayer::CheckTeamBuff(bool announce) {
  const auto cars = RacingCars();
  std::set<int> racers;
  std::map<int, int> carsOfTeam;
  for (const auto& car : cars) {
    racers.insert(car->Data->CharacterID);
    ++carsOfTeam[car->Data->TeamID];
  }

  TeamBuffManager& buffs = TeamBuffManager::Instance();
  // Taken before Clear, so the last loop can tell a new buff from one that was active already.
  const auto activeBefore = buffs.GetActiveTeamBuffs();
  buffs.Clear();
  for (const auto& [teamID, count] : carsOfTeam) {
    const auto team = TeamTable::GetData(teamID);
    const auto isRacing = [&racers](int racer) { return racers.contains(racer); };
    if (team && std::ranges::count_if(team->TeamCharacterIDs, isRacing) >= kRacersForTeamBuff) {
      buffs.ProcessingData(teamID, count);
    }
  }
  // Each car learns how many cars of its team race, itself included, whether or not the team has a
  // buff.
  for (const auto& car : cars) car->EqualsTeamCarCount = carsOfTeam[car->Data->TeamID];

  for (const auto& buff : buffs.GetActiveTeamBuffs()) {
    if (!announce || std::ranges::count(activeBefore, buff) > 0) continue;
    if (auto* banners = TeamBuffEffectManager::Find()) banners->Show(buff->ID);
    QuestManager::Instance().AddQuestValue(QuestType::PlayTeamBuff, 1, buff->ID);
  }
  Broadcast("OnChangeBuffUI");
}

// Sums from zero on each call, so it can be repeated freely. The track object is used without a
// null check: PlayCar admits no car without one, and EnterTrack hides the cars before it replaces
// it.
void GameLayer::UpdateTrackGoldPerSec() {
  GoldPerSec = 0;
  for (const auto& car : RacingCars()) GoldPerSec += m_selectTrackObject->GetTrackGoldPerSecWithCar(car.get());
  if (auto* hud = GameUI::Find()) hud->SetTrackGoldPerSec(GoldPerSec);
  TQUser::Instance().SaveHighGoldPerSec(GoldPerSec);
}

void GameLayer::updateTrackSlotCount() {
  const auto& track = TrackManager::Instance().selectTrack();
  if (!m_selectTrackObject || !track) return;
  m_selectTrackObject->SetStartingPointCount(m_playCarCount, track->FreeTrackSlotCount, track->PayTrackSlotCount);
}

}  // namespace torqlet
