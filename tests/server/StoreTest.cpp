#include "server/storage/Store.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/DataFolder.h"
#include "server/protocol/Refusal.h"

namespace torqlet::server {
namespace {

std::vector<PlayerId> Order(std::span<const Standing> standings) {
  std::vector<PlayerId> players;
  for (const Standing& standing : standings) players.push_back(standing.player);
  return players;
}

/// The boards in memory are the store's own: a change made to the table around them shows only once they are dropped,
/// which tells whether a refused transaction dropped them.
class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    store.Transact([](Transaction& transaction) {
      for (int player = 1; player <= 4; ++player) transaction.database.Run("INSERT INTO players (trophies) VALUES (0)");
      transaction.boards.Put(7, {20, 1, 1});
      transaction.boards.Put(7, {10, 1, 2});
      transaction.boards.Put(8, {5, 1, 1});
    });
    store.Transact([](Transaction& transaction) {
      transaction.database.Run("UPDATE scores SET score = 99 WHERE board = 7 AND player = 2");
    });
  }

  std::vector<PlayerId> InMemory(BoardId board) {
    std::vector<PlayerId> players;
    store.Transact([&](Transaction& transaction) { players = Order(transaction.boards.All(board)); });
    return players;
  }

  DataFolder folder;
  Store store{folder / "store.db", [] { return Timestamp{1000}; }};
};

TEST_F(StoreTest, ARefusedTransactionLeavesTheBoardsInMemoryAsTheyWere) {
  EXPECT_THROW(store.Transact([](Transaction& transaction) {
    transaction.boards.Put(7, {30, 2, 3});
    transaction.boards.Put(7, {25, 2, 1});
    transaction.boards.Put(7, {15, 2, 4});
    transaction.boards.Remove(7, 3);
    transaction.boards.Remove(8, 1);
    transaction.boards.Put(9, {1, 2, 1});
    throw Refusal(Code::ServerFull, "the server has no more room");
  }),
               Refusal);
  EXPECT_THAT(InMemory(7), testing::ElementsAre(1, 2));
  EXPECT_THAT(InMemory(8), testing::ElementsAre(1));
  EXPECT_THAT(InMemory(9), testing::IsEmpty());
}

TEST_F(StoreTest, ARefusedTransactionThatChangedTheTableAroundTheBoardsDropsThem) {
  EXPECT_THROW(store.Transact([](Transaction& transaction) {
    transaction.database.Run("DELETE FROM scores WHERE board = 7 AND player = 1");
    transaction.boards.Forget();
    transaction.boards.Put(7, {50, 2, 3});
    throw Refusal(Code::ServerFull, "the server has no more room");
  }),
               Refusal);
  EXPECT_THAT(InMemory(7), testing::ElementsAre(2, 1));
}

/// What a transaction costs the thread that runs them all is what a host's pace weighs: a busy machine, or a wait for
/// the disk, must not make an ordinary request weigh like a heavy one.
TEST_F(StoreTest, TheWorkOfATransactionIsTheProcessorTimeItTookNotItsWaits) {
  store.ShareBetweenThreads();
  std::chrono::nanoseconds waiting{}, working{};
  store.Transact([](Transaction&) { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }, &waiting);
  volatile std::uint64_t sum = 0;
  store.Transact(
      [&](Transaction&) {
        for (std::uint64_t step = 0; step < 50'000'000; ++step) sum = sum + step;
      },
      &working);
  EXPECT_LT(waiting, std::chrono::milliseconds(50));
  EXPECT_GT(working, std::chrono::milliseconds(5));
}

/// A host that has many requests waiting for the one thread delays another host's by one of its own, not by all.
TEST_F(StoreTest, TheTransactionsOfHostsTakeTurnsAtTheThreadThatRunsThem) {
  store.ShareBetweenThreads();
  std::mutex guard;
  std::vector<std::string> order;
  const auto transact = [&](const std::string& host) {
    store.Transact(
        [&](Transaction&) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          const std::scoped_lock lock(guard);
          order.push_back(host);
        },
        nullptr, host);
  };
  std::vector<std::jthread> crowd;
  for (int request = 0; request < 20; ++request) crowd.emplace_back(transact, "crowd");
  // The crowd's requests are all waiting by now, but for one or two being run.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  transact("player");
  crowd.clear();
  const auto served = std::ranges::find(order, "player") - order.begin();
  EXPECT_LE(served, 8) << fmt::format("{}", fmt::join(order, " "));
}

}  // namespace
}  // namespace torqlet::server
