#include "tools/endure/Clocks.h"

#include <fmt/format.h>

#include "data/SavedSlice.h"
#include "data/records/Buff.h"
#include "data/records/Wealth.h"
#include "data/tables/CarTable.h"
#include "data/tables/ConfigTable.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "modes/pvp/lobby/PvpTicketUI.h"
#include "modes/time_attack/TimeAttackTicketUI.h"
#include "player/garage/BuffManager.h"
#include "player/limits/CoolDownStore.h"
#include "player/user/TQUser.h"
#include "tools/drive/Selector.h"
#include "tools/endure/Invariants.h"
#include "ui/UiEvents.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

/// What a step's rounding and a frame's catching up may add.
constexpr double kSlackSeconds = 1;

/// What the next start would load from the store, read from a copy of it.
std::optional<DateTime> SavedTime(const SliceTrial& saved, std::string_view key) {
  const auto* text = std::get_if<std::string>(saved.Find(key));
  if (!text || text->empty()) return std::nullopt;
  return DateTime::Parse(*text);
}

std::optional<DateTime> SavedEnd(SliceTrial& saved, std::string_view key, int id) {
  try {
    for (const auto& [savedId, end] : CoolDownStore::ReadSaved(key, saved)) {
      if (savedId == id) return end;
    }
  } catch (const std::exception&) {
    // A damaged store is the loader's to mend, and the fuzzing trials' to judge.
  }
  return std::nullopt;
}

}  // namespace

Clocks::Clocks(Installation& installation) : m_installation(installation) {
  m_installation.started.emplace_back([this] {
    Watch();
    // The new run counts its steps from none.
    m_openedStep = Stage::Instance().StepCount();
  });
  m_installation.stepped.emplace_back([this] { NoteSeen(IsSeen()); });
  Watch();
  NoteSeen(IsSeen());
}

void Clocks::Watch() {
  // An offer that the game quit before paying goes with it.
  m_offer.reset();
  m_gold = Wealth::Instance().Gold();
  UiEvents::Instance().PopupRequested.Connect(*this, [this](const PopupInfo& popup) {
    if (popup.popupType == PopupType::OfflineRewardPopup) Ask();
  });
  Wealth::Instance().ChangeGold.Connect(*this, [this] { SeeGold(); });
  Wealth::Instance().ChangeTimeAttackTicket.Connect(*this, [this] {
    Hear(m_timeAttackTickets, Wealth::Instance().TimeAttackTicket(), Config::CONST_MAX_TIME_ATTACK_TICKET);
  });
  Wealth::Instance().ChangePvpTicket.Connect(
      *this, [this] { Hear(m_pvpTickets, Wealth::Instance().PvpTicket(), Config::CONST_MAX_PVP_TICKET); });
}

void Clocks::Hear(HeardTickets& tickets, std::int64_t held, int cap) {
  if (held > tickets.held || (tickets.held >= cap && held < cap)) tickets.mayRestart = true;
  tickets.held = held;
}

bool Clocks::IsSeen() {
  const TQUser& user = TQUser::Instance();
  const bool isPlaying = user.Scene == Scene::Game || user.Scene == Scene::TimeAttackGame || user.Scene == Scene::Pvp;
  return user.isEnterGame && isPlaying && !user.isOfflineOfferPending && !Stage::Instance().IsInBackground() &&
         !Preferences::Instance().IsFrozen(Config::SAVE_QUIT_TIME_KEY);
}

void Clocks::NoteSeen(bool isSeen) {
  const DateTime now = DateTime::Now();
  m_latest = std::max(m_latest, now);
  // Once the clock is set back past it, the time away counts from now, by the game's own rule for a time in the future.
  if (isSeen || now < m_seen) m_seen = now;
}

double Clocks::MostAway() const {
  return std::max(0.0, (DateTime::Now() - m_seen).TotalSeconds()) + UiEvents::kRunningSeconds + kSlackSeconds;
}

void Clocks::Ask() {
  // Without the upgrade nothing is paid, and the time stays. Nor does a game that a restore has replaced, whose saves
  // are dropped.
  const auto buff = BuffManager::Instance().GetBuff(SkillType::OfflineRewardRateUp);
  if (!buff || Preferences::Instance().IsFrozen(Config::SAVE_QUIT_TIME_KEY)) return;
  // Weighed as it is asked for, from the last step at which the game was seen.
  constexpr double kMostSeconds = Config::CONST_MAX_OFFLINE_REWARD_HOUR * 3600.0;
  m_offer = Offer{std::min(MostAway(), kMostSeconds),
                  std::max(1.0, static_cast<double>(TQUser::Instance().HighGoldPerSec())) * buff->Value,
                  Preferences::Instance().GetString(Config::SAVE_QUIT_TIME_KEY)};
}

