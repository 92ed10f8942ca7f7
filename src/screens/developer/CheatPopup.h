#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class TextInput;

/// The developer panel: buttons that reach any part of the game at once. They go through the same managers as play
/// does, so all that they grant is saved. The menu offers it only with the `development` setting.
class CheatPopup : public PopupUI {
  TQ_COMPONENT(CheatPopup, PopupUI);

 private:
  // Wallet and player
  void onClickAddGold();
  void onClickAddCash();
  void onClickGem();
  void onClickAddTeamBadge();
  void onClickDoubleGoldBuff();
  void onClickLevelUP();
  void onClickCharacterLevel();
  void onClickReset();

  // Garage
  void onClickRareBox();
  void onClickAdd10StepCar();
  void onClickDinosaur();
  void onClickWeggis();
  void onClickAddRare();
  void onClickAddRareCar1();
  void onClickAddRareCar2();
  void onClickAddRareCar3();
  void onClickUnlockGarageSlotNormal();
  void onClickUnlockGarageSlotRare();

  // Events
  void ShowDrone();
  void onClickCaster();
  void onClickPush();
  void onClickAllClearTimeAttack();
  void onClickPvpRankingReward() { ShowRankingReward(1); }
  void onClickPvpRankingReward2() { ShowRankingReward(2); }
  void onClickPvpRankingReward3() { ShowRankingReward(3); }
  void onClickPvpRankingReward4() { ShowRankingReward(4); }
  void onClickPvpRankingReward5() { ShowRankingReward(5); }
  static void ShowRankingReward(int rowID);

  /// The level for onClickCharacterLevel.
  Ref<TextInput> m_input;
};

}  // namespace torqlet
