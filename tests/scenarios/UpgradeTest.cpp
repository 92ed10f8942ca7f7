/*
 * Buys upgrades for racers, teams, parts, tracks and the rest by tapping through the upgrade and
 * track screens, and checks that each purchase takes the right price, has its effect at once and
 * is refused when it should be. The fixture sets up a new player with one parked car and a full
 * wallet. A typical test notes the balances and prices, taps, and compares the whole wallet with
 * the expected one, so a charge in a wrong currency shows up too. Prices have to be read before
 * the tap that may change them.
 */
#include "data/records/Buff.h"
#include "data/records/Character.h"
#include "data/records/TeamBuff.h"
#include "data/records/Track.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "game/GameLayer.h"
#include "game/race/TrackObject.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"
#include "screens/upgrade/OtherUpgradeCell.h"
#include "screens/upgrade/PartsUpagrdeCell.h"
#include "screens/upgrade/RacerUprageCell.h"
#include "screens/upgrade/TeamUpgradeCell.h"
#include "tests/scenarios/Scenario.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Gold, diamonds, and the badges of each team.
using Balances = std::vector<std::int64_t>;
// Positions in the list that Wallet() builds. The badges follow gold and diamonds in the order of
// the team table, so the first two teams are at 2 and 3.
constexpr int kGold = 0, kDiamonds = 1, kBlazeBadges = 2, kRidgeBadges = 3;
constexpr std::int64_t kPlenty = 900'000;

// Lists all balances, so that one comparison covers the currencies that must stay untouched as
// well.
Balances Wallet() {
  const Wealth& wallet = Wealth::Instance();
  Balances all{wallet.Gold(), wallet.Diamond()};
  for (const auto& team : TeamTable::Datas()) all.push_back(wallet.GetTeamBadge(team->id));
  return all;
}

// Works on its own copy of the balances, so calls can be nested to take off several prices.
Balances Less(Balances balances, int currency, std::int64_t price) {
  balances[currency] -= price;
  return balances;
}

// Sets exact balances whatever was there before. Adding the target first means that the balance is
// never below it, and the surplus is then spent: with 50 gold and a target of 900 it goes to 950,
// and 50 are used.
void SetWallet(std::int64_t gold, std::int64_t diamonds, std::int64_t badges) {
  Wealth& wallet = Wealth::Instance();
  wallet.AddGold(gold);
  wallet.UseGold(wallet.Gold() - gold);
  wallet.AddDiamond(diamonds);
  wallet.UseDiamond(wallet.Diamond() - diamonds);
  for (const auto& team : TeamTable::Datas()) {
    wallet.AddTeamBadge(team->id, badges);
    wallet.UseTeamBadge(team->id, wallet.GetTeamBadge(team->id) - badges);
  }
}

/// A new player, whose first racer waits in the garage. No car races, so only the taps change the wallet.
class Upgrades : public Scenario {
 protected:
  // The wallet is filled last, so every test begins with exactly kPlenty of each currency.
  Upgrades() {
    game->SkipToGarage();
    m_car = CarManager::Instance().AddCar(11, -1, false);
    SetWallet(kPlenty, kPlenty, kPlenty);
  }

  void OpenPage(const std::string& page) {
    game->Tap("GameUI.onClickUpgrade");
    // Touch is off while the popup opens, so a tap on the tab before this would be lost.
    game->WaitUntil([] { return Input::Instance().IsTouchEnabled(); });
    game->Tap("UpgradePopup/Tab" + page);
  }

  void OpenTrack(int id) {
    game->Tap("GameUI.onClickTrack");
    game->WaitForPopup(PopupType::TrackPopup);
    // The cells count from 0 and the track ids from 1, so track 3 is cell 2.
    game->Tap(Format("TrackPopup.m_menuCells#{0}", id - 1));
  }

  // Taps a button that cannot be paid for and expects the hint for the lacking currency and an
  // unchanged wallet. It goes back at the end, so that calls can follow one another on the same
  // screen.
  void ExpectShortage(std::string_view button, std::string_view textKey) {
    const Balances before = Wallet();
    game->Tap(button);
    game->WaitForPopup(PopupType::ShopInducePopup);
    EXPECT_EQ(game->Text("ShopInducePopup.m_descLabel"), LangPack::Get(textKey)) << button;
    EXPECT_EQ(Wallet(), before) << button;
    game->Back();
  }

