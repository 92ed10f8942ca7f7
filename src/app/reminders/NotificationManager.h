#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/services/ReminderService.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

/// Calls the player back six and twelve hours after leaving, but only in the daytime.
class NotificationManager : public ZN_Singleton<NotificationManager> {
 public:
  static constexpr int HOUR_6 = 21600;
  static constexpr int HOUR_12 = 43200;

  /// Replaces the pending reminders. Does nothing while the player's push setting is off.
  void ScheduleLocalNotification() const;
  void CancelAllLocalNotification() const;
  static Reminder CreateNotification(std::string content, std::int64_t fireAfterSec, TimeSpan repeatInterval = {});

  // The reminder service needs none of these.

  void Init_Notification() const {}
  void SetNotification(std::string_view /*ticker*/, std::string_view /*title*/, std::string_view /*body*/,
                       int /*second*/) const {}
  void CancelAllNotification() const {}
};

}  // namespace torqlet
