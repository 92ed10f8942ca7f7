#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace torqlet {

/// The platform's social network and leaderboards. This class only notes what it is told.
class SocialService {
 public:
  using Scores = std::map<std::string, std::int64_t, std::less<>>;

  virtual ~SocialService() = default;

  static SocialService& Instance() { return Runtime::Get<SocialService>(); }

  virtual void Initialize() { m_initialized = true; }
  virtual void ReportScore(std::string_view leaderboard, std::int64_t score) {
    m_scores[std::string(leaderboard)] = score;
  }

  bool IsInitialized() const { return m_initialized; }
  /// The last score of each leaderboard.
  const Scores& ReportedScores() const { return m_scores; }

 private:
  bool m_initialized = false;
  Scores m_scores;
};

}  // namespace torqlet
