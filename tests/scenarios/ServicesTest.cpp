/*
 * Tests what the game does with outside services: rewarded videos, the test store, scene changes
 * behind the curtain, and reminders set on leaving. The Services tests run the whole game and act
 * as the player would; the SlowVideos tests build only the advert manager and put in a network
 * that the test controls. Both collect the yes-or-no replies to their requests in Answers, whose
 * order and number show which requests were answered. The busy indicator is checked beside the
 * answers, as it has to be given back on every way out.
 */
#include "app/SceneTransitionManager.h"
#include "app/adverts/AdvertCard.h"
#include "app/adverts/AdvertisementManager.h"
#include "app/store/BillingManager.h"
#include "data/tables/ShopTable.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/services/AdvertService.h"
#include "engine/platform/services/ReminderService.h"
#include "framework/PrefsManager.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/Scenario.h"
#include "tests/support/SceneTest.h"
#include "ui/CommonIndicatorManager.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Being a vector, it can be compared directly with ElementsAre. The listeners keep its address, so
// it must outlive pending requests and must not be moved.
struct Answers : std::vector<bool> {
  auto Listener() {
    return [this](bool answer) { push_back(answer); };
  }
};

class Services : public Scenario {
 protected:
  Services() { game->SkipToGarage(); }

  void AskForVideo() {
    AdvertisementManager::Instance()->ShowRewardBasedVideo(AdvertisementManager::Drone, m_answers.Listener());
  }

  Answers m_answers;
};

TEST_F(Services, AVideoPaysOnlyWhenWatchedToItsEnd) {
  AskForVideo();
  // 0.2 s before the end, the video still holds the game busy, and breaking it off earns nothing.
  game->Wait(AdvertCard::kSeconds - 0.2);
  EXPECT_TRUE(game->IsBusy());
  game->AbortAdvert();
  EXPECT_THAT(m_answers, ElementsAre(false));

  AskForVideo();
  // The key must close the video, which gives the second false, and not also reach the game behind
  // it.
  game->Back();
  game->Wait(0.1);
  EXPECT_THAT(game->Popups(), IsEmpty()) << "the back key went on to the game";

  AskForVideo();
  game->WatchAdvert();
  EXPECT_THAT(m_answers, ElementsAre(false, false, true));
  EXPECT_FALSE(game->IsBusy());
  EXPECT_FALSE(TQUser::Instance().isShowAD);

  Device::Instance().forcedReachability = false;
  AskForVideo();
  // Without a connection the answer comes within the call itself, with no time passing.
  EXPECT_THAT(m_answers, ElementsAre(false, false, true, false));
  EXPECT_FALSE(game->IsBusy());
}

TEST_F(Services, TheTestStoreSellsOnlyWhatIsConfirmed) {
  BillingManager& store = *BillingManager::Instance();
  store.init();
  const auto row = ShopTable::GetData(ShopMenuType::Diamond).front();

  store.BuyItem(row, m_answers.Listener());
  // Prices are held in hundredths: a price of 199 reads $1.99.
  EXPECT_EQ(game->Text("TestStoreSheet.m_priceLabel"), Format("${0:0.00}", row->Price / 100.0));
  game->CancelPurchase();
  store.BuyItem(row, m_answers.Listener());
  EXPECT_TRUE(game->IsBusy());
  game->ConfirmPurchase();
  // A row without a store id is refused at once, with no sheet to confirm.
  store.BuyItem(ShopTable::Find([](const ShopData& other) { return other.InappID().empty(); }), m_answers.Listener());

  EXPECT_THAT(m_answers, ElementsAre(false, true, false));
  EXPECT_FALSE(game->IsBusy());
}

TEST_F(Services, TheCurtainHoldsTouchUntilItsAnimationHasChangedTheScene) {
  SceneTransitionManager::Instance().TransitionTo("Title", true);
  game->Wait(0.5);
  EXPECT_EQ(game->SceneName(), "Game") << "the fade alone must not end an animated cover";
  EXPECT_FALSE(Input::Instance().IsTouchEnabled());
  game->WaitForScene("Title", 1);

  // The transition on the next line takes over the curtain, so this callback must be dropped and
  // never run.
  SceneTransitionManager::Instance().Show([] { ADD_FAILURE() << "a replaced callback ran"; }, false);
  SceneTransitionManager::Instance().TransitionTo("Intro", false);
  game->WaitForScene("Intro", 0.5);

  SceneTransitionManager::TransitionGameScene();
  EXPECT_LT(TQUser::Instance().GetQuitTimeDistance().TotalSeconds(), 1);
  game->WaitForScene("Game", 2);
  game->Wait(0.5);
  EXPECT_EQ(SceneTransitionManager::Instance().Object().alpha, 0);
}

std::vector<int> ReminderHours() {
  std::vector<int> hours;
  for (const Reminder& reminder : ReminderService::Instance().Pending()) hours.push_back(reminder.fireDate.Hour());
  return hours;
}

