#pragma once

#include <string_view>

namespace torqlet {

/// How long a message that goes away by itself stays, so that it can be read: a few seconds at least, longer for a
/// longer text, and never so long that it stands in the way.
float ReadingSeconds(std::string_view text);

}  // namespace torqlet
