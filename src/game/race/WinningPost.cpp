/*
 * Handles a car reaching the finish line of the main scene. A car that has not driven a lap only
 * has its skill processed; any other advances quests and achievements and, with a track selected,
 * is paid. Pay lets the skill act on the crossing first, feeds its bonus to LapPayout and books
 * the result. A burst and, now and then, the commentator follow.
 */
#include "game/race/WinningPost.h"

#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "game/effects/FinishEffectManager.h"
#include "game/race/CarObject.h"
#include "game/race/LapPayout.h"
#include "game/race/LineSkills.h"
#include "player/garage/TrackManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/MainScreen.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kBadgeDelaySeconds = 0.1f;

/// What the finish lines tell, one for the run.
struct FinishLineNews {
  Signal<const CarObject&> lapPaid;
};

}  // namespace

TQ_BIND(WinningPost, m_effectSkeletons);

Signal<const CarObject&>& WinningPost::LapPaid() {
  return Runtime::Get<FinishLineNews>().lapPaid;
}

void WinningPost::HandleTriggerEnter(SceneObject& other) {
  auto* object = other.Get<CarObject>();
  // Other things can enter the trigger too, and a CarObject may have no car assigned.
  if (!object || !object->Car()) return;
  if (!object->HasDrivenLap) {
    // Not yet a lap: the skills that last for laps start and are counted down as on any crossing, so every later lap is
    // raised as before; nothing is paid or counted.
    CrossFinishLine(*object, Object().WorldPosition(), false);
    return;
  }

  const int carID = object->Car()->Data->id;
  PlayEffect("line_finish");
  QuestManager::Instance().AddQuestValue(QuestType::TrackFinishCar, 1, carID);
  AchievementManager::Instance().AddAchievementValue(AchievementType::TrackFinish, 1, carID);
  // Without a selected track the crossing still counts for the car's quest and achievement, but
  // nothing is paid and no listener hears of it.
  if (const auto& track = TrackManager::Instance().selectTrack()) {
    Pay(*object, *track);
    // Sent after Pay, so listeners find the wealth already raised.
    LapPaid().Emit(*object);
  }
  if (TQUser::Instance().EffectEnabled()) ShowBurst();

  // The call comes on the crossing after the limit is reached: a limit of 100 would mean the
  // 101st, and counting then restarts at 0.
  if (++m_count > Config::CONST_CAST_TRACK_FINISH_COUNT) {
    MainScreen::Instance().ShowCaster(CasterTiriggerType::TrackFinish100);
    m_count = 0;
  }
}

void WinningPost::Pay(CarObject& object, const Track& track) {
  QuestManager::Instance().AddQuestValue(QuestType::TrackFinish, 1, track.Data->id);
  const Vec2 line = Object().WorldPosition();
  // CrossFinishLine runs before Draw's body, so a skill that ends here has ended by the time Draw
  // reads the car. It changes the skill's state and must run just once for each crossing.
  const auto payout = LapPayout::Draw(*object.Car(), track, CrossFinishLine(object, line));
  auto* amounts = FinishEffectManager::Find();

  Wealth::Instance().AddGold(payout.gold);
  if (amounts) amounts->Show(WealthType::Gold, 0, payout.gold, 0, line, 0);
  if (!payout.badges) return;
  Wealth::Instance().AddTeamBadge(payout.badgeTeamID, *payout.badges);
  if (amounts) amounts->Show(WealthType::TeamBadge, payout.badgeTeamID, *payout.badges, 0, line, kBadgeDelaySeconds);
}

void WinningPost::ShowBurst() {
  // Also keeps the remainder below from dividing by zero.
  if (m_effectSkeletons.empty()) return;
  Skeleton& burst = *m_effectSkeletons[m_effectIndex];
  burst.Show();
  // The angle comes from Random::Cosmetic, not from the Random::Value calls that decide payouts.
  burst.Object().rotation = Random::Cosmetic().Range(0.f, 360.f);
  // Bursts take turns, so one can still be playing when the next car crosses: three skeletons run
  // 0, 1, 2, 0.
  m_effectIndex = (m_effectIndex + 1) % m_effectSkeletons.size();
}

}  // namespace torqlet