  /// The first level that costs badges as well as gold comes next.
  static std::shared_ptr<Character> SeasonedRacer() {
    // Raises the racer directly on the record until its next level also costs badges. Both callers
    // do this before opening the page, so its cells show the level reached.
    auto racer = CharacterManager::Instance().GetCharacter(1);
    while (racer->EnchantTeamBadgePrice() == 0) racer->OnEnchant();
    return racer;
  }

  std::shared_ptr<Car> m_car;
};

// Two screens lower the music here, the upgrade popup and the racer's info on top of it. Closing
// the upper one must not bring the volume back, since the lower one still needs it quiet.
TEST_F(Upgrades, TheMusicStaysLowUntilTheLastScreenThatLoweredItCloses) {
  const AudioSource& music = *Select("SoundManager.bgmSource").Get<AudioSource>();
  OpenPage("Racer");
  EXPECT_EQ(music.Volume(), 0.5f);
  game->Tap("RacerUprageCell.onClickInfo");
  game->WaitForPopup(PopupType::CharacterInfoPopup);
  game->Back();
  // Waits until only the upgrade popup is left, so the volume is read after the info has really
  // closed.
  game->WaitUntil([&] { return game->Popups().size() == 1; });
  EXPECT_EQ(music.Volume(), 0.5f);
  game->Back();
  game->WaitUntil([&] { return game->Popups().empty(); });
  EXPECT_EQ(music.Volume(), 1.f);
}

TEST_F(Upgrades, ARacerCostsGoldAndBadgesEarnsMoreAtOnceAndIsSaved) {
  const auto racer = SeasonedRacer();
  const int level = racer->EnchantLevel;
  OpenPage("Racer");
  // Income comes from racing cars, so one has to drive before a rise can be measured.
  ASSERT_TRUE(GameLayer::Find()->PlayCar(m_car, true));
  const float income = GameLayer::Find()->GoldPerSec;
  const Balances expected =
      Less(Less(Wallet(), kGold, racer->EnchantGoldPrice()), kBlazeBadges, racer->EnchantTeamBadgePrice());

  game->Tap("RacerUprageCell.onClickUpgrade");
  EXPECT_EQ(Wallet(), expected);
  EXPECT_GT(GameLayer::Find()->GoldPerSec, income);
  EXPECT_EQ(game->Text("RacerUprageCell.m_levelLabel"), Format("Lv. [0ffffc]{0}[-]", level + 1));

  RestartInGarage();
  // The racer is looked up anew, because the record held above is from before the restart.
  EXPECT_EQ(CharacterManager::Instance().GetCharacter(1)->EnchantLevel, level + 1);
}

// With an empty wallet the gold is reported first. With gold but no badges the purchase must fail
// as a whole, so the helper's wallet check also shows that the gold was not taken in advance.
TEST_F(Upgrades, ARacerIsPaidInBothCurrenciesOrInNeither) {
  const int level = SeasonedRacer()->EnchantLevel;
  OpenPage("Racer");
  SetWallet(0, 0, 0);
  ExpectShortage("RacerUprageCell.onClickUpgrade", "ShopInducePopupDescGold");
  SetWallet(kPlenty, 0, 0);
  ExpectShortage("RacerUprageCell.onClickUpgrade", "ShopInducePopupDescTeamBadge");
  EXPECT_EQ(CharacterManager::Instance().GetCharacter(1)->EnchantLevel, level);
}

// Scrolling reuses the rows for other racers. The first row then shows one not yet known to the
// player, so the name, level, price and buttons of the earlier racer must be gone.
TEST_F(Upgrades, ARecycledRowKeepsNothingOfTheRacerItShowedBefore) {
  OpenPage("Racer");
  EXPECT_EQ(game->Text("RacerUprageCell.m_engNameLabel"), "Juno");
  Select("RacerUpgradeLayer.m_ListView").Get<ScrollView>()->SetOffset({0, 500});
  // The rows are filled again when the list is next updated, so one step has to pass.
  game->Step();
  EXPECT_EQ(game->Text("RacerUprageCell.m_engNameLabel"), "????");
  EXPECT_EQ(game->Text("RacerUprageCell.m_levelLabel"), "Lv. ??");
  for (const std::string part : {"m_priceObject", "m_infoButtonObject", "m_teamIconSprite", "m_maxButtonObject"}) {
    EXPECT_FALSE(game->IsVisible("RacerUprageCell." + part)) << part;
  }
}

