#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace torqlet {

// What PvP asks of the game server. Without a network no callback is called.

class PvpUser;

namespace TQUtil {

/// Leaves the player's deck for others to race against.
void SetPvpInfo(const std::string& pvpInfo, std::function<void(bool)> callback);

/// Searches ever wider windows around the score, from the narrowest if `isFirst`. A failed transfer ends the search
/// without a call back.
void PvpFindEnemy(int myScore, bool isFirst, std::function<void(bool, std::shared_ptr<PvpUser>)> callback);

/// Takes the nickname and the trophy score from the server. The callback hears whether both came.
void GetUserInfo(std::function<void(bool)> callback);

/// What the server made of a match.
struct PvpOutcome {
  int winningStreak = 0;
  /// The score that the server held just before it counted the match, however it changed since the game last asked.
  int scoreBefore = 0;
};

/// Without an outcome, what the player reads of the match's result.
using PvpUncounted = std::string;
/// Reports a match and takes the new score, as a claim that pays the match's badges once the server has counted it,
/// now or when it is sent again (GiftClaims). The callback gets the outcome, or none unless the server counted the
/// match in answer to this sending, and then what to tell the player: that the result will be counted when it is sent
/// again, or that it was not recorded. Unlike the others it is called without a network too. `knownBefore` is the
/// score that the game knew, for a server that does not say its own.
void SetPvpResult(bool win, int knownBefore,
                  std::function<void(std::optional<PvpOutcome>, const PvpUncounted&)> callback = {});

/// Sends again each result that waits to be counted, and then calls back with none when none waits, or else with
/// what the player reads of the one that waits. The server counts a result against the match started last, so no
/// match starts while an earlier one's result waits.
void SettleKeptPvpResults(std::function<void(const std::optional<PvpUncounted>&)> callback);

// Tools for developers.
/// Only logs the nickname, and never calls back.
void GetNickname(const std::function<void(bool)>& callback);
/// Upload and remove the rows of the "PvpNpc" table as computer opponents.
void CreatePvpNpcs();
void DeletePvpNpcs();

}  // namespace TQUtil

}  // namespace torqlet
