#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace torqlet {

struct Reminder {
  /// Local time.
  DateTime fireDate;
  std::string title;
  std::string body;
  /// Zero for one that fires once.
  TimeSpan repeatInterval;
};

/// Local notifications. This class keeps the pending ones in the data folder's reminders.txt and shows none.
class ReminderService {
 public:
  virtual ~ReminderService() = default;

  static ReminderService& Instance();

  virtual void Schedule(const Reminder& reminder);
  virtual void CancelAll();

  /// Those of earlier runs included.
  std::vector<Reminder> Pending() const;
};

}  // namespace torqlet
