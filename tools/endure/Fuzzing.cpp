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

namespace torqlet {
namespace {

/// Played before the first case, so that most slices hold something.
constexpr int kWarmUpActions = 300;
constexpr int kActionsPerCase = 40;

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
      if (isDamaged) Log::Debug("Damaging {}", key);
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
    if (!TQUtil::RestoreBackup(subject.Damage(sound, subject.dice.Range(1, 8)))) continue;
    Stage::Instance().LoadScene("Title");
    subject.PlayWhatIsSaved();
  }
}

void FuzzReplies(std::uint64_t seed, int cases, Coverage& coverage) {
  Subject subject(seed, coverage);
  for (; cases > 0; --cases) {
    // A restart ends the damage, and so every case begins it anew.
    subject.installation.Server().rewrite = [&subject](std::string body) {
      const std::string reply = Envelope::DecodeReply(GameCipher(), body);
      // The game's status is spared, since it may rightly keep the player out.
      if (reply.find("maintenance") != reply.npos || subject.dice.OneIn(2)) return body;
      return Envelope::Seal(GameCipher(), subject.Damage(reply, subject.dice.Range(1, 4)), 0);
    };
    subject.player.RunErrand();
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
