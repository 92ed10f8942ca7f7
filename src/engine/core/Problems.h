#pragma once

#include <string>
#include <vector>

namespace torqlet {

/// What the running game passes over in silence: a missing sprite, sound or text, a text too long for its label.
/// Players never see these; tests insist that there are none.
class Problems {
 public:
  /// Logs and keeps the line, unless it has been reported before.
  static void Report(std::string problem);
  static const std::vector<std::string>& All();
  static void Clear();

 private:
  std::vector<std::string> m_lines;
};

}  // namespace torqlet
