/*
 * Drives the running game through race effects, skill banners, the commentator, the drone and the
 * start lights, and checks by game time when they appear and end. A test usually places a car with
 * Race, triggers something directly through its manager, lets time pass with Wait, and then counts
 * active effects with Showing or looks up a widget by name. Many checks depend on sums of waits
 * since the first trigger, so changing one wait shifts the meaning of the later ones. Where chance
 * decides, values queued in ScriptedRandom are used up in order, and a further draw in between
 * would move them all.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Trigger.h"
#include "framework/Config.h"
#include "game/effects/CasterManager.h"
#include "game/effects/DecorationManager.h"
#include "game/effects/DecorationObject.h"
#include "game/effects/SkillEffectManager.h"
#include "game/effects/StatusEffectManger.h"
#include "game/race/TrafficLightsUI.h"
#include "game/race/WinningPost.h"
#include "tests/scenarios/Racing.h"
#include "ui/sound/SoundObject.h"

namespace torqlet {
namespace {

using RaceEffectsTest = Racing;

TEST_F(RaceEffectsTest, EveryKindShowsAndThoseLeftOnTheRoadEndByThemselves) {
  using enum TrackEffectType;
  CarObject& car = Race(NewCar(1));
  // Relies on the enumerators running without gaps from 0, with None after the last real kind.
  for (int kind = 0; kind < static_cast<int>(None); ++kind) {
    const auto type = static_cast<TrackEffectType>(kind);
    // Compared as a difference, because an effect that the car or an earlier round started may
    // still be showing.
    const int before = Showing(type);
    TQUtil::ShowTrackEffect(type, car);
    EXPECT_EQ(Showing(type), before + 1) << EnumName(type);
  }
  game->Wait(1.1);
  for (const auto type : {CarStart, CarFireDust, DustBoom, StrikeEffect, BallEffect, WarpEffect, CoinEffect,
                          TemptationEffect, SmokeBoomEffect}) {
    EXPECT_EQ(Showing(type), 0) << EnumName(type);
  }
}

TEST_F(RaceEffectsTest, AReusedEffectIsFreeOfItsCarAndOfItsEarlierTimer) {
  const auto car = NewCar(1);
  TQUtil::ShowTrackEffect(TrackEffectType::DustBoom, Race(car));
  game->Wait(0.4);
  Layer().OutCar(car);
  TQUtil::ShowTrackEffect(TrackEffectType::DustBoom, Vec2{0, 0});
  // Now 0.8 s have passed since the first effect and 0.4 s since the second. A count of 0 would
  // mean that the reused object left with the car or was ended by the timer of its first use.
  game->Wait(0.4);
  EXPECT_EQ(Showing(TrackEffectType::DustBoom), 1);
}

TEST_F(RaceEffectsTest, WithEffectsOffLapsPayAndOnlyTheOwnCarMarkShows) {
  const auto car = NewCar(51, SkillType::Phoenix);
  CarObject& object = Race(car);
  TQUtil::ShowTrackEffect(TrackEffectType::CarIce, object);
  TQUser::Instance().SetEffectEnabled(false);
  // The ice shown before the switch has to go as well, or the count of visible effects below would
  // be two.
  Broadcast("OnChangeEffectEnabled");
  CasterManager::Find()->Hide();
  TQUtil::ShowTrackEffect(TrackEffectType::TimeAttackMyCar, object);
  CasterManager::Find()->Show(CasterTiriggerType::QuestComplete);
  StatusEffectManger::Find()->ShowSpeedUpEffect();
  EXPECT_FALSE(game->IsVisible("CasterManager.m_content"));
  EXPECT_FALSE(game->IsVisible("StatusEffectManger.m_speedUpSkeleton"));

  // The first crossing of the finish line starts the skill; its lap is the first that pays.
  game->WaitUntil([&] { return car->isBooster; }, kSlowLapSeconds);
  // Counts track effects of every type, so together with the next line it rules out both the old
  // ice and a Phoenix effect, although the skill itself is running.
  EXPECT_EQ(VisibleComponents(TrackEffectObject::StaticType()).size(), 1u);
  EXPECT_EQ(Showing(TrackEffectType::TimeAttackMyCar), 1);
  EXPECT_EQ(NextPayment(), car->GetTrackFinishGold());
}

TEST_F(RaceEffectsTest, SkillBannersComeOneAtATimeAndThinOutWithRareCars) {
  const auto& banner = Visible<SkillEffectManager>();
  const auto first = SkillTable::GetData(1), second = SkillTable::GetData(2);
  Layer().PlayRareCarCount = 6;
  auto& random = ScriptedRandom::Install();
  // One pair for each of the two requests that follow. With six rare cars, 0.39 leaves the banner
  // in Cache, while 0.41 lies beyond the limit and lets it show.
  random.QueueValues({0, 0.39f, 0, 0.41f});
  TQUtil::ShowSkillEffect(first);
  EXPECT_EQ(banner.Status, CommonStatus::Cache);
  TQUtil::ShowSkillEffect(first);

  game->Wait(1.4);
  // A draw this high would pass the chance, so the label keeps the first name only because that
  // banner is still up.
  random.QueueValues({0, 0.9f});
  TQUtil::ShowSkillEffect(second);
  EXPECT_EQ(game->Text("SkillEffectManager.m_engNameLabel"), first->name_eng());
  // At 1.9 s the first banner is gone and the second request has neither queued nor prolonged it.
  game->Wait(0.5);
  EXPECT_EQ(banner.Status, CommonStatus::Cache);
}

TEST_F(RaceEffectsTest, TheCommentatorSpeaksAtTheHundredAndFirstCrossingUntilTapped) {
  CarObject& object = Race(NewCar(1));
  // From here on each crossing pays, which lets the payments serve as the count of crossings: 99
  // in the loop, then the 100th and the 101st.
  game->WaitUntil([&] { return object.HasDrivenLap; }, 2 * kSlowLapSeconds);
  SceneObject& car = object.Object();
  // The car must not cross the line by its own driving, or the count would be off.
  car.Get<BezierFollow>()->Stop();
  // One crossing takes two steps, one on the post and one away from it, so that the next call
  // enters the post afresh.
  const auto cross = [&] {
    for (const Vec2 place : {Visible<WinningPost>().Object().WorldPosition(), Vec2{0, 0}}) {
      car.SetWorldPosition(place);
      car.Get<Trigger>()->Jump();
      game->Step();
    }
  };
  for (int i = 0; i < 99; ++i) cross();
  // Achievements that these laps reach are cheered by chance.
  CasterManager::Find()->Hide();
  ScriptedRandom::Install().QueueValues({0.99f, 0.99f, 0.99f, 0.99f});
  cross();
  EXPECT_FALSE(game->IsVisible("CasterManager.m_content"));
  cross();
  EXPECT_EQ(payments.size(), 101u);
  game->Tap("CasterManager.onClick");
  EXPECT_FALSE(game->IsVisible("CasterManager.m_content"));
}

class DroneTest : public Racing {
 protected:
  // Searches the whole stage and takes any looping, playing voice for the drone. Each SoundObject
  // must have an AudioSource at or below it, since the pointer is used unchecked.
  static bool IsHumming() {
    return std::ranges::any_of(Stage::Instance().Root().GetAllInChildren<SoundObject>(), [](const SoundObject* voice) {
      const auto* source = voice->Object().GetInChildren<AudioSource>();
      return source->loop && source->IsPlaying();
    });
  }
};

TEST_F(DroneTest, HoversForAMinuteAndLeavesInSilence) {
  DecorationManager::Find()->PlayDrone();
  game->Wait(40);
  // A second call in mid-flight must not start the minute again: the drone is gone at 78.2 s, only
  // 38.2 s after this call.
  DecorationManager::Find()->PlayDrone();
  game->Wait(32);
  EXPECT_TRUE(game->CanTap(Visible<DecorationObject>().Object()));
  EXPECT_TRUE(IsHumming());
  game->Wait(6.2);
  EXPECT_FALSE(game->IsVisible("DecorationObject"));
  EXPECT_FALSE(IsHumming());
}

TEST_F(DroneTest, ComesEveryThreeMinutesAndGoesQuietlyWhenItsOfferIsTaken) {
  Wealth::Instance().AddDiamond(100);
  game->Wait(Config::CONST_DRONE_INTERVAL_SEC - 1);
  EXPECT_FALSE(game->IsVisible("DecorationObject"));
  // Leaves time for the drone to appear and come within reach of a tap.
  game->Wait(15);
  game->Tap("DecorationObject.onClick");
  game->WaitForPopup(PopupType::DronePopup);
  EXPECT_FALSE(IsHumming());

  // The offer stays open until the next flight has begun.
  game->Wait(Config::CONST_DRONE_INTERVAL_SEC);
  // This hum belongs to the next flight, while the popup still holds the former offer. Paying has
  // to end the new flight too.
  EXPECT_TRUE(IsHumming());
  game->Tap("DronePopup.onClickPay");
  game->Wait(1);
  EXPECT_FALSE(game->IsVisible("DecorationObject"));
  EXPECT_FALSE(IsHumming());
}

TEST_F(DroneTest, FallsSilentWithTheScene) {
  DecorationManager::Find()->PlayDrone();
  ASSERT_TRUE(IsHumming());
  game->SkipToGarage();
  EXPECT_FALSE(IsHumming());
}

TEST_F(RaceEffectsTest, TheQuickMergeBannerIsNotProlonged) {
  StatusEffectManger::Find()->ShowQuickMergeStart();
  game->Wait(1.5);
  StatusEffectManger::Find()->ShowQuickMergeStart();
  EXPECT_TRUE(game->IsVisible("StatusEffectManger.m_quickMergeStartObject"));
  // That makes 2.1 s since the first call but 0.6 s since the second, so a restarted timer would
  // still show the banner.
  game->Wait(0.6);
  EXPECT_FALSE(game->IsVisible("StatusEffectManger.m_quickMergeStartObject"));
}

TEST_F(RaceEffectsTest, TheStartLightsCallBackWithTheThirdLightEveryTime) {
  auto& lights = Template::Load("Race/TrafficLights").Instantiate<TrafficLightsUI>(Layer().Object());
  // The same instance plays twice, which fails if the first run leaves its lights or its callback
  // behind.
  for (int run = 0; run < 2; ++run) {
    int starts = 0;
    lights.Play([&starts] { ++starts; });
    game->Wait(3.3);
    EXPECT_EQ(starts, 0);
    game->Wait(0.3);
    EXPECT_EQ(starts, 1);
    game->Wait(0.6);
    EXPECT_FALSE(game->IsVisible("TrafficLightsUI.m_tween"));
  }
}

}  // namespace
}  // namespace torqlet
