/*
 * Writes to a preferences store, ends it by closing, file damage, a failing disk, an exception or
 * a kill, and reopens the same folder to see what survived. Restart and Close destroy the open
 * store, which saves changes not yet committed; the tests that set a value and restart without
 * Commit rely on this.
 */
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Random.h"

namespace torqlet {
namespace {

using Recovery = Preferences::Recovery;

class PreferencesTest : public testing::Test {
 protected:
  /// The store as a new start of the game finds it.
  Preferences& Restart() {
    // emplace destroys the previous store first, so its last save is finished before the folder is
    // opened again.
    m_store.emplace().Open(folder.Path());
    return *m_store;
  }
  void Close() { m_store.reset(); }

  const DataFolder folder;

 private:
  std::optional<Preferences> m_store;
};

TEST_F(PreferencesTest, KeepsTypesAndDeletionsAcrossStarts) {
  Preferences& store = Restart();
  store.SetInt("old", 1);
  store.Commit();
  store.DeleteAll();
  store.SetInt("int", -5);
  store.SetFloat("float", 2.f);
  // The explicit length keeps the zero byte inside the text: 2 digits, the zero and 3 bytes of
  // Hangul make 6.
  store.SetString("text", std::string("12\0한", 6));
  const Preferences::Values written = store.All();

  EXPECT_EQ(Restart().All(), written);
  // A text is not read as a number, even one that starts with digits; the default comes back.
  EXPECT_EQ(Restart().GetInt("text", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodStartRestored) {
  // The next start finds this 100 in a good file and keeps a copy of it. The 200 set after that
  // start is lost with the damaged file.
  Restart().SetInt("gold", 100);
  int number = 0;
  // An emptied file counts as damage too, not as a new store.
  for (const std::string& damage : {std::string(5000, 'x'), std::string()}) {
    Restart().SetInt("gold", 200);
    Close();
    WriteFileAtomically(folder / "save.db", damage);

    Preferences& store = Restart();
    EXPECT_EQ(store.LastRecovery(), Recovery::RestoredLastGoodCopy);
    EXPECT_EQ(store.GetInt("gold"), 100);
    EXPECT_EQ(ReadFile(folder / ("save.damaged-" + std::to_string(++number) + ".db")), damage);
  }
  EXPECT_EQ(Restart().LastRecovery(), Recovery::None);
}

TEST_F(PreferencesTest, StartsAfreshWhenTheCopyIsDamagedToo) {
  WriteFileAtomically(folder / "save.db", std::string(5000, 'x'));
  WriteFileAtomically(folder / "save.last-good.db", std::string(5000, 'y'));
  Preferences& store = Restart();
  EXPECT_EQ(store.LastRecovery(), Recovery::StartedAfresh);
  store.SetInt("gold", 1);
  EXPECT_EQ(Restart().GetInt("gold"), 1);
}

TEST_F(PreferencesTest, AFailedCommitIsReportedOnceAndTriedAgain) {
  Preferences& store = Restart();
  int reports = 0;
  store.CommitFailed.Connect([&] { ++reports; });
  store.SetString("cars", std::string(100'000, 'c'));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may grow to 20,000 bytes, too few for the 100,000 above. Only the soft limit is lowered,
  // so it can be raised again afterwards.
  const rlimit fullDisk{20'000, usual.rlim_max};
  // By default this signal ends the process; when it is ignored, the write fails with an error
  // instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  // The second Commit runs only because the first failed, so two failures must lead to one report.
  const bool committed = store.Commit() || store.Commit();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(committed);
  EXPECT_EQ(reports, 1);
  // The failed change is still held and needs no second SetString.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(Restart().GetString("cars").size(), 100'000u);
}

TEST_F(PreferencesTest, AStepCutShortByAnExceptionIsNotSaved) {
  const auto run = [&] {
    Preferences store;
    store.Open(folder.Path());
    store.SetInt("gold", 100);
    store.Commit();
    store.SetInt("gold", 0);
    // Unwinding destroys the local store while the 0 is uncommitted. Here, unlike on an ordinary
    // close, the destructor must not save.
    throw std::logic_error("before the car that was paid for is added");
  };
  EXPECT_THROW(run(), std::logic_error);
  EXPECT_EQ(Restart().GetInt("gold"), 100);
}

TEST_F(PreferencesTest, AKilledGameLeavesEachStepWholeOrAbsent) {
  constexpr int kKeys = 10;
  // The content follows from the step number, so keys left over from the step before would show.
  const auto contentAt = [](int step) { return std::string(3000, static_cast<char>('a' + step % 26)); };
  RandomSource random(1);
  int reached = 0;
  for (int round = 0; round < 15; ++round) {
    // No byte is ever sent. The child closes its end after its first commit, and the parent's read
    // then returns 0 for end of file.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      Preferences& store = Restart();
      // Only SIGKILL ends this loop, so the child never runs destructors or goes on to other
      // tests.
      for (int step = reached + 1;; ++step) {
        store.SetInt("step", step);
        for (int key = 0; key < kKeys; ++key) store.SetString(std::to_string(key), contentAt(step));
        store.Commit();
        if (step == reached + 1) close(started[1]);
      }
    }
    // While the parent held this end open, its read would never see the end of file.
    close(started[1]);
    char unused = 0;
    ASSERT_EQ(read(started[0], &unused, 1), 0);
    close(started[0]);
    // A random delay of up to 20 ms lets the kill land at different points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const Preferences& store = Restart();
    ASSERT_EQ(store.LastRecovery(), Recovery::None);
    ASSERT_GT(store.GetInt("step"), reached);
    reached = store.GetInt("step");
    for (int key = 0; key < kKeys; ++key) ASSERT_TRUE(store.GetString(std::to_string(key)) == contentAt(reached));
    // Closed before the next fork, so that the child does not inherit an open store.
    Close();
  }
}

}  // namespace
}  // namespace torqlet
