/*
 * Plays one saved game through a series of forked children, and lets the state that each one loads
 * show what survived the kill before it. A Child wraps the process and the pipe that its intents
 * arrive through, and the Ledger compares each intent's starting state with what the previous one
 * promised. For each life but the last, KillRepeatedly hears some intents, waits, kills, drains
 * the pipe and only then books the kill, since the last line in the pipe names the action that was
 * cut short.
 */
#include "tools/endure/KillRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

#include <fmt/format.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Strings.h"
#include "tools/endure/Dice.h"
#include "tools/endure/Invariants.h"
#include "tools/endure/Victim.h"

namespace torqlet {
namespace {

using WallClock = std::chrono::steady_clock;

/// One life of the game, in a child process that tells its intents through a pipe.
class Child {
 public:
  Child(const std::filesystem::path& folder, std::uint64_t seed, int life) {
    int ends[2];
    if (pipe(ends) != 0 || (m_pid = fork()) < 0) throw std::system_error(errno, std::generic_category());
    if (m_pid == 0) {
      close(ends[0]);
      Live(ends[1], folder, seed, life);
    }
    // The parent must not keep the writing end, or read would never report the end of the pipe
    // after the child's death.
    close(ends[1]);
    m_pipe = ends[0];
  }

  ~Child() {
    Kill();
    close(m_pipe);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  /// None once the child is dead and all that it told has been read.
  std::optional<Intent> Next() const {
    std::string line;
    for (char letter; read(m_pipe, &letter, 1) == 1; line += letter) {
      if (letter != '\n') continue;
      const auto parts = Split(line, '|');
      return Intent{std::string(parts.at(0)), std::string(parts.at(1)), std::string(parts.at(2))};
    }
    return std::nullopt;
  }

  /// False when it had ended by itself.
  bool Kill() {
    if (m_pid <= 0) return false;
    int status = 0;
    kill(m_pid, SIGKILL);
    // Clearing m_pid as the child is reaped makes a second call, such as the destructor's, return
    // false rather than signal a pid that may have been reused.
    waitpid(std::exchange(m_pid, 0), &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  [[noreturn]] static void Live(int out, const std::filesystem::path& folder, std::uint64_t seed, int life) {
    try {
      PlayUntilKilled(folder, seed, life, [out](const Intent& intent) {
        const std::string line = fmt::format("{}|{}|{}\n", intent.action, intent.before, intent.after);
        if (write(out, line.data(), line.size()) < 0) _exit(1);
      });
    } catch (const std::exception& fault) {
      std::cerr << fault.what() << '\n';
    }
    // Skips the exit handlers and stdio buffers inherited from the parent. Ending by an exit
    // status, not by SIGKILL, is what makes Kill return false.
    _exit(1);
  }

  pid_t m_pid = 0;
  int m_pipe = -1;
};

/// Holds each intent against the one before it, across deaths too.
class Ledger {
 public:
  void Hear(const Intent& intent) {
    const auto now = WallClock::now();
    if (!m_action.empty()) m_durations[m_action] = now - m_since;
    m_action = intent.action;
    m_since = now;
    // An intent without a starting state only names and times an action; m_last and m_wasKilled
    // wait for the next one that has a state.
    if (intent.before.empty()) return;

    if (m_last) {
      const bool isDone = intent.before == m_last->after;
      // After an intent from A to B, the next must start from B. A is accepted only if a kill came
      // between, and any other state is a violation.
      if (!isDone && !(m_wasKilled && intent.before == m_last->before)) {
        throw Violation(fmt::format("'{}' from {} should leave {}, but left {}", m_last->action, m_last->before,
                                    m_last->after, intent.before));
      }
      if (!m_cutShort.empty()) ++outcomes[m_cutShort + (isDone ? ", done" : ", not done")];
    }
    m_last = intent;
    m_wasKilled = false;
    m_cutShort.clear();
  }

  void NoteKill() {
    m_wasKilled = true;
    // With equal states before and after, the next load could not tell done from not done, so such
    // a kill is counted at once under the action's name alone.
    if (m_last && m_action == m_last->action && m_last->before != m_last->after) {
      m_cutShort = m_action;
    } else {
      ++outcomes[m_action];
    }
    m_action.clear();
  }

  /// How long the action under way took the last time.
  WallClock::duration ExpectedDuration() { return m_durations[m_action]; }

  std::map<std::string, int> outcomes;

 private:
  std::optional<Intent> m_last;
  bool m_wasKilled = false;
  std::string m_action, m_cutShort;
  WallClock::time_point m_since;
  std::map<std::string, WallClock::duration> m_durations;
};

}  // namespace

std::map<std::string, int> KillRepeatedly(std::uint64_t seed, int kills) {
  constexpr int kMostIntents = 12;
  const DataFolder folder;
  Dice dice(seed);
  Ledger ledger;
  // With 3 kills, lives 0 to 2 are killed and life 3 ends the run.
  for (int life = 0;; ++life) {
    Child child(folder / "data", seed + life, life);
    // The last life only has to start and say what it has loaded.
    for (int intents = life == kills ? 2 : dice.Range(1, kMostIntents); intents > 0; --intents) {
      const auto intent = child.Next();
      if (!intent) throw Violation(fmt::format("the game failed after {} kills", life));
      ledger.Hear(*intent);
    }
    if (life == kills) return ledger.outcomes;

    // An action not timed yet has a duration of zero, so it is killed without a wait.
    std::this_thread::sleep_for(ledger.ExpectedDuration() * dice.Value());
    if (!child.Kill()) throw Violation(fmt::format("the game failed after {} kills", life));
    while (const auto intent = child.Next()) ledger.Hear(*intent);
    ledger.NoteKill();
  }
}

}  // namespace torqlet
