/*
 * Keeps reminders in a text file, one per line with four tab-separated fields: date, title, body
 * and repeat interval. Nothing is cached: Schedule reads the whole file and writes it back with a
 * line added, Pending parses it afresh, and CancelAll deletes it. A list that cannot be read
 * counts as empty.
 */
#include "engine/platform/services/ReminderService.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace torqlet {
namespace {

std::filesystem::path ListFile() {
  return DataFolder::Instance() / "reminders.txt";
}

// Title and body must not bring separators of their own: a tab inside a title would make five
// fields, and Pending would drop the line.
std::string AsOneField(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\t' || c == '\n'; }, ' ');
  return text;
}

}  // namespace

ReminderService& ReminderService::Instance() {
  return Runtime::Get<ReminderService>();
}

void ReminderService::Schedule(const Reminder& reminder) {
  const std::string list =
      fmt::format("{}{}\t{}\t{}\t{}\n", ReadFile(ListFile()).value_or(""), reminder.fireDate.ToString(),
                  AsOneField(reminder.title), AsOneField(reminder.body), reminder.repeatInterval.TotalMilliseconds());
  if (!WriteFileAtomically(ListFile(), list)) Log::Warning("A reminder could not be kept");
}

void ReminderService::CancelAll() {
  std::error_code ignored;
  std::filesystem::remove(ListFile(), ignored);
}

std::vector<Reminder> ReminderService::Pending() const {
  const std::string list = ReadFile(ListFile()).value_or("");
  std::vector<Reminder> reminders;
  for (const std::string_view line : Split(list, '\n')) {
    const auto fields = Split(line, '\t');
    // Lines without exactly four fields or with an unreadable date are skipped; an unreadable
    // interval becomes 0, which means a reminder that fires once.
    if (const auto fireDate = fields.size() == 4 ? DateTime::Parse(fields[0]) : std::nullopt) {
      const TimeSpan interval(ParseNumber<std::int64_t>(fields[3]).value_or(0));
      reminders.push_back({*fireDate, std::string(fields[1]), std::string(fields[2]), interval});
    }
  }
  return reminders;
}

}  // namespace torqlet