TEST_F(Upgrades, ATeamBuffCostsItsOwnBadgesAndNeedsARacer) {
  const auto buff = TeamBuffManager::Instance().GetTeamBuff(1);
  OpenPage("Team");
  // The value announced for the next level must become the current value after the purchase.
  const std::string promised = game->Text("TeamUpgradeCell.m_nextValueLabel");
  const Balances expected = Less(Wallet(), kBlazeBadges, buff->GetEnchantPrice());
  game->Tap("TeamUpgradeCell.m_button");
  EXPECT_EQ(buff->EnchantLevel, 1);
  EXPECT_EQ(game->Text("TeamUpgradeCell.m_currentValueLabel"), promised);

  EXPECT_FALSE(Select("TeamUpgradeCell#1.m_button").Get<znUIButton>()->Enabled());
  // Calls the handler past the disabled button. The second team has no racer, so the handler
  // itself has to refuse, and the wallet shows only the first purchase.
  Visible<TeamUpgradeCell>(1).onClick();
  EXPECT_EQ(Wallet(), expected);

  SetWallet(kPlenty, kPlenty, 0);
  ExpectShortage("TeamUpgradeCell.m_button", "ShopInducePopupDescTeamBadge");
}

TEST_F(Upgrades, ATeamBuffReadsInTheLanguagesDecimalMark) {
  LangPack::ChangeLangType(LangType::GER);
  OpenPage("Team");
  game->Tap("TeamUpgradeCell.m_button");
  EXPECT_EQ(game->Text("TeamUpgradeCell.m_currentValueLabel"), "10,5%");
  // A whole number is shown without decimals, so there is no mark to translate here.
  EXPECT_EQ(game->Text("TeamUpgradeCell.m_nextValueLabel"), "11%");
}

TEST_F(Upgrades, APartGivesTheValueItPromisedForItsOwnCurrency) {
  OpenPage("Parts");
  EXPECT_FALSE(game->IsVisible("UpgradePopup.m_teamBadgeUI"));
  game->Wait(0.4);
  // By their Index, the battery, which has a curve of its own, comes second and the first tyres fifth.
  for (const auto& [row, type, currency] : {std::tuple{0, SkillType::Motor, kGold},
                                            {1, SkillType::Battery, kGold},
                                            {4, SkillType::NeutalTrackResistance, kDiamonds}}) {
    // The three rows cover two paid in gold and one in diamonds. Each is bought once from level 0,
    // and the rest of the wallet must not change.
    const auto buff = BuffManager::Instance().GetBuff(type);
    const std::string promised = game->Text(Format("StatCell#{0}.m_nextValueLabel", row));
    const Balances expected = Less(Wallet(), currency, buff->GetEnchantPrice());
    const std::string button = Format("PartsUpagrdeCell#{0}.m_button", row);
    // Brings the row into view, since a lower one may be scrolled out of reach of a tap.
    game->Reveal(button);
    game->Tap(button);
    game->Wait(0.4);
    EXPECT_EQ(buff->EnchantLevel, 1) << row;
    EXPECT_EQ(Wallet(), expected) << row;
    EXPECT_EQ(game->Text(Format("StatCell#{0}.m_valueLabel", row)), promised) << row;
  }
}

TEST_F(Upgrades, TheRobotMechanicShowsNoValueUntilItIsBought) {
  const auto buff = BuffManager::Instance().GetBuff(SkillType::AutoFusion);
  OpenPage("Other");
  EXPECT_EQ(game->Text("OtherUpgradeCell#3.m_currentValueLabel"), "-");
  const std::string promised = game->Text("OtherUpgradeCell#3.m_nextValueLabel");
  const Balances expected = Less(Wallet(), kDiamonds, buff->GetEnchantPrice());
  game->Tap("OtherUpgradeCell#3.m_button");
  EXPECT_EQ(Wallet(), expected);
  EXPECT_EQ(game->Text("OtherUpgradeCell#3.m_currentValueLabel"), promised);

  // Only the diamonds are emptied, so the hint must come from the currency this upgrade uses.
  SetWallet(kPlenty, 0, kPlenty);
  ExpectShortage("OtherUpgradeCell#3.m_button", "ShopInducePopupDescCash");
}

