/*
 * Sends every line to one logger on standard error, built on the first Write.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cstdlib>

namespace torqlet::Log {
namespace {

spdlog::logger MakeLogger() {
  spdlog::logger logger("torqlet", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("%H:%M:%S %l: %v");
  // A name spdlog does not know reads as `off`, which silences the log.
  if (const char* level = std::getenv("TORQLET_LOG")) logger.set_level(spdlog::level::from_str(level));
  return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
  // Indexed by Level, so the order here must follow that enum.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  static spdlog::logger logger = MakeLogger();
  logger.log(kLevels[static_cast<std::size_t>(level)], line);
}

}  // namespace torqlet::Log
