/*
 * Keeps the current Runtime's problem lines in the order they were first reported, without
 * duplicates.
 */
#include "engine/core/Problems.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace torqlet {

void Problems::Report(std::string problem) {
  auto& lines = Runtime::Get<Problems>().m_lines;
  if (std::ranges::find(lines, problem) != lines.end()) return;
  // Logged before the move below, which gives the text away.
  Log::Warning("{}", problem);
  lines.push_back(std::move(problem));
}

const std::vector<std::string>& Problems::All() {
  return Runtime::Get<Problems>().m_lines;
}

void Problems::Clear() {
  Runtime::Get<Problems>().m_lines.clear();
}

}  // namespace torqlet
