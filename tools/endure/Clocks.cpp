#include "tools/endure/Clocks.h"

#include <fmt/format.h>

#include "data/records/Buff.h"
#include "data/records/Wealth.h"
#include "data/tables/CarTable.h"
#include "data/tables/ConfigTable.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarBoxManager.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/limits/DestoryTimeStorageManager.h"
#include "player/progress/AttendanceManager.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/user/TQUser.h"
#include "tools/endure/Invariants.h"
#include "ui/UiEvents.h"

namespace torqlet {
namespace {

/// What a step's rounding and a frame's catching up may add.
constexpr double kSlackSeconds = 1;

void RequireNotAhead(std::string_view wait, DateTime start, TimeSpan length = {}) {
  const double ahead = (start - DateTime::Now() - length).TotalSeconds();
  if (ahead > 0) throw Violation(fmt::format("{} runs {:.0f} s longer than its length", wait, ahead));
}

}  // namespace

Clocks::Clocks(Installation& installation) : m_installation(installation) {
  m_installation.started.emplace_back([this] { Watch(); });
  Watch();
  NoteSeen();
}

void Clocks::Watch() {
  UiEvents::Instance().PopupRequested.Connect(*this, [this](const PopupInfo& popup) {
    // Asked for before it pays, which it does as it opens. Without the upgrade nothing is paid, and the time stays.
    // Nor does a game that a restore has replaced, whose saves are dropped.
    const bool pays = BuffManager::Instance().GetBuff(SkillType::OfflineRewardRateUp) != nullptr &&
                      !Preferences::Instance().IsFrozen(Config::SAVE_QUIT_TIME_KEY);
    if (popup.popupType == PopupType::OfflineRewardPopup && pays) {
      m_offeredSeconds = TQUser::Instance().GetQuitTimeDistance().TotalSeconds();
    }
  });
}

bool Clocks::IsSeen() {
  const TQUser& user = TQUser::Instance();
  const bool isPlaying = user.Scene == Scene::Game || user.Scene == Scene::TimeAttackGame || user.Scene == Scene::Pvp;
  return user.isEnterGame && isPlaying && !user.isOfflineOfferPending && !Stage::Instance().IsInBackground() &&
         !Preferences::Instance().IsFrozen(Config::SAVE_QUIT_TIME_KEY);
}

void Clocks::NoteSeen() {
  // Once the clock is set back past it, the time away counts from now, by the game's own rule for a time in the future.
  if (IsSeen() || DateTime::Now() < m_seen) m_seen = DateTime::Now();
}

void Clocks::Open() {
  NoteSeen();
  m_opened = DateTime::Now();
  m_openedStep = Stage::Instance().StepCount();
  m_offeredSeconds = -1;
}

void Clocks::Check() {
  // Steps run in this action, unless it started the game again; what the clock moved beyond them is a jump.
  const std::int64_t steps = Stage::Instance().StepCount() - m_openedStep;
  const double ran = steps >= 0 ? static_cast<double>(steps) / kStepsPerSecond : 0;
  const double moved = (DateTime::Now() - m_opened).TotalSeconds();
  if (steps >= 0 && IsSeen()) {
    // Also a network transfer, which is waited for in real time. Only the last save interval of play counts.
    m_recent.emplace_back(ran, std::max(0.0, moved - ran));
    double played = 0;
    for (const auto& [stepped, ahead] : m_recent) played += stepped;
    while (played - m_recent.front().first > UiEvents::kRunningSeconds + kSlackSeconds) {
      played -= m_recent.front().first;
      m_recent.pop_front();
    }
  }
  CheckPaid();
  CheckWaits();
  NoteSeen();
}

void Clocks::CheckPaid() {
  if (m_offeredSeconds < 0) return;
  const double away = (DateTime::Now() - m_seen).TotalSeconds();
  double jumped = 0;
  for (const auto& [stepped, ahead] : m_recent) jumped += ahead;
  const double most = std::max(0.0, away) + UiEvents::kRunningSeconds + jumped + kSlackSeconds;
  if (m_offeredSeconds > most) {
    throw Violation(fmt::format("offline earnings were paid for {:.0f} s, but the game was away for {:.0f} s",
                                m_offeredSeconds, away));
  }
  // What this action ran after the pay, a transfer waited for in real time among it, may be weighed at the next.
  if (!m_recent.empty()) m_recent.erase(m_recent.begin(), std::prev(m_recent.end()));
}

void Clocks::CheckWaits() {
  // Before the tables are loaded, nothing is known of the lengths.
  if (CarTable::Datas().empty()) return;
  const Wealth& wallet = Wealth::Instance();
  RequireNotAhead("the time-attack ticket", wallet.LastUseTimeAttackTicketTime());
  RequireNotAhead("the PvP ticket", wallet.LastUsePvpTicketTime());
  RequireNotAhead("the check-in", AttendanceManager::Instance().LastTime());
  RequireNotAhead("the sponsor", TQUser::Instance().LastSponsorGainRewardTime());
  RequireNotAhead("the box drop", CarBoxManager::Instance().DropCarBoxTime());
  RequireNotAhead("the league's day", TimeAttackLeagueManager::Instance().LastEnterTime());
  RequireNotAhead("the time away", DateTime::Now() - TQUser::Instance().GetQuitTimeDistance());
  RequireNotAhead("the restore's cool-down",
                  DestoryTimeStorageManager::Instance().GetDateTime(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID),
                  TimeSpan::FromSeconds(Config::CONST_DATA_LOAD_INTERVAL_SEC));
  RequireNotAhead("the quick merge's advert",
                  AdvertisementStorageManager::Instance().GetDateTime(Config::AD_STORAGE_QUICK_MERGE_ID),
                  TimeSpan::FromSeconds(ConfigTable::Get().QuickMergeAdDelayTimeSec));
}

}  // namespace torqlet