void Clocks::SeeGold() {
  // Heard before the new balance is saved, so the store still holds the one before: a restore or a reload that set
  // the wallet without a word is no pay. A game that has saved no gold yet holds what it started with.
  bool isMended = false;
  const std::int64_t gold = Wealth::Instance().Gold();
  const auto before = MendAmount(Preferences::Instance().GetString(Config::SAVE_GOLD_KEY), isMended);
  const std::int64_t paid = gold - before.value_or(m_gold);
  m_gold = gold;
  // The offer pays once its popup has taken the absence in hand, and before it saves the new quit time.
  if (!m_offer || TQUser::Instance().isOfflineOfferPending ||
      Preferences::Instance().GetString(Config::SAVE_QUIT_TIME_KEY) != m_offer->quitText) {
    return;
  }
  const Offer offer = *std::exchange(m_offer, std::nullopt);
  // The game multiplies in single precision.
  const double most = offer.mostSeconds * offer.goldPerSecond * (1 + 1e-6) + 1;
  if (static_cast<double>(paid) > most && !m_fault) {
    m_fault = fmt::format(
        "offline earnings of {} gold were paid, {:.0f} s at {:.2f} a second, but the game was away for at most {:.0f} "
        "s",
        paid, static_cast<double>(paid) / offer.goldPerSecond, offer.goldPerSecond, offer.mostSeconds);
  }
}

void Clocks::Open() {
  // Only a step shows the game seen: a clock set between two steps is heard at the next one.
  NoteSeen(false);
  m_openedStep = Stage::Instance().StepCount();
}

void Clocks::Check() {
  // Steps run in this action, since its last start if it started the game again.
  m_hasStepped = Stage::Instance().StepCount() != m_openedStep;
  NoteSeen(false);
  if (const auto fault = std::exchange(m_fault, std::nullopt)) throw Violation(*fault);
  CheckSavedAway();
  CheckWaits();
}

void Clocks::CheckSavedAway() const {
  // What a kill now would pay for at the next start, which counts a quit time in the future as now.
  if (Preferences::Instance().IsFrozen(Config::SAVE_QUIT_TIME_KEY)) return;
  const SliceTrial saved(Preferences::Instance().All());
  const auto quit = SavedTime(saved, Config::SAVE_QUIT_TIME_KEY);
  if (!quit || *quit == DateTime::MinValue()) return;
  const double away = std::max(0.0, (DateTime::Now() - *quit).TotalSeconds());
  const double most = MostAway();
  if (away > most) {
    throw Violation(
        fmt::format("the saved quit time {} would pay offline earnings for {:.0f} s at the next start, "
                    "but the game was away for at most {:.0f} s",
                    quit->ToString(), away, most));
  }
}

