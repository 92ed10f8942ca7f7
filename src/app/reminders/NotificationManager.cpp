/*
 * Plans up to two local reminders, six and twelve hours ahead, and leaves out one that would fire
 * outside the daytime.
 */
#include "app/reminders/NotificationManager.h"

#include "framework/PrefsManager.h"
#include "framework/lang/LangPack.h"

namespace torqlet {
namespace {

constexpr int kFirstHour = 11;
constexpr int kLastHour = 20;

void ScheduleInDaytime(std::string_view textKey, int seconds) {
  const Reminder reminder = NotificationManager::CreateNotification(LangPack::Get(textKey), seconds);
  const int hour = reminder.fireDate.Hour();
  // Both limits are included, so 20:59 still passes. Leaving at 9:00 gives 15:00, which is
  // scheduled, and 21:00, which is not.
  if (hour >= kFirstHour && hour <= kLastHour) ReminderService::Instance().Schedule(reminder);
}

}  // namespace

void NotificationManager::ScheduleLocalNotification() const {
  if (!PrefsManager::IsOnServerPush()) return;
  // Clearing first keeps repeated calls from piling up reminders.
  CancelAllLocalNotification();
  ScheduleInDaytime("LocalNotificationHour6", HOUR_6);
  ScheduleInDaytime("LocalNotificationHour12", HOUR_12);
}

void NotificationManager::CancelAllLocalNotification() const {
  ReminderService::Instance().CancelAll();
}

Reminder NotificationManager::CreateNotification(std::string content, std::int64_t fireAfterSec,
                                                 TimeSpan repeatInterval) {
  return {.fireDate = DateTime::Now().AddSeconds(static_cast<double>(fireAfterSec)),
          .title = "Torqlet",
          .body = std::move(content),
          .repeatInterval = repeatInterval};
}

}  // namespace torqlet
