/*
 * Runs whole careers into one journal. PlayCareer strings sittings together, each with a new
 * driver and a new bot over the same data folder, and moves the clock and the seed on between
 * them. ClimbWithEveryCar does without the bot and sends its Hands straight up the floors in a
 * single sitting.
 */
#include "tools/pacing/Career.h"

#include "data/tables/CarTable.h"
#include "engine/core/DataFolder.h"
#include "framework/Config.h"
#include "tools/drive/game/TimeAttackSteps.h"
#include "tools/pacing/Bot.h"
#include "tools/pacing/Journal.h"
#include "tools/pacing/Races.h"

namespace torqlet::pacing {
namespace {

constexpr double kSecondsPerMinute = 60, kSittingMinutes = 15;
constexpr std::pair<int, Bot::Outing> kSittingsByHour[] = {
    {8, Bot::Outing::TimeAttack}, {13, Bot::Outing::Pvp}, {19, Bot::Outing::None}};

}  // namespace

void PlayCareer(DriveOptions options, const Schedule& schedule, Journal& journal) {
  // Made once for all sittings, because the data folder is what carries the player's progress from
  // one driver to the next.
  const DataFolder folder;
  options.dataDir = folder / "data";
  // Every sitting of every seed has draws of its own.
  options.seed <<= 32;
  const auto sit = [&](double minutes, Bot::Outing outing) {
    GameDriver game(options);
    Bot(game, journal, outing).Play(minutes * kSecondsPerMinute);
    // Seed 3 gives its sittings 3 * 2^32, then 3 * 2^32 + 1 and so on, far from those of seed 4.
    // The default schedule uses 1 + 30 * 3 = 91 of them.
    ++options.seed;
  };

  const DateTime firstDay = options.now.Date();
  sit(schedule.firstDayMinutes, Bot::Outing::Both);
  for (int day = 1; day <= schedule.laterDays; ++day) {
    for (const auto& [hour, outing] : kSittingsByHour) {
      // The hours count from midnight. The first sitting alone starts at the time of day that the
      // caller gave.
      options.now = firstDay.AddDays(day).AddHours(hour);
      sit(kSittingMinutes, outing);
    }
  }
}

void ClimbWithEveryCar(const DriveOptions& options, Journal& journal) {
  GameDriver game(options);
  game.SkipToGarage();
  Preferences::Instance().SetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY, 1);
  for (const auto& row : CarTable::Datas()) {
    if (row->Type == GarageType::Rare) GiveRareCar(row->id);
  }
  Hands hands(game);
  journal.BeginSitting();
  ClimbFloors(hands, journal);
  journal.EndSitting();
}

}  // namespace torqlet::pacing