TEST_F(Upgrades, AShortageLeadsToTheShopAndBack) {
  OpenPage("Parts");
  SetWallet(0, 0, 0);
  game->Tap("PartsUpagrdeCell.m_button");
  game->WaitForPopup(PopupType::ShopInducePopup);
  game->Tap("ShopInducePopup.OnClickOK");
  game->WaitForPopup(PopupType::ShopPopup);
  // The money arrives while the shop is open. Going back must lead straight to the upgrade popup,
  // past the hint that opened the shop.
  SetWallet(kPlenty, 0, 0);
  game->Back();
  game->WaitForPopup(PopupType::UpgradePopup);
  game->Tap("PartsUpagrdeCell.m_button");
  // Level 1 also shows that the first tap, made without gold, bought nothing.
  EXPECT_EQ(BuffManager::Instance().GetBuff(SkillType::Motor)->EnchantLevel, 1);
}

// Buttons are hidden or disabled at the cap, but a handler may still be called. Each one is
// therefore invoked directly and has to refuse by itself.
TEST_F(Upgrades, NothingIsPaidAtACapEvenIfTheHandlerIsReached) {
  // All levels are raised before the screen opens, so its cells are built at their caps. The team
  // buff is raised until the call reports that it can go no further.
  CharacterManager::Instance().SetCharacterLevels(ConfigTable::Get().MaxCharacterEnchant);
  while (TeamBuffManager::Instance().OnEnchantTeamBuff(1)) continue;
  for (const auto& buff : BuffManager::Instance().Buffs()) buff->EnchantLevel = buff->Data->MaxEnchant;
  const Balances before = Wallet();

  OpenPage("Racer");
  EXPECT_TRUE(game->IsVisible("RacerUprageCell.m_maxButtonObject"));
  EXPECT_FALSE(game->IsVisible("RacerUprageCell.m_upgradeButton"));
  EXPECT_EQ(game->Text("StatCell.m_nextValueLabel"), "MAX");
  Visible<RacerUprageCell>().onClickUpgrade();

  game->Tap("UpgradePopup/TabTeam");
  EXPECT_FALSE(game->IsVisible("TeamUpgradeCell.m_button"));
  Visible<TeamUpgradeCell>().onClick();

  game->Tap("UpgradePopup/TabParts");
  EXPECT_FALSE(Select("PartsUpagrdeCell.m_button").Get<znUIButton>()->Enabled());
  Visible<PartsUpagrdeCell>().onClick();

  game->Tap("UpgradePopup/TabOther");
  EXPECT_EQ(game->Text("OtherUpgradeCell.m_nextValueLabel"), "MAX");
  Visible<OtherUpgradeCell>().onClick();

  EXPECT_EQ(Wallet(), before);
  // A refusal at the cap is silent: no shop hint opens either.
  EXPECT_THAT(game->Popups(), ElementsAre("UpgradePopup"));
}

// Opening the screen turns touch off for a while. If closing it halfway did not undo that, the
// game would no longer react to taps.
TEST_F(Upgrades, ClosingTheScreenAtOnceGivesTouchBack) {
  game->Tap("GameUI.onClickUpgrade");
  EXPECT_FALSE(Input::Instance().IsTouchEnabled());
  PopupUI::HideAllPopup();
  EXPECT_TRUE(Input::Instance().IsTouchEnabled());
}

TEST_F(Upgrades, OnlyTheTrackOfAnOwnedTeamCanBeEntered) {
  OpenTrack(1);
  EXPECT_FALSE(game->IsVisible("TrackPopup.m_enterButton"));

  // Cell 2 is the track of the Ridge team, of which the player has no car yet. It names the team
  // needed and offers neither entry nor upgrades.
  game->Tap("TrackPopup.m_menuCells#2");
  EXPECT_THAT(game->Text("TrackPopup.m_lockLabel"), HasSubstr("Ridge"));
  EXPECT_FALSE(game->IsVisible("TrackPopup.m_enterButton"));
  EXPECT_FALSE(game->IsVisible("TrackPopup.m_upgradeContentObject"));

  game->Tap("TrackPopup.m_menuCells#1");
  game->Tap("TrackPopup.onClickEnter");
  game->WaitUntil([&] { return game->Popups().empty(); });
  EXPECT_EQ(GameLayer::Find()->SelectTrackObject(), GameLayer::Find()->GetTrackObject(2));

  // After the restart the popup opens on the track that was entered, which shows that the choice
  // is saved.
  RestartInGarage();
  game->Open(PopupType::TrackPopup);
  EXPECT_EQ(game->Text("TrackPopup.m_engNameLabel"), "Cinder Canyon");
}

