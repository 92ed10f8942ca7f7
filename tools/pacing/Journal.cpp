/*
 * Records a career on a clock that counts play time alone: the seconds of earlier sittings plus
 * those since the present one began. Observe polls the game's records and notes each milestone
 * when it first sees it, so the times are only as fine as the polling. It also follows the quests
 * and adds a sample to the curve every few minutes. BeginSitting has to come first, as both the
 * clock and the day count start there.
 */
#include "tools/pacing/Journal.h"

#include <fmt/format.h>

#include "data/records/Wealth.h"
#include "data/tables/AchievementTable.h"
#include "modes/deck/Deck.h"
#include "player/progress/Achievement.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "tools/pacing/Holdings.h"

namespace torqlet::pacing {
namespace {

constexpr double kSampleSeconds = 300;

bool HasLapped() {
  return std::ranges::any_of(AchievementManager::Instance().Datas(), [](const auto& achievement) {
    return achievement->Data->Type == AchievementType::TrackFinish && achievement->value > 0;
  });
}

int RareKindsCollected() {
  return static_cast<int>(std::ranges::count_if(RecordManager::Instance().CollectCars(), [](const auto& page) {
    return CarTable::GetData(page->ID)->Type == GarageType::Rare;
  }));
}

}  // namespace

std::string FormatPlayTime(double seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  // The hours are not wrapped into days: 90000 seconds give 25:00:00.
  return fmt::format("{}:{:02}:{:02}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

void Journal::BeginSitting() {
  m_sittingStart = DateTime::Now();
  // Set once and cut to midnight, so that days change with the calendar and not with the hour of
  // the first sitting.
  if (!m_firstDay) m_firstDay = m_sittingStart.Date();
}

void Journal::EndSitting() {
  Sample();
  // The total is taken before the start is moved, or the sitting would be lost or counted twice.
  // With 600 seconds from before and 300 now, it becomes 900, and the clock goes on from there.
  m_earlierSeconds = PlaySeconds();
  m_sittingStart = DateTime::Now();
}

double Journal::PlaySeconds() const {
  return m_earlierSeconds + (DateTime::Now() - m_sittingStart).TotalSeconds();
}

int Journal::Day() const {
  // The first day is 1. At 8 the next morning 32 hours have passed since the first midnight, one
  // whole day, which makes it day 2.
  return (DateTime::Now() - *m_firstDay).Days() + 1;
}

std::optional<double> Journal::TimeOf(std::string_view milestone) const {
  const auto found = milestones.find(milestone);
  return found == milestones.end() ? std::nullopt : std::optional(found->second);
}

void Journal::Write(std::string_view line) const {
  if (log) log(fmt::format("day {:2} {:>8}  {}", Day(), FormatPlayTime(PlaySeconds()), line));
}

void Journal::Reach(std::string_view milestone) {
  // Only the first time counts, which lets Observe report everything it sees on each poll.
  if (milestones.contains(milestone)) return;
  milestones.emplace(milestone, PlaySeconds());
  Write(milestone);
}

void Journal::Observe() {
  const RecordManager& records = RecordManager::Instance();
  if (records.Get(RecordType::FusionCar) > 0) Reach(kFirstMerge);
  if (HasLapped()) Reach(kFirstLap);
  if (records.Get(RecordType::GainRareCar) > 0) Reach(kFirstRareCar);
  if (std::ssize(RacersWithCars()) >= kDeckSize) Reach(kThreeRacers);
  // Goes through all levels up to the present one, so a jump from 3 to 5 between two polls still
  // notes level 4.
  for (int level = 1; level <= TQUser::Instance().Level(); ++level) Reach(fmt::format("level {}", level));
  for (const auto& page : records.CollectCars()) Reach(fmt::format("car {}", page->ID));
  Reach(fmt::format("{} track slots", TrackSlots()));
  ObserveQuest();
  // The first observation is sampled at once. After a sample at 610 seconds the next is due from
  // 910.
  if (curve.empty() || PlaySeconds() >= curve.back().playSeconds + kSampleSeconds) Sample();
}

void Journal::ObserveQuest() {
  const auto& quest = QuestManager::Instance().CurrentQuestData();
  // Brought up to date on every poll, before the change of quest is looked at, so the last update
  // stands as the finished quest's total. It is measured in calendar time, breaks between sittings
  // included, and an unfinished quest has its value so far.
  if (m_questID != 0) questDays[m_questID] = (DateTime::Now() - m_questStart).TotalDays();
  // Zero stands for no quest, so finishing the last one is also seen as a change.
  const int id = quest ? quest->id : 0;
  if (id == m_questID) return;
  if (const auto done = QuestTable::GetData(m_questID)) {
    ++m_questsDone;
    Write(fmt::format("quest {} {} done after {:.2f} days", done->id, EnumName(done->QuestType), questDays[m_questID]));
    Reach(fmt::format("first quest of the kind {}", EnumName(done->QuestType)));
  }
  m_questID = id;
  m_questStart = DateTime::Now();
  if (quest) questKinds[id] = EnumName(quest->QuestType);
}

void Journal::Sample() {
  const TQUser& user = TQUser::Instance();
  const Wealth& wallet = Wealth::Instance();
  const RecordManager& records = RecordManager::Instance();
  curve.push_back({PlaySeconds(), Day(), user.Level(), m_questsDone, RareKindsCollected(), m_bestFloor});
  Write(
      fmt::format("holds {} gold, {} diamonds, {} rare cars of {} gained; earns up to {:.0f} a second; a car costs {}",
                  wallet.Gold(), wallet.Diamond(), RareCars().size(), records.Get(RecordType::GainRareCar),
                  user.HighGoldPerSec(), records.CarPurchasePrice()));
}

void Journal::NoteFloor(int floor, bool won, std::string_view time) {
  Write(fmt::format("{} floor {} in {}", won ? "passed" : "failed", floor, time));
  // A lost floor is only logged, and neither the best floor nor the milestones change.
  if (!won) return;
  m_bestFloor = std::max(m_bestFloor, floor);
  Reach(fmt::format("floor {}", floor));
}

void Journal::NoteMatch(bool won) {
  matches.push_back(won);
  Write(won ? "won a PvP match" : "lost a PvP match");
}

void Journal::NoteMishap(std::string what) {
  // Written before the text is moved away into the list.
  Write("mishap: " + what);
  mishaps.push_back(std::move(what));
}

}  // namespace torqlet::pacing
