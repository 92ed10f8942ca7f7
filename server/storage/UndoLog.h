#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace torqlet::server {

/// How to take back what a transaction changed in memory beside the database, so that a refused transaction leaves
/// what is kept there as it was. For one thread at a time.
class UndoLog {
 public:
  /// Each change adds its undoing as it is made.
  void Add(std::function<void()> undo) { m_steps.push_back(std::move(undo)); }

  /// Undoes every change, the latest first.
  void Undo() noexcept {
    while (!m_steps.empty()) {
      const std::function<void()> step = std::move(m_steps.back());
      m_steps.pop_back();
      step();
    }
  }

  /// Keeps the changes.
  void Clear() noexcept { m_steps.clear(); }

 private:
  std::vector<std::function<void()>> m_steps;
};

}  // namespace torqlet::server
