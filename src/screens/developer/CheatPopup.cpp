/*
 * Grants money, cars, racers, slots and league results straight through the managers, and can wipe
 * the save. The car buttons end in AddCar, which also presents the new car; AddRareCars puts the
 * racer in front of it, and AddChains turns the first id of a chain into the cars to hand over.
 * The slot buttons refresh the garage once, after the last slot is in.
 */
#include "screens/developer/CheatPopup.h"

#include "app/reminders/NotificationManager.h"
#include "data/records/TimeAttackLeagueStorage.h"
#include "data/records/Wealth.h"
#include "data/tables/CarBoxTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/CasterTable.h"
#include "data/tables/PlayerLevelTable.h"
#include "data/tables/PvpRankingRewardTable.h"
#include "engine/core/Strings.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/TextInput.h"
#include "framework/lang/LangPack.h"
#include "game/effects/CasterManager.h"
#include "game/effects/DecorationManager.h"
#include "modes/pvp/ranking/PvpRankingRewardPopupData.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/CharacterManager.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/user/TQUser.h"
#include "player/util/Backup.h"
#include "player/wiring/MainScreen.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr std::int64_t kGold = 99'999'999, kDiamonds = 9'999'999, kGems = 1'000'000, kBadges = 10'000'000;
constexpr int kDoubleGoldSeconds = 30;
constexpr int kExpAtLastLevel = 1'000'000;
constexpr int kHighestRacerLevel = 999;
// Team ids run from 1 up to this number; slots of the normal garage are requested with team 0.
constexpr int kTeams = 5;
constexpr int kExtraSlots = 14;
constexpr int kRareBoxID = 2, kLastNormalCarID = 10, kNoveltyCarID = 1000, kLimousineID = 61;
/// In the first ten chains, the ids of two successive stages lie this far apart.
constexpr int kStageStride = 10;
constexpr int kReminderSeconds = 10;
constexpr int kFloors = 16, kBestGrade = 3;

void AddCar(int id) {
  // Without a car from the manager there is nothing to present, and the tap ends silently.
  if (const auto car = CarManager::Instance().AddCar(id, -1, true)) MainScreen::Instance().ShowNewCar(car);
}

/// The racer joins even when the car has to wait in the overflow storage.
void AddRareCars(std::initializer_list<int> ids) {
  for (const int id : ids) {
    // An id that is missing from the table brings no racer, but is still passed on to AddCar.
    if (const auto row = CarTable::GetData(id)) CharacterManager::Instance().AddCharacter(row->CharacterID);
    AddCar(id);
  }
}

/// Just the cars that merge up to the last stage of each chain.
void AddChains(std::initializer_list<int> firstIDs) {
  // For 11 this adds 11, 11, 21, 31 and 41. The two 11s merge into a second 21, the two 21s into a
  // second 31, and so on until two 41s give 51. The first id must therefore belong to a chain with
  // a stride of ten.
  for (const int id : firstIDs) AddRareCars({id, id, id + kStageStride, id + 2 * kStageStride, id + 3 * kStageStride});
}

void AddSlots(GarageType type, int teamID) {
  for (int i = 0; i < kExtraSlots; ++i) TQUser::Instance().AddGarageSlot(type, teamID, true);
}

}  // namespace

TQ_BIND(CheatPopup, m_input, onClickAddGold, onClickAddCash, onClickGem, onClickAddTeamBadge, onClickDoubleGoldBuff,
        onClickLevelUP, onClickCharacterLevel, onClickReset, onClickRareBox, onClickAdd10StepCar, onClickDinosaur,
        onClickWeggis, onClickAddRare, onClickAddRareCar1, onClickAddRareCar2, onClickAddRareCar3,
        onClickUnlockGarageSlotNormal, onClickUnlockGarageSlotRare, ShowDrone, onClickCaster, onClickPush,
        onClickAllClearTimeAttack, onClickPvpRankingReward, onClickPvpRankingReward2, onClickPvpRankingReward3,
        onClickPvpRankingReward4, onClickPvpRankingReward5);

void CheatPopup::onClickAddGold() {
  Wealth::Instance().AddGold(kGold);
}

void CheatPopup::onClickAddCash() {
  Wealth::Instance().AddDiamond(kDiamonds);
}

void CheatPopup::onClickGem() {
  Wealth::Instance().AddGem(kGems);
}

void CheatPopup::onClickAddTeamBadge() {
  for (int team = 1; team <= kTeams; ++team) Wealth::Instance().AddTeamBadge(team, kBadges);
}

