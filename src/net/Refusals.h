#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torqlet {

class JSONObject;

/// What the player reads, in their language, when the server turned a request down for a reason of its own: it is
/// full, too many new players came from one address, or the login is gone. Each text says what to do. None for the
/// other codes, which the screen that asked words itself ("ServerRefusedError" when it has no words of its own).
std::optional<std::string> ServerRefusalText(const JSONObject& reply);

/// What the player reads of a claim that waits to be sent again (GiftClaims' Kept): why it was not answered (the
/// server's refusal, the failed transfer, or a saved game that cannot be written), then the text `keptKey`, which says
/// that it will be paid once the server answers.
std::string KeptClaimText(const JSONObject& reply, std::string_view keptKey);

/// The reason of a transfer that failed, for a callback with `ok` false: no network, no server reached, or a server
/// that turned the game away.
std::string TransferFailureText();

}  // namespace torqlet
