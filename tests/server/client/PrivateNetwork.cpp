#include "tests/server/client/PrivateNetwork.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/DataFolder.h"

namespace torqlet::server {
namespace {

constexpr const char* kMarker = "TORQLET_PRIVATE_NETWORK";

std::vector<std::string> CommandInPrivateNetwork(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"unshare", "-rn", "env", std::string(kMarker) + "=1",
                                   std::filesystem::read_symlink("/proc/self/exe")};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

}  // namespace

bool InPrivateNetwork() {
  return std::getenv(kMarker) != nullptr;
}

std::optional<std::string> PrivateNetworkRefusal() {
  try {
    const CommandResult trial = RunCommand({"unshare", "-rn", "true"});
    if (trial.status == 0) return std::nullopt;
    return "unshare -rn is not allowed here: " + trial.output;
  } catch (const std::runtime_error& error) {
    return std::string("unshare cannot be run here: ") + error.what();
  }
}

void BecomeInPrivateNetwork(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = CommandInPrivateNetwork(arguments);
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  execvp(words[0], words.data());
}

std::optional<CommandResult> RunInPrivateNetwork(const std::vector<std::string>& arguments, std::string& refusal) {
  if (const auto why = PrivateNetworkRefusal()) {
    refusal = *why;
    return std::nullopt;
  }
  return RunCommand(CommandInPrivateNetwork(arguments));
}

void AddLoopbackAddresses(const std::vector<std::string>& addresses) {
  const DataFolder folder;
  const auto batch = folder / "addresses";
  {
    std::ofstream commands(batch);
    commands << "link set lo up\n";
    for (const std::string& address : addresses) {
      const bool isIpv6 = address.find(':') != address.npos;
      commands << (isIpv6 ? "addr add " + address + "/128 dev lo nodad\n" : "addr add " + address + "/32 dev lo\n");
    }
  }
  const CommandResult result = RunCommand({"ip", "-batch", batch});
  if (result.status != 0) throw std::runtime_error("The addresses cannot be put on lo: " + result.output);
}

}  // namespace torqlet::server