void CheatPopup::onClickDoubleGoldBuff() {
  TQUser::Instance().AddDoubleGoldBuffTime(kDoubleGoldSeconds);
}

void CheatPopup::onClickLevelUP() {
  const auto next = TQUser::Instance().PlayerLevelData();
  // Grants the row's whole Exp without subtracting what the player has gathered already; the fixed
  // amount stands in when there is no row.
  TQUser::Instance().AddExp(next ? next->Exp : kExpAtLastLevel);
}

void CheatPopup::onClickCharacterLevel() {
  // An empty field is ignored without a message, unlike a wrong entry.
  if (m_input->Text().empty()) return;
  const std::optional<int> level = ParseNumber<int>(m_input->Text());
  // Both ends count: 0 and 999 are accepted, while 1000, -1 or text that is not a number shows
  // "Fail" and changes no racer.
  const bool isValid = level && *level >= 0 && *level <= kHighestRacerLevel;
  if (isValid) CharacterManager::Instance().SetCharacterLevels(*level);
  AlertManager::Show(AlertType::Normal, isValid ? "Complete" : "Fail");
}

void CheatPopup::onClickReset() {
  TQUtil::WipeSavedGame();
  // The language and the sound switches went with the rest.
  LangPack::LoadLocalTable(LangPack::kTableName);
  SoundManager::instance().ChangeVolum();
  // Comes last, so that the scene starts over with the language and the volume already reset.
  Stage::Instance().LoadScene("Game");
}

void CheatPopup::onClickRareBox() {
  // The box is added with GarageType::Normal, whatever its name suggests.
  CarBoxManager::Instance().AddCarBox(CarBoxTable::GetData(kRareBoxID), GarageType::Normal, -1);
}

void CheatPopup::onClickAdd10StepCar() {
  AddCar(kLastNormalCarID);
}

void CheatPopup::onClickDinosaur() {
  AddCar(kNoveltyCarID);
}

void CheatPopup::onClickWeggis() {
  // Goes to AddCar directly, so the racer is not added here, whereas onClickAddRare adds one for
  // the same id.
  AddCar(kLimousineID);
}

void CheatPopup::onClickAddRare() {
  AddRareCars({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 61, 66, 71, 76, 81});
}

void CheatPopup::onClickAddRareCar1() {
  AddChains({11, 12, 13, 14, 15});
}

void CheatPopup::onClickAddRareCar2() {
  AddChains({16, 17, 18, 19, 20});
}

void CheatPopup::onClickAddRareCar3() {
  // The ids of these two chains lie one apart, not ten, so AddChains does not fit. The pattern is
  // the same: the first car twice, then one of each following stage up to the fourth.
  AddRareCars({76, 76, 77, 78, 79, 81, 81, 82, 83, 84});
}

void CheatPopup::onClickUnlockGarageSlotNormal() {
  AddSlots(GarageType::Normal, 0);
  MainScreen::Instance().RefreshGarage();
}

void CheatPopup::onClickUnlockGarageSlotRare() {
  // Slots belong to a team here, so this asks for 14 in each of five teams, 70 in all.
  for (int team = 1; team <= kTeams; ++team) AddSlots(GarageType::Rare, team);
  MainScreen::Instance().RefreshGarage();
}

void CheatPopup::ShowDrone() {
  // Find may give null, and the button then does nothing; onClickCaster works the same way.
  if (auto* decorations = DecorationManager::Find()) decorations->PlayDrone();
}

void CheatPopup::onClickCaster() {
  if (auto* commentator = CasterManager::Find()) commentator->Show(CasterTable::GetData(1));
}

void CheatPopup::onClickPush() {
  NotificationManager::Instance().SetNotification("", "title", "body", kReminderSeconds);
}

void CheatPopup::onClickAllClearTimeAttack() {
  TimeAttackLeagueManager& league = TimeAttackLeagueManager::Instance();
  for (int floor = 1; floor <= kFloors; ++floor) {
    // Finish gets only the floor's number, so the floor's record is added first, still in
    // progress, and then closed with the grade.
    league.Add(std::make_shared<TimeAttackLeagueStorage>(floor, CommonMissionStatus::Progress, std::vector{1, 2, 3}));
    league.Finish(floor, kBestGrade, CommonMissionStatus::Complete);
  }
}

void CheatPopup::ShowRankingReward(int rowID) {
  ShowPopup(PopupType::PvpRankingRewardPopup,
            std::make_shared<PvpRankingRewardPopupData>(PvpRankingRewardTable::GetData(rowID)));
}

}  // namespace torqlet
