/*
 * Implements GameDriver's two shortcuts past the login and opening scenes. Both log in through the
 * game's own network layer and then load the main scene. The mid-game one writes its progress in
 * between, through the store and the player managers, so that the scene finds it when it loads.
 */
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "data/tables/TeamTable.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "framework/PrefsManager.h"
#include "net/TQWWW.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "tools/drive/game/GameDriver.h"

namespace torqlet {
namespace {

constexpr int kNoticeShowings = 3;

// Makes the asynchronous Send look synchronous: the game is stepped until the callback has filled
// agreed. Empty means still waiting, and false covers both a failed request and a reply without
// success.
void Ask(GameDriver& game, std::string_view path, JSONObject parameters) {
  std::optional<bool> agreed;
  TQWWW::instance().Send(path, std::move(parameters),
                         [&](bool ok, const JSONObject& reply) { agreed = ok && reply.GetBoolean("success"); });
  game.WaitUntil([&] { return agreed.has_value(); });
  if (!*agreed) throw DriveError(fmt::format("the server refused {}", path));
}

void LogIn(GameDriver& game, std::string_view nickname) {
  LangPack::LoadLocalTable(LangPack::kTableName);
  Ask(game, Config::URL_GUEST_LOGIN, {{"udid", PrefsManager::GetUniqueID()}, {"devicePlatform", "android"}});
  Ask(game, Config::URL_GET_NICKNAME, {});
  // A player who already has a nickname keeps it, and the argument is then ignored.
  if (TQUser::Instance().Nickname().empty()) Ask(game, Config::URL_SET_NICKNAME, {{"nickName", std::string(nickname)}});
}

void OpenMainScene(GameDriver& game) {
  Preferences& store = Preferences::Instance();
  // These marks and the showing count have to be in the store before the scene loads, or its
  // opening would treat the player as new.
  for (const auto seen : {Config::SAVE_INTRO_COMPLETE_KEY, Config::SAVE_TERMS_KEY, Config::SAVE_FIRST_ENTER_GAME_KEY}) {
    store.SetInt(seen, 1);
  }
  store.SetInt(Config::DATA_SAVE_LOAD_INFO_POPUP_COUNT, kNoticeShowings);
  TQUser::Instance().SetAccessDateTime();
  TQUser::Instance().isEnterGame = true;
  Stage::Instance().LoadScene("Game");
  game.Step();
  // The first step lets the scene come up with its popups, and the second lets their closing take
  // effect.
  PopupUI::HideAllPopup();
  game.Step();
}

/// Plays on through the rules alone, which save everything for the main scene to load.
void GrantProgress() {
  constexpr int kLevel = 12, kExtraSlots = 4, kFreeTrackSlots = 4;
  constexpr std::int64_t kGold = 128450, kDiamonds = 1260, kGems = 350, kBadges = 480;
  constexpr int kRacingCars[] = {8, 31, 12};
  constexpr int kWaitingCars[] = {1, 3, 3, 5, 24, 15, 17, 29, 20, 62, 71};

  // Written before LoadDatas, so that the user loads this level and not the one from before.
  Preferences::Instance().SetInt(Config::SAVE_PLAYER_LEVEL_KEY, kLevel);
  Preferences::Instance().SetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY, 1);
  TQUser::LoadStaticDatas();
  TQUser& user = TQUser::Instance();
  user.LoadDatas();

  Wealth& wallet = Wealth::Instance();
  // Tops the balance up to a fixed sum: with 1000 gold held, 127450 is added and 128450 results.
  // The other currencies are added to what is there.
  wallet.AddGold(kGold - wallet.Gold());
  wallet.AddDiamond(kDiamonds);
  wallet.AddGem(kGems);
  for (const auto& team : TeamTable::Datas()) wallet.AddTeamBadge(team->id, kBadges);
  for (int i = 0; i < kExtraSlots; ++i) user.AddGarageSlot(GarageType::Normal, 0, true);
  for (int i = 0; i < kFreeTrackSlots; ++i) TrackManager::Instance().AddTrackSlot(1, true);

  CarManager& cars = CarManager::Instance();
  // The racers come before the waiting cars, while slots are free, because AddCar's result is used
  // at once. They are recorded in storage by their key, for the scene to put on the track.
  for (const int id : kRacingCars) StorageManager::Instance().AddPlayCar(cars.AddCar(id, -1, false)->UniqueKey);
  for (const int id : kWaitingCars) cars.AddCar(id, -1, false);
}

}  // namespace

void GameDriver::SkipToGarage(std::string_view nickname) {
  LogIn(*this, nickname);
  OpenMainScene(*this);
}

void GameDriver::SkipToMidGame(std::string_view nickname) {
  LogIn(*this, nickname);
  GrantProgress();
  PopupUI::HideAllPopup();
  OpenMainScene(*this);
}

}  // namespace torqlet
