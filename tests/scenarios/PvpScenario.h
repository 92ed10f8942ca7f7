#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/records/Wealth.h"
#include "engine/platform/WebRequest.h"
#include "framework/Config.h"
#include "framework/GameCipher.h"
#include "framework/formats/Envelope.h"
#include "framework/formats/JSONObject.h"
#include "tests/scenarios/Scenario.h"
#include "tools/drive/game/PvpSteps.h"
#include "tools/drive/game/TimeAttackSteps.h"

namespace torqlet {

/// A game whose requests to the embedded server are recorded, and can be answered in its place or cut off.
class PvpScenario : public Scenario {
 protected:
  /// Their skills never start on a PvP track, and no two share a team.
  const std::vector<int> kSlowDeck{14, 17, 61}, kFastDeck{54, 57, 65};
  static constexpr double kLongestMatchSeconds = 90;

  void StartInGarage(const std::vector<int>& kinds = {}, std::string_view nickname = "Redline") {
    game->SkipToGarage(nickname);
    for (const int kind : kinds) GiveRareCar(kind);
    auto& handler = Web::Instance().localHandler;
    if (!handler) return;
    handler = [this, server = handler](const HttpRequest& request) {
      requests.emplace_back(request.url, JSONObject(Envelope::Open(GameCipher(), *request.body).value()));
      isStopped |= request.url == stopAt;
      if (isStopped) return HttpResponse{.error = "Connection refused"};
      const auto fake = results.find(request.url);
      if (fake == results.end()) return server(request);
      const JSONObject reply{{"success", true}, {"result", fake->second}};
      return HttpResponse{.status = 200, .body = Envelope::Seal(GameCipher(), reply.ToString(), 0)};
    };
  }

  /// Every search finds the holder of that deck.
  void SetOpponent(const std::string& deck) {
    const JSONObject rival{{"uid", "r"}, {"nickName", "[ff0000]Riv"}, {"score", 990}, {"pvpInfo", deck}};
    results[std::string(Config::URL_FIND_ENEMY)] = JSONObject{{"enemys", JsonList{rival}}};
  }

  /// Races the slow deck against a holder of the fast one, and returns once the loss is shown.
  void LoseAMatch() {
    SetOpponent(DeckText(kFastDeck));
    RequestMatch(*game, kSlowDeck);
    game->WaitForPopup(PopupType::PvpResultFailPopup, kLongestMatchSeconds);
  }

  /// The trophies as the result shows them: before the race, after it, and the change.
  void ExpectTrophies(std::string_view before, std::string_view after, std::string_view change) const {
    EXPECT_EQ(game->Text("PvpTrophyUI.m_preScoreLabel"), before);
    EXPECT_EQ(game->Text("PvpTrophyUI.m_currentScoreLabel"), after);
    EXPECT_EQ(game->Text("PvpTrophyUI.m_varScoreLabel"), change);
  }

  static std::string DeckText(const std::vector<int>& kinds) {
    JSONObject cars;
    for (std::size_t leg = 0; leg < kinds.size(); ++leg) {
      cars.Set(std::to_string(leg), JSONObject{{"ID", kinds[leg]}, {"SlotIndex", 0}, {"UniqueKey", -1}});
    }
    return JSONObject{{"Cars", cars}}.ToString();
  }

  std::vector<JSONObject> Sent(std::string_view path) const {
    std::vector<JSONObject> sent;
    for (const auto& [each, body] : requests) {
      if (each == path) sent.push_back(body);
    }
    return sent;
  }

  static std::int64_t Badges() { return Wealth::Instance().GetTeamBadge(Config::CONST_NIGHTMARE_TEAM_ID); }

  std::vector<std::pair<std::string, JSONObject>> requests;
  /// By path, the result to answer with.
  std::map<std::string, JSONObject> results;
  /// The server is gone from the first request for this path on.
  std::string stopAt;
  bool isStopped = false;
};

}  // namespace torqlet
