#pragma once

#include <stdexcept>
#include <string_view>

#include "framework/formats/JSONObject.h"

namespace torqlet {

// The members that a saved record cannot do without. Each read throws std::invalid_argument when its member is missing
// or of another kind, and so do the records' constructors that read a saved form.

/// The low 32 bits of a whole number.
int RequireInt(const JSONObject& record, std::string_view name);
JSONObject RequireObject(const JSONObject& record, std::string_view name);

}  // namespace torqlet
