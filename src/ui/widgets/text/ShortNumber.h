#pragma once

#include <string>

namespace torqlet {

/// An amount of a million or more, for a counter that has no room for all its digits: "1.6M", "250M", "12.3B", with the
/// language's decimal mark ("1,6M" in German). It is rounded down, so that it never shows more than there is.
std::string ShortNumber(double amount);

}  // namespace torqlet
