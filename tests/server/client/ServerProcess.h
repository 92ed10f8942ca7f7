#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace torqlet::server {

struct CommandResult {
  int status = 0;
  std::string output;
};

/// Runs a program found on the PATH to its end. The output holds both its streams.
CommandResult RunCommand(const std::vector<std::string>& command);

std::string ServerProgram();

/// The real `torqlet-server serve` on a free port of `host`, 127.0.0.1 unless another is given or the options say
/// where, with the default settings unless they name a file of settings. Killed with this object.
class ServerProcess {
 public:
  /// Returns once it listens; throws when it does not.
  explicit ServerProcess(const std::filesystem::path& database, const std::vector<std::string>& options = {},
                         const std::string& host = "127.0.0.1");
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void Signal(int signal) const;
  /// The exit status, or -1 after death by a signal.
  int Wait();
  /// The memory that it occupies now.
  std::size_t ResidentBytes() const;
  /// The processor time that it has used so far, in its own threads and the system's.
  double CpuSeconds() const;
  /// The ids of its threads now.
  std::set<pid_t> Threads() const;
  /// The processor time, user and system, of each of its threads that is running.
  std::map<pid_t, double> ThreadCpuSeconds() const;

  std::string url;
  int port = 0;

 private:
  pid_t m_pid = 0;
};

}  // namespace torqlet::server
