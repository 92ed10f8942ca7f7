/*
 * Appends usage events to a log file, one line of time, name and parameter=value each. The file is
 * opened and closed for every event, so no handle is kept between calls.
 */
#include "engine/platform/services/AnalyticsService.h"

#include <fstream>

#include "engine/core/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Runtime.h"

namespace torqlet {

AnalyticsService& AnalyticsService::Instance() {
  return Runtime::Get<AnalyticsService>();
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
  const DataFolder& folder = DataFolder::Instance();
  const std::filesystem::path log = folder / "analytics.log";
  std::error_code error;
  // On a missing file file_size returns the largest uintmax_t, which passes the size test; !error,
  // read after the call, keeps that from causing a rename.
  if (std::filesystem::file_size(log, error) >= kMaxLogBytes && !error) {
    std::filesystem::rename(log, folder / "analytics.old.log", error);
  }
  std::ofstream(log, std::ios::app) << DateTime::Now().ToString() << ' ' << name << ' ' << parameter << '=' << value
                                    << '\n';
}

}  // namespace torqlet
