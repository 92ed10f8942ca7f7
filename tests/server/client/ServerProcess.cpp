#include "tests/server/client/ServerProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/Assets.h"

namespace torqlet::server {
namespace {

/// Starts the command and reads its standard output to the end, or only its first line.
pid_t Spawn(std::vector<std::string> command, bool firstLineOnly, std::string& output) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  if (!firstLineOnly) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  for (char c = 0; read(ends[0], &c, 1) == 1 && !(firstLineOnly && c == '\n');) output += c;
  close(ends[0]);
  if (error != 0) throw std::runtime_error("Cannot start " + command[0]);
  return pid;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& command) {
  CommandResult result;
  result.status = ExitStatus(Spawn(command, false, result.output));
  return result;
}

std::string ServerProgram() {
  return ProgramFolder() / "torqlet-server";
}

ServerProcess::ServerProcess(const std::filesystem::path& database, const std::vector<std::string>& options,
                             const std::string& host) {
  const bool isIpv6 = host.find(':') != host.npos;
  std::vector<std::string> command{ServerProgram(), "serve", "--db", database};
  if (std::ranges::find(options, "--listen") == options.end())
    command.insert(command.end(), {"--listen", (isIpv6 ? "[" + host + "]" : host) + ":0"});
  if (std::ranges::find(options, "--settings") == options.end()) {
    command.insert(command.end(), {"--settings", ProgramFolder() / "assets/settings.json"});
  }
  command.insert(command.end(), options.begin(), options.end());
  std::string line;
  m_pid = Spawn(command, true, line);

  constexpr std::string_view kGreeting = "listening on ";
  if (!line.starts_with(kGreeting)) throw std::runtime_error("The server did not start: " + line);
  url = line.substr(kGreeting.size());
  port = std::stoi(url.substr(url.rfind(':') + 1));
}

ServerProcess::~ServerProcess() {
  if (m_pid == 0) return;
  Signal(SIGKILL);
  Wait();
}

void ServerProcess::Signal(int signal) const {
  if (m_pid != 0) kill(m_pid, signal);
}

std::size_t ServerProcess::ResidentBytes() const {
  std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
  for (std::string word; status >> word;) {
    std::size_t kilobytes = 0;
    if (word == "VmRSS:" && status >> kilobytes) return kilobytes * 1024;
  }
  throw std::runtime_error("The server's memory cannot be read");
}

std::set<pid_t> ServerProcess::Threads() const {
  std::set<pid_t> threads;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(m_pid) + "/task")) {
    threads.insert(static_cast<pid_t>(std::stol(task.path().filename().string())));
  }
  return threads;
}

namespace {

/// The user and system time in a /proc stat file, of a process or of one of its threads.
double CpuSecondsIn(const std::filesystem::path& statFile) {
  std::ifstream stat(statFile);
  std::string line;
  std::getline(stat, line);
  // The name, in parentheses, may hold blanks; the times are the 12th and 13th fields after it.
  const auto nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) throw std::runtime_error("The server's processor time cannot be read");
  std::istringstream fields(line.substr(nameEnd + 2));
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
  double user = 0, system = 0;
  if (!(fields >> user >> system)) throw std::runtime_error("The server's processor time cannot be read");
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

double ServerProcess::CpuSeconds() const {
  return CpuSecondsIn("/proc/" + std::to_string(m_pid) + "/stat");
}

std::map<pid_t, double> ServerProcess::ThreadCpuSeconds() const {
  std::map<pid_t, double> seconds;
  for (const pid_t thread : Threads()) {
    try {
      seconds[thread] = CpuSecondsIn(fmt::format("/proc/{}/task/{}/stat", m_pid, thread));
    } catch (const std::runtime_error&) {
      // The thread has ended since it was listed.
    }
  }
  return seconds;
}

int ServerProcess::Wait() {
  return ExitStatus(std::exchange(m_pid, 0));
}

}  // namespace torqlet::server
