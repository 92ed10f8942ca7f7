#pragma once

#include <string>

#include "engine/core/Format.h"

namespace torqlet {

/// An amount of a million or more, for a counter that has no room for all its digits: "1.6M", "250M", "12.3B", with the
/// decimal mark given ("1,6M" in German). It is rounded down, so that it never shows more than there is.
std::string ShortNumber(double amount, NumberMarks marks = {});

}  // namespace torqlet
