#include "server/standalone/Turnstile.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;

/// Lets in one at a time the threads named by `arrivals`, each started once the one before waits, and gives the order
/// in which they went in: 'I' for one that came in turn, 'L' for one that came later.
std::string OrderOfEntry(const std::string& arrivals) {
  Turnstile turns(1);
  turns.Enter();
  std::mutex lock;
  std::string entered;
  std::vector<std::jthread> threads;
  for (const char arrival : arrivals) {
    threads.emplace_back([&, arrival] {
      turns.Enter(arrival == 'L' ? Turnstile::Later : Turnstile::InTurn);
      {
        const std::lock_guard guard(lock);
        entered += arrival;
      }
      turns.Leave();
    });
    while (turns.Waiters() < threads.size()) std::this_thread::sleep_for(1ms);
  }
  turns.Leave();
  threads.clear();
  return entered;
}

TEST(Turnstile, ThoseThatComeLaterGoInAfterTheOthersButAreNotHeldOffForEver) {
  const std::pair<std::string, std::string> cases[] = {
      {"IIII", "IIII"},
      {"LLL", "LLL"},
      {"LLII", "IILL"},
      // Of every four places handed on while both wait, one goes to those that came later.
      {"LLIIIIII", "IIILIIIL"},
      {"IILIIIIIIL", "IIILIIILII"},
  };
  for (const auto& [arrivals, entered] : cases) EXPECT_EQ(OrderOfEntry(arrivals), entered) << arrivals;
}

}  // namespace
}  // namespace torqlet::server
