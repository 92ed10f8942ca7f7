#include "tools/endure/Installation.h"

namespace torqlet {

Installation::Installation(DriveOptions options) : m_options(std::move(options)) {
  m_options.dataDir = m_folder / "data";
  Start();
}

void Installation::Start() {
  // The first step may already ask the server.
  m_options.launched = [this] {
    m_server.emplace();
    for (const auto& hook : started) hook();
  };
  m_game.emplace(m_options);
  m_game->afterStep = [this] {
    for (const auto& hook : stepped) hook();
  };
}

void Installation::Restart(TimeSpan away, bool isKilled) {
  m_options.now = DateTime::Now() + away;
  if (isKilled) m_game->Kill();
  // Or every start would draw the same boxes.
  ++m_options.seed;
  m_server.reset();
  m_game.reset();
  Start();
}

}  // namespace torqlet
