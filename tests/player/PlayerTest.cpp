/*
 * Sets up a new player for the tests and turns the game in memory into one text. State joins
 * garage, user and progress, so comparing it before and after Reload shows what a save has lost.
 * The server is a local handler that records requests, and its replies reach the game only as
 * frames are stepped.
 */
#include "tests/player/PlayerTest.h"

#include <fmt/format.h>

#include "data/records/StorageData.h"
#include "data/tables/QuestTable.h"
#include "data/tables/ShopTable.h"
#include "data/tables/TeamTable.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Stage.h"
#include "framework/GameCipher.h"
#include "framework/formats/Envelope.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/AttendanceManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/util/Rewards.h"
#include "ui/UIManager.h"
#include "ui/UiEvents.h"

namespace torqlet {
namespace {

template <class Records>
JsonList Saved(const Records& records) {
  JsonList list;
  for (const auto& record : records) list.emplace_back(record->getSaveData());
  return list;
}

/// With what each car is bound to, which its saved form does not show.
JsonList GarageState() {
  JsonList state{Saved(CarBoxManager::Instance().CarBoxs()), Saved(StorageManager::Instance().StorageDatas()),
                 Saved(CharacterManager::Instance().Characters()), StorageManager::Instance().PlayCarKeys()};
  for (const auto& car : CarManager::Instance().Cars()) {
    // Compares pointers: the car must be bound to the very buff that the manager holds now, not to
    // an equal one from before a load.
    const bool hasTeamBuff = car->TeamBuff() == TeamBuffManager::Instance().GetTeamBuff(car->Data->TeamID);
    state.emplace_back(car->getSaveData(true).Set("Speed", car->Speed()).Set("HasTeamBuff", hasTeamBuff));
  }
  return state;
}

JsonList UserState() {
  const auto& user = TQUser::Instance();
  const auto& wallet = Wealth::Instance();
  JsonList state{user.Level(),     user.Exp(),   user.GarageNormalSlotCount(), user.SpeedUpEndTime(), wallet.Gold(),
                 wallet.Diamond(), wallet.Gem(), user.DoubleGoldBuffEndTime()};
  for (const auto& team : TeamTable::Datas()) {
    state.emplace_back(JsonList{user.GetGarageSlotCount(GarageType::Rare, team->id), wallet.GetTeamBadge(team->id),
                                TeamBuffManager::Instance().GetTeamBuff(team->id)->getSaveData()});
  }
  return state;
}

JsonList ProgressState() {
  const auto& quests = QuestManager::Instance();
  // 0 stands for having no current quest.
  JsonList state{quests.CurrentQuestData() ? quests.CurrentQuestData()->id : 0,
                 quests.CurrentValue(),
                 Saved(AchievementManager::Instance().Datas()),
                 Saved(RecordManager::Instance().CollectCars()),
                 RecordManager::Instance().Get(RecordType::GainRareCar),
                 RecordManager::Instance().Get(RecordType::WatchAD),
                 AttendanceManager::Instance().Index(),
                 AttendanceManager::Instance().LastTime(),
                 AdvertisementStorageManager::Instance().GetDateTime(1),
                 Saved(TrackManager::Instance().Tracks()),
                 BuffManager::Instance().GetJsonSaveData()};
  for (const auto& entry : ShopTable::Datas()) state.emplace_back(ShopStorageManager::Instance().Valid(entry));
  return state;
}

}  // namespace

PlayerTest::PlayerTest() {
  // Connected before the game loads, so popups requested during the load are recorded too.
  UiEvents::Instance().PopupRequested.Connect(m_listening, [this](const PopupInfo& info) { popups.push_back(info); });
  user.Scene = Scene::Game;
  user.LoadDatas();
}

void PlayerTest::Reload() {
  const Preferences::Values saved = store.All();
  // Keys may still be frozen after a restored backup; they must be released before the store can
  // be emptied and refilled.
  store.ThawKeys();
  store.DeleteAll();
  // Loading from an empty store puts first-run values over whatever is in memory. That load saves
  // values of its own, such as the starter car, so the store is emptied again before the saved
  // keys return.
  user.LoadDatas();
  store.DeleteAll();
  for (const auto& [key, value] : saved) store.Set(key, value);
  user.LoadDatas();
}

std::string PlayerTest::State() {
  return JSONObject{{"Garage", GarageState()}, {"User", UserState()}, {"Progress", ProgressState()}}.ToString();
}

std::shared_ptr<Car> PlayerTest::Win(int carID) {
  const auto count = cars.Cars().size();
  TQUtil::ReceiveReward(RewardType::Car, carID, 1);
  // Won cars join the end of the list. An unchanged count means that the car went to storage, or
  // that the ID gave none.
  return cars.Cars().size() > count ? cars.Cars().back() : nullptr;
}

// Wins copies until the car's own page has no free slot, so the number won depends on what already
// stands there.
void PlayerTest::FillPage(int carID) {
  const auto row = CarTable::GetData(carID);
  while (cars.GetEmptySlot(row->Type, row->TeamID) >= 0) Win(carID);
}

void PlayerTest::EnablePopups() {
  // Held by the fixture, so that the template files outlast this call.
  m_templates.emplace();
  for (const Enumerator& type : Enumerators<PopupType>()) {
    WriteFileAtomically(*m_templates / fmt::format("templates/TQ/Popup/{}.xml", type.name),
                        "<object component='PopupUI'/>");
  }
  Assets::Instance().AddOverride(m_templates->Path());
  Stage::Instance().Root().CreateChild().Add<UIManager>();
  Step();
}

std::vector<PopupType> PlayerTest::Requested() const {
  std::vector<PopupType> types;
  for (const PopupInfo& popup : popups) types.push_back(popup.popupType);
  return types;
}

void PlayerTest::Step() {
  Stage::Instance().Step();
}

void PlayerTest::ServerReplies(std::string reply) {
  // Replaces the earlier handler, while `requests` keeps growing across replies. The parameters
  // are unsealed with the game's cipher before they are noted, so tests compare plain values. The
  // reply is copied for each answer and can serve many requests.
  Web::Instance().localHandler = [this, reply = std::move(reply)](const HttpRequest& request) {
    requests.emplace_back(request.url, JSONObject(Envelope::Open(GameCipher(), request.body.value()).value()));
    HttpResponse response;
    response.body = reply;
    return response;
  };
}

void PlayerTest::AwaitServer() {
  // A fixed three frames rather than a wait for a condition: a reply that needed more would look
  // to the tests like a callback that never came.
  for (int i = 0; i < 3; ++i) Step();
}

}  // namespace torqlet