TEST_F(Services, LeavingSetsDaytimeRemindersAndReturningCancelsThem) {
  const struct {
    DateTime leaving;
    // The expected hours fit reminders 6 and 12 hours after leaving, kept only from 10:59 excluded
    // to 21:00 excluded. Leaving at 5:00 gives 11 and 17; leaving at 9:00 gives 15, while 21 is
    // dropped.
    std::vector<int> hours;
  } cases[] = {{{2026, 1, 6, 4, 59}, {16}},
               {{2026, 1, 6, 5}, {11, 17}},
               {{2026, 1, 6, 9}, {15}},
               {{2026, 1, 6, 14, 59}, {20}},
               {{2026, 1, 6, 15}, {}}};
  for (const auto& [leaving, hours] : cases) {
    // Moves the clock by the difference from now, so the cases have to stand in order of time.
    game->DeviceClock().Advance(leaving - DateTime::Now());
    Stage::Instance().SetBackground(true);
    EXPECT_EQ(ReminderHours(), hours) << leaving.ToString();
    Stage::Instance().SetBackground(false);
    EXPECT_THAT(ReminderHours(), IsEmpty());
  }
}

TEST_F(Services, QuittingSetsRemindersOnlyWhilePushIsOn) {
  PrefsManager::SetServerPush(false);
  // Only quitting sets reminders here. The new run stands at its first scene, where those set by
  // the last one can still be read.
  Restart();
  EXPECT_THAT(ReminderHours(), IsEmpty());
  PrefsManager::SetServerPush(true);
  Restart();
  EXPECT_THAT(ReminderHours(), ElementsAre(15));
}

/// An advert network whose videos come, or fail to, when the test says so.
class SlowAdverts : public AdvertService {
 public:
  void Load(std::string_view, const Extras&) override {}
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    // Showing uses the video up; another must arrive before IsLoaded is true again.
    loaded = false;
    ++shown;
  }

  void Arrive() {
    // Set before the signal, because a listener may ask IsLoaded or show the video right away.
    loaded = true;
    Loaded.Emit();
  }

  bool loaded = false;
  int shown = 0;
};

class SlowVideos : public SceneTest {
 protected:
  SlowVideos() {
    auto network = std::make_unique<SlowAdverts>();
    // The runtime takes ownership on the next line, so this plain pointer is kept to steer the
    // network. It has to be installed before the manager is built.
    m_network = network.get();
    Runtime::Install<AdvertService>(std::move(network));
    Build(R"(<object component="AdvertisementManager"/>)");
  }

  void Ask() {
    AdvertisementManager::Instance()->ShowRewardBasedVideo(AdvertisementManager::Drone, m_answers.Listener());
  }

  SlowAdverts* m_network;
  Answers m_answers;
};

TEST_F(SlowVideos, AFailedLoadGivesBackOnlyTheBusyCountThatItTook) {
  CommonIndicatorManager::Show();  // Somebody else's request.
  // No request is open, so this failure must leave the other's count of 1. The request below
  // raises it to 2 and its failure brings it back to 1.
  m_network->FailedToLoad.Emit();
  Wait(0.5);
  Ask();
  m_network->FailedToLoad.Emit();
  Wait(0.5);

  EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
  CommonIndicatorManager::Hide();
  EXPECT_FALSE(CommonIndicatorManager::IsShowIndicator());
  EXPECT_THAT(m_answers, IsEmpty());
}

TEST_F(SlowVideos, AVideoThatComesTooLateWaitsForTheNextRequest) {
  Ask();
  Wait(19.9);
  EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
  // At 20.1 s the request has been given up, so the video that arrives next must not start by
  // itself.
  Wait(0.2);
  EXPECT_FALSE(CommonIndicatorManager::IsShowIndicator());
  m_network->Arrive();
  EXPECT_EQ(m_network->shown, 0);

  Ask();
  EXPECT_EQ(m_network->shown, 1);
  // A reward of 0 counts as not earned. The single answer also shows that the request given up
  // earlier never replied.
  m_network->RewardEarned.Emit("reward", 0);
  m_network->Closed.Emit();
  Step();
  EXPECT_THAT(m_answers, ElementsAre(false));
}

TEST_F(SlowVideos, AVideoThatComesInTimeShowsAndStaysBusyUntilClosed) {
  Ask();
  Wait(2);
  m_network->Arrive();
  EXPECT_EQ(m_network->shown, 1);
  // Longer than the wait allowed for loading, which must no longer run once the video shows.
  Wait(30);
  m_network->RewardEarned.Emit("reward", 1);
  Step();
  // Earning the reward is not the end: the answer and the release of the indicator are due only
  // after Closed.
  EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
  m_network->Closed.Emit();
  Step();
  EXPECT_THAT(m_answers, ElementsAre(true));
  EXPECT_FALSE(CommonIndicatorManager::IsShowIndicator());
}

}  // namespace
}  // namespace torqlet
