#pragma once

#include <string>
#include <string_view>

namespace torqlet::Url {

/// Whether the address names this machine.
bool IsLoopback(std::string_view url);

/// Percent-encodes every byte but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace torqlet::Url
