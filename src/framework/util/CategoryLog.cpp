/*
 * Puts the category tag before a message and passes it to Write.
 */
#include "framework/util/CategoryLog.h"

#include "engine/core/Preferences.h"

namespace torqlet::Log {

void i(FormatArgument category, FormatArgument message) {
  Write(Level::Warning, Format("[{0}] {1}", category, message));
}

void i(FormatArgument message) {
  i(Category::Default, message);
}

void e(Category category, FormatArgument message) {
  // Read at each call, so a change applies at once. An unset preference counts as 1; "LOGHttp" at
  // 0 silences Http errors.
  if (Preferences::Instance().GetInt(Format("LOG{0}", category), 1) != 1) return;
  Write(Level::Error, Format("[{0}] {1}", category, message));
}

void e(FormatArgument message) {
  e(Category::Default, message);
}

}  // namespace torqlet::Log
