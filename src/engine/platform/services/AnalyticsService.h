#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace torqlet {

/// Where usage events go. This class writes them to the data folder's analytics.log, which never leaves the machine.
class AnalyticsService {
 public:
  /// A log of this size becomes analytics.old.log, in place of the one before.
  static constexpr std::uintmax_t kMaxLogBytes = 128 * 1024;

  virtual ~AnalyticsService() = default;

  static AnalyticsService& Instance();

  /// Answers, on the main thread, whether the service can be used.
  virtual void CheckDependencies(const std::function<void(bool available)>& answer) { answer(true); }
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value);
};

}  // namespace torqlet
