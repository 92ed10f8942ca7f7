/*
 * Checks how a three-car deck is filled by tapping and when its cars earn a team buff. Starting
 * from a mid-game save, the tests add rare cars, pick them by kind and read the slots back from
 * the cells on screen. A tap on a car depends on the deck: it adds the car, replaces the one in
 * the selected slot or removes a car already picked, so the order of picks matters.
 */
#include <fmt/format.h>

#include "modes/deck/Deck.h"
#include "modes/deck/SelectDeckCarCell.h"
#include "modes/time_attack/popups/TimeAttackStartPopup.h"
#include "player/garage/TeamBuffManager.h"
#include "tests/scenarios/Scenario.h"
#include "tools/drive/game/TimeAttackSteps.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

class DeckPicking : public Scenario {
 protected:
  DeckPicking() { game->SkipToMidGame(); }

  /// The kind of car in each slot; 0 for none.
  static std::vector<int> Slots() {
    std::vector<int> kinds;
    for (std::size_t leg = 0; leg < kDeckSize; ++leg) {
      const auto& car = Visible<SelectDeckCarCell>(leg).Car();
      kinds.push_back(car ? car->Data->id : 0);
    }
    return kinds;
  }

  bool IsSelected(int leg) const { return game->IsVisible(fmt::format("SelectDeckCarCell#{}.m_selectObject", leg)); }
};

TEST_F(DeckPicking, ATabListsEachKindOnceByRacerAndGrade) {
  for (const int kind : {11, 12, 13}) GiveRareCar(kind);
  std::vector<int> kinds;
  for (const auto& car : PickableCars(1)) kinds.push_back(car->Data->id);
  EXPECT_THAT(kinds, ElementsAre(11, 31, 12, 13));

  // Three cars of one kind with different grades give one entry, the car with the highest.
  for (const int statGrade : {1, 5, 3}) GiveRareCar(76, statGrade);
  EXPECT_EQ(PickableCars(5).back()->StatGrade, 5);
}

TEST_F(DeckPicking, TapsFillReplaceAndEmptyTheSlots) {
  game->Open(PopupType::TimeAttackStartPopup);
  PickCars(*game, {31, 12, 24});
  EXPECT_THAT(Slots(), ElementsAre(31, 12, 24));

  PickCars(*game, {15});
  EXPECT_THAT(Slots(), ElementsAre(31, 12, 15)) << "a full deck replaces the car of the selected slot";
  EXPECT_FALSE(game->IsVisible("SelectMinicarInventoryCell#0.m_selectObject"));
  EXPECT_TRUE(game->IsVisible("SelectMinicarInventoryCell#1.m_selectObject"));

  // Car 12 is already in the deck, so tapping it takes it out, and the selection moves to the slot
  // it left.
  PickCars(*game, {12});
  EXPECT_THAT(Slots(), ElementsAre(31, 0, 15));
  EXPECT_TRUE(IsSelected(1) && !IsSelected(2));

  game->Tap("SelectDeckCarCell#0.onClickDelete");
  // Two slots are empty now, but the pick must go to the selected third slot and replace 15. After
  // that the selection jumps to the first empty slot.
  game->Tap("SelectDeckCarCell#2");
  PickCars(*game, {31});
  EXPECT_THAT(Slots(), ElementsAre(0, 0, 31));
  EXPECT_TRUE(IsSelected(0));
  PickCars(*game, {31});
  EXPECT_THAT(Slots(), ElementsAre(0, 0, 0));
}

TEST_F(DeckPicking, TwoRacersOfATeamGiveItsCarsTheBuffAtThePlayersLevel) {
  GiveRareCar(11);
  // Raises the team to level 1 before the race, the level the deck's buff must carry below.
  TeamBuffManager::Instance().OnEnchantTeamBuff(1);
  EnterTimeAttack(*game);
  PickCars(*game, {31, 11});
  EXPECT_TRUE(game->IsVisible("TeamBuffUI.m_emptyObject")) << "two cars of one racer are no team";

  // The deck holds 31 and 11. Tapping 11 removes it, then 12 and 24 fill the free slots, which
  // gives 31, 12, 24: two racers of one team and a car from outside it.
  PickCars(*game, {11, 12, 24});
  EXPECT_TRUE(game->IsVisible("TeamBuffUI.m_teamBuffValueLabel"));
  const CarDeck deck = Visible<TimeAttackStartPopup>().GetSelectDecks();
  game->Tap("TimeAttackStartPopup.onClickStart");
  // Stops the test here if a buff is absent, because the next line reads through it.
  ASSERT_TRUE(deck.at(0)->isActiveTeamBuff() && deck.at(1)->isActiveTeamBuff());
  EXPECT_EQ(deck.at(0)->TeamBuff()->EnchantLevel, 1);
  EXPECT_FALSE(deck.at(2)->isActiveTeamBuff());
}

}  // namespace
}  // namespace torqlet
