#pragma once

#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

/// Log lines tagged "[Category] ".
namespace torqlet::Log {

TQ_ENUM(Category, Default, JSON, JSONCommand, JSONObject, Http, HttpResponse, Loading, Dialog);

/// Always written, as a warning. The category may be a Category or any other value.
void i(FormatArgument category, FormatArgument message);
void i(FormatArgument message);

/// Written as an error, unless the preference "LOG" + the category's name holds another number than 1.
void e(Category category, FormatArgument message);
void e(FormatArgument message);

}  // namespace torqlet::Log
