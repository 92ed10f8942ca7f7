/*
 * Registers pictures of a player's advancement: merges, levels, the profile, achievements,
 * attendance and quests. The bodies change the game through its own managers, then open a popup or
 * let the game react by itself. The helpers rely on the garage having been reached first, since
 * the managers work on the state it sets up.
 */
#include "data/records/Car.h"
#include "data/tables/PlayerLevelTable.h"
#include "data/tables/QuestTable.h"
#include "player/garage/CarManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/AttendanceManager.h"
#include "player/progress/QuestManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/PopupArguments.h"
#include "tools/gallery/Exhibit.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

// Data must be the type the given popup expects. The car is really added to the garage, and
// seconds picks the moment of the animation: the same merge is shown at 0.2 for its start and at 2
// for its result.
template <class Data>
void ShowMerge(GameDriver& game, PopupType type, int carID, double seconds) {
  game.SkipToGarage();
  game.Open(type, std::make_shared<Data>(CarManager::Instance().AddCar(carID, -1, false)));
  game.Wait(seconds);
}

// Adds the whole goal whatever was counted before, so one call is enough: a goal of 10 with 4 done
// still gets 10 more.
void CompleteQuest() {
  const auto quest = QuestManager::Instance().CurrentQuestData();
  QuestManager::Instance().AddQuestValue(quest->QuestType, quest->Goal, quest->TargetID);
}

void ShowSkippableQuest(GameDriver& game) {
  game.SkipToGarage();
  // Finishes and collects quests until the current one has Pass set, so the quest table must hold
  // such a quest further on. Popups that a reward opens are hidden on each turn, or they would
  // cover the picture.
  while (!QuestManager::Instance().CurrentQuestData()->Pass) {
    CompleteQuest();
    QuestManager::Instance().OnReward();
    PopupUI::HideAllPopup();
  }
  game.Wait(0.5);
}

}  // namespace

TQ_EXHIBIT(ProgressMergeStart) {
  ShowMerge<MergeAnimationPopupData>(game, PopupType::MergeAnimationPopup, 5, 0.2);
}

TQ_EXHIBIT(ProgressMergeResult) {
  ShowMerge<MergeAnimationPopupData>(game, PopupType::MergeAnimationPopup, 5, 2);
}

TQ_EXHIBIT(ProgressRareMerge) {
  ShowMerge<RareMergeAnimationPopupData>(game, PopupType::RareMergeAnimationPopup, 13, 3.1);
}

TQ_EXHIBIT(ProgressLevelUp) {
  game.SkipToGarage();
  // Adds all the experience the present level asks for, which is enough for the next level
  // whatever was gathered already.
  TQUser::Instance().AddExp(TQUser::Instance().PlayerLevelData()->Exp);
  game.Wait(1);
}

TQ_EXHIBIT(ProgressProfile) {
  game.SkipToMidGame();
  TQUser::Instance().SetPlayerCharacterID(1);
  game.Open(PopupType::PlayerInfoPopup);
  game.Wait(0.3);
}

TQ_EXHIBIT(ProgressProfileOfRookie) {
  game.SkipToGarage("WWWWWWWWWWWW");
  game.Open(PopupType::PlayerInfoPopup);
  game.Wait(0.3);
}

TQ_EXHIBIT(ProgressAchievements) {
  game.SkipToMidGame();
  AchievementManager::Instance().AddAchievementValue(AchievementType::CarFusion, 120);
  game.Open(PopupType::AchievementPopup);
}

TQ_EXHIBIT(ProgressAttendance) {
  game.SkipToGarage();
  game.DeviceClock().Advance(TimeSpan::FromHours(24));
  AttendanceManager::Instance().SetIndex(2);
  game.Open(PopupType::AttendancePopup);
}

TQ_EXHIBIT(ProgressQuestComplete) {
  game.SkipToGarage();
  CompleteQuest();
}

TQ_EXHIBIT(ProgressQuestSkippable) {
  ShowSkippableQuest(game);
}

TQ_EXHIBIT(ProgressQuestSkip) {
  ShowSkippableQuest(game);
  game.Tap("QuestUI.onClickPass");
  game.WaitForPopup(PopupType::QuestPassPopup);
}

}  // namespace torqlet