void Clocks::CheckWaits() {
  // Before the tables are loaded, nothing is known of the lengths.
  if (CarTable::Datas().empty()) return;
  SliceTrial saved(Preferences::Instance().All());
  // No wait starts later than any time the clock has shown, and no cool-down ends later than its length from then.
  const auto requireStarted = [&](std::string_view wait, std::string_view key) {
    const auto start = SavedTime(saved, key);
    if (!start) return;
    const double ahead = (*start - m_latest).TotalSeconds();
    if (ahead > kSlackSeconds) {
      throw Violation(fmt::format("{} is saved as starting at {}, {:.0f} s after the latest time the clock showed",
                                  wait, start->ToString(), ahead));
    }
  };
  requireStarted("the time-attack ticket", Config::SAVE_USE_TIME_ATTACK_TICKET_TIME_KEY);
  requireStarted("the PvP ticket", Config::SAVE_USE_PVP_TICKET_TIME_KEY);
  requireStarted("the check-in", Config::SAVE_ATTENDANCE_KEY);
  requireStarted("the sponsor", Config::SAVE_SPONSOR_LAST_GAIN_REWARD_TIME_KEY);
  requireStarted("the box drop", Config::SAVE_DROP_CAR_BOX_TIME_KEY);
  requireStarted("the league's day", Config::SVAE_TIME_ATTACK_LEAGUT_LAST_ENTER_TIME_KEY);
  requireStarted("the time away", Config::SAVE_QUIT_TIME_KEY);
  const auto requireEnd = [&](std::string_view wait, std::string_view key, int id, double length) {
    const auto end = SavedEnd(saved, key, id);
    if (!end) return;
    const double ahead = (*end - m_latest).TotalSeconds() - length;
    if (ahead > kSlackSeconds) {
      throw Violation(fmt::format("{} is saved as ending {:.0f} s later than its length allows", wait, ahead));
    }
  };
  requireEnd("the restore's cool-down", Config::SAVE_DESTORY_TIME_STORAGE_KEY, Config::AD_DESTORY_STORAGE_DATA_LOAD_ID,
             Config::CONST_DATA_LOAD_INTERVAL_SEC);
  requireEnd("the quick merge's advert", Config::SAVE_ADVERTISEMENT_STORAGE_KEY, Config::AD_STORAGE_QUICK_MERGE_ID,
             ConfigTable::Get().QuickMergeAdDelayTimeSec);

  // The countdowns that show, as the player reads them: never longer than the wait, and running with the clock unless
  // a ticket was gained, a spend took the tickets below the cap, or they were replaced without a word, as by a restore
  // or a start that loaded others. A spend below the cap leaves the wait running.
  const auto requireShown = [this](std::string_view wait, const TicketUI* tickets, double intervalHours,
                                   HeardTickets& heard, std::int64_t held) {
    // A countdown shows what it drew at the last step: with the clock set since, and no step, it reads as it did.
    if (!m_hasStepped) return;
    if (held != heard.held) heard = {held, true};
    const bool mayRestart = std::exchange(heard.mayRestart, false);
    ShownWait before{};
    const bool wasShown = m_shown.contains(wait);
    if (wasShown) before = m_shown.extract(m_shown.find(wait)).mapped();
    if (!tickets || !tickets->Object().IsActiveInTree()) return;
    const TimerUI* timer = tickets->Object().GetInChildren<TimerUI>();
    if (!timer || !timer->Object().IsActiveInTree() || !timer->isPlay()) return;
    const DateTime now = DateTime::Now();
    const double shown = timer->Shown().TotalSeconds();
    m_shown[std::string(wait)] = {now, shown};
    const double passed = wasShown ? (now - before.at).TotalSeconds() : 0;
    if (wasShown && !mayRestart && passed > kSlackSeconds && shown > before.shown - passed + kSlackSeconds) {
      throw Violation(fmt::format("{}'s countdown read {:.0f} s and then {:.0f} s, {:.0f} s later", wait, before.shown,
                                  shown, passed));
    }
    const double ahead = shown - intervalHours * 3600;
    if (ahead > kSlackSeconds)
      throw Violation(fmt::format("{}'s countdown shows {:.0f} s more than its length", wait, ahead));
  };
  // The cool-downs' and the league day's countdowns, by the field that shows each.
  const std::pair<std::string_view, double> kCountdowns[] = {
      {"QuickMergePopup.m_timerUI", ConfigTable::Get().QuickMergeAdDelayTimeSec},
      {"SettingPopup.m_dataLoadTimer", Config::CONST_DATA_LOAD_INTERVAL_SEC},
      {"TimeAttackEnterPopup.m_resetTimerUI", 24 * 3600.0}};
  for (const auto& [countdown, length] : kCountdowns) {
    const SceneObject* shown = nullptr;
    try {
      shown = &Select(countdown);
    } catch (const DriveError&) {
      continue;
    }
    const TimerUI* timer = shown->Get<TimerUI>();
    if (!timer || !timer->isPlay()) continue;
    const double ahead = timer->Shown().TotalSeconds() - length;
    if (ahead > kSlackSeconds) {
      throw Violation(fmt::format("{} shows {:.0f} s more than its wait's length", countdown, ahead));
    }
  }

  const Wealth& wallet = Wealth::Instance();
  requireShown("the time-attack ticket", Stage::Instance().FindActive<TimeAttackTicketUI>(),
               ConfigTable::Get().TimeAttackTicketIntervalHour, m_timeAttackTickets, wallet.TimeAttackTicket());
  requireShown("the PvP ticket", Stage::Instance().FindActive<PvpTicketUI>(), ConfigTable::Get().PvpTicketIntervalHour,
               m_pvpTickets, wallet.PvpTicket());
}

}  // namespace torqlet