TEST_F(Upgrades, TheTrackPanelShowsOneCloseButtonAndTheBackKeyClosesItFirst) {
  OpenTrack(1);
  game->Tap("TrackPopup.onClickTrackInfo");
  EXPECT_TRUE(game->IsVisible("TrackPopup/PanelClose"));
  EXPECT_FALSE(game->IsVisible("TrackPopup/Close"));

  // The back key takes away the panel alone, and the popup beneath gets its own close button back.
  game->Back();
  EXPECT_FALSE(game->IsVisible("TrackPopup.m_trackInfoObject"));
  EXPECT_TRUE(game->IsVisible("TrackPopup/Close"));
  EXPECT_THAT(game->Popups(), ElementsAre("TrackPopup"));

  game->Tap("TrackPopup.onClickTrackInfo");
  game->Tap("TrackPopup/PanelClose");
  EXPECT_FALSE(game->IsVisible("TrackPopup.m_trackInfoObject"));
  game->Tap("TrackPopup/Close");
  game->WaitUntil([&] { return game->Popups().empty(); });
}

TEST_F(Upgrades, ATeamsTrackIsRaisedWithThatTeamsBadges) {
  // A car of the second team opens its track, which stays locked without one.
  CarManager::Instance().AddCar(14, -1, false);
  const auto track = TrackManager::Instance().GetTrack(3);
  OpenTrack(3);
  const Balances expected =
      Less(Wallet(), kRidgeBadges, track->GetEnchantGoldPrice() + track->GetEnchantTeamBadgePrice());
  game->Tap("TrackPopup.onClickUpgradeGold");
  game->Tap("TrackPopup.onClickUpgradeTeamBadge");
  EXPECT_EQ(Wallet(), expected);

  // Plenty of gold is left on purpose: it must not stand in for the missing badges or diamonds.
  SetWallet(kPlenty, 0, 0);
  ExpectShortage("TrackPopup.onClickUpgradeGold", "ShopInducePopupDescTeamBadge");
  ExpectShortage("TrackPopup.onClickBuyTrackSlot", "ShopInducePopupDescCash");
  // The levels are those of the two paid taps, so the refused ones added nothing.
  EXPECT_EQ(track->GoldLevel, 1);
  EXPECT_EQ(track->TeamBadgeLevel, 1);
  EXPECT_EQ(track->PayTrackSlotCount, 0);
}

TEST_F(Upgrades, ATracksGoldCountsAtOnce) {
  OpenTrack(1);
  // The car has to be racing first, as there would be no income to compare otherwise.
  ASSERT_TRUE(GameLayer::Find()->PlayCar(m_car, true));
  const float income = GameLayer::Find()->GoldPerSec;
  game->Tap("TrackPopup.onClickUpgradeGold");
  EXPECT_GT(GameLayer::Find()->GoldPerSec, income);
}

TEST_F(Upgrades, ATrackTakesNoPaymentBeyondItsCaps) {
  const auto track = TrackManager::Instance().GetTrack(1);
  // The two levels are set directly, while the slots are bought by tapping, so the expected wallet
  // lacks only the price of the slots.
  track->GoldLevel = ConfigTable::Get().MaxTrackGoldEnchant;
  track->TeamBadgeLevel = ConfigTable::Get().MaxTrackTeamBadgeEnchant;
  OpenTrack(1);
  const Balances expected = Less(Wallet(), kDiamonds, Config::MAX_TRACK_PAY_SLOT * ConfigTable::Get().TrackSlotPrice);
  for (int i = 0; i < Config::MAX_TRACK_PAY_SLOT; ++i) game->Tap("TrackPopup.onClickBuyTrackSlot");
  EXPECT_EQ(game->Text("TrackPopup.m_trackSlotLabel"), "([0ffffc]3[-]/3)");

  for (const std::string button : {"m_goldButton", "m_teamBadgeButton", "m_trackSlotButton"}) {
    EXPECT_FALSE(game->CanTap(Select("TrackPopup." + button))) << button;
  }
  // Sends the message by name to the popup, which reaches the handlers although their buttons
  // cannot be tapped.
  for (const auto* handler : {"onClickUpgradeGold", "onClickUpgradeTeamBadge", "onClickBuyTrackSlot"}) {
    Select("TrackPopup").SendMessage(handler);
  }
  EXPECT_EQ(Wallet(), expected);
}

}  // namespace

}  // namespace torqlet
