#include "tools/endure/Fuzzing.h"

#include <climits>
#include <cmath>

#include "data/records/PvpDeck.h"
#include "data/tables/PvpNpcTable.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "framework/GameCipher.h"
#include "framework/formats/Envelope.h"
#include "modes/pvp/PvpInfo.h"
#include "player/util/Backup.h"
#include "tools/endure/Invariants.h"
#include "tools/endure/Mutator.h"
#include "tools/endure/RandomPlayer.h"
#include "tools/endure/Touchables.h"

namespace torqlet {
namespace {

/// Played before the first case, so that most slices hold something.
constexpr int kWarmUpActions = 300;
constexpr int kActionsPerCase = 40;
/// From a start, past the splash.
constexpr double kSecondsToTitle = 30;

/// A game some days in, and a random player to try out what damage does to it.
struct Subject {
  Subject(std::uint64_t seed, Coverage& covered) : installation(OptionsOfRun(seed)), dice(seed), coverage(covered) {
    installation.Game().SkipToMidGame();
  }

  void Play(int actions) {
    for (; actions > 0; --actions) {
      player.Act();
      CheckPossessions(installation.Game());
      coverage.Count(installation);
    }
    player.ReturnToGarage();
  }

  std::string Damage(std::string text, int times) {
    for (; times > 0; --times) text = Mutate(text, dice);
    Log::Debug("Damaged: {}", text);
    return text;
  }

  void PlayWhatIsSaved() {
    installation.Game().Step();
    player.ReturnToGarage();
    CheckPossessions(installation.Game());
    if (dice.OneIn(4)) player.RunErrand();
    Play(kActionsPerCase);
  }

  Installation installation;
  Dice dice;
  Coverage& coverage;
  RandomPlayer player{installation, dice};
};

Preferences::Value DamageSlice(const Preferences::Value& value, Subject& subject) {
  constexpr float kOddReals[] = {-1, 3e38f, std::numeric_limits<float>::infinity()};
  if (subject.dice.OneIn(20) || std::holds_alternative<float>(value)) return subject.dice.Pick(kOddReals);
  if (const int* number = std::get_if<int>(&value)) {
    return static_cast<int>(std::clamp<std::int64_t>(MutateNumber(*number, subject.dice), INT_MIN, INT_MAX));
  }
  return subject.Damage(std::get<std::string>(value), subject.dice.Range(1, 4));
}

/// The title's question whether the game may be played, which an unlucky reply may answer with no.
bool IsStatus(std::string_view reply) {
  return reply.find("maintenance") != reply.npos;
}

/// Until the next start, the server's replies that `chosen` picks reach the game damaged.
void DamageReplies(Subject& subject, std::string kind, std::function<bool(std::string_view reply)> chosen) {
  subject.installation.Server().rewrite = [&subject, kind = std::move(kind),
                                           chosen = std::move(chosen)](std::string body) {
    const std::string reply = Envelope::DecodeReply(GameCipher(), body);
    if (!chosen(reply)) return body;
    ++subject.coverage.damaged[kind];
    return Envelope::Seal(GameCipher(), subject.Damage(reply, subject.dice.Range(1, 4)), 0);
  };
}

/// Damages half the replies but the game's status.
void DamageErrand(Subject& subject) {
  DamageReplies(subject, "replies",
                [&subject](std::string_view reply) { return !IsStatus(reply) && !subject.dice.OneIn(2); });
  subject.player.RunErrand();
}

/// Starts again with every status damaged and taps about the title. Since the damage may rightly keep the player out,
/// the player then gives up and comes back later.
void DamageStatus(Subject& subject) {
  constexpr int kTaps = 12;
  constexpr double kPauseSeconds = 0.5;
  subject.installation.Restart();
  GameDriver& game = subject.installation.Game();
  const std::int64_t before = subject.coverage.damaged["statuses"];
  DamageReplies(subject, "statuses", IsStatus);
  const auto isAnswered = [&] { return subject.coverage.damaged["statuses"] > before || game.SceneName() == "Game"; };
  try {
    game.WaitUntil(isAnswered, kSecondsToTitle);
  } catch (const DriveError&) {
    Log::Debug("The title has not asked for the status");
  }
  for (int tap = 0; tap < kTaps && game.SceneName() != "Game" && !Stage::Instance().IsQuitting(); ++tap) {
    if (const auto targets = Touchables(); !targets.empty()) TapAt(game, subject.dice.Pick(targets).point);
    game.Wait(kPauseSeconds);
  }
  subject.installation.Server().rewrite = {};
  if (game.SceneName() != "Game" || Stage::Instance().IsQuitting()) subject.installation.Restart();
  subject.player.ReturnToGarage();
}

}  // namespace

void FuzzSaves(std::uint64_t seed, int cases, Coverage& coverage) {
  Subject subject(seed, coverage);
  subject.Play(kWarmUpActions);
  const Preferences::Values sound = Preferences::Instance().All();
  for (; cases > 0; --cases) {
    subject.installation.Restart();
    Preferences::Instance().DeleteAll();
    for (const auto& [key, value] : sound) {
      const bool isDamaged = subject.dice.OneIn(4);
      if (isDamaged) {
        Log::Debug("Damaging {}", key);
        ++coverage.damaged["saved slices"];
      }
      Preferences::Instance().Set(key, isDamaged ? DamageSlice(value, subject) : value);
    }
    subject.installation.Restart();
    subject.PlayWhatIsSaved();
  }
}

void FuzzBackups(std::uint64_t seed, int cases, Coverage& coverage) {
  Subject subject(seed, coverage);
  subject.Play(kWarmUpActions);
  const std::string sound = TQUtil::GetDataBackUp();
  for (; cases > 0; --cases) {
    ++coverage.damaged["backups"];
    if (!TQUtil::RestoreBackup(subject.Damage(sound, subject.dice.Range(1, 8)))) continue;
    Stage::Instance().LoadScene("Title");
    subject.PlayWhatIsSaved();
  }
}

void FuzzReplies(std::uint64_t seed, int cases, Coverage& coverage) {
  Subject subject(seed, coverage);
  for (; cases > 0; --cases) {
    // A restart ends the damage, and so every case begins it anew.
    subject.dice.OneIn(4) ? DamageStatus(subject) : DamageErrand(subject);
    subject.Play(kActionsPerCase);
    // Tickets refill, and what the game has fetched goes stale.
    subject.installation.Game().Away(TimeSpan::FromHours(2).TotalSeconds());
  }
}

void FuzzDecks(std::uint64_t seed, int cases, Coverage& coverage) {
  Subject subject(seed, coverage);
  for (; cases > 0; --cases) {
    const std::string sound = TQUtil::CreatePvpNpcPvpInfo(subject.dice.Pick(PvpNpcTable::Datas()).get());
    const std::string text = subject.Damage(sound, subject.dice.Range(1, 4));
    ++coverage.damaged["decks"];
    for (const auto& [leg, car] : TQUtil::DeserializePvpInfoB(text, true).Cars) {
      car->ActiveSkill();
      for (const RouteSection section : {RouteSection{1, 1}, RouteSection{0.5f, 1}}) {
        const float speed = car->GetBezierRouteSpeed(section, nullptr, false);
        if (!std::isfinite(speed) || speed <= 0) throw Violation(fmt::format("a car's speed is {} in {}", speed, text));
      }
      car->Gold();
    }
  }
}

}  // namespace torqlet
