#pragma once

#include <functional>
#include <utility>

namespace torqlet {

/// Runs the callback, if there is one, after clearing it, so that it may safely set the next.
template <class Signature, class... Args>
void RunOnce(std::function<Signature>& callback, Args&&... args) {
  if (const auto taken = std::exchange(callback, {})) taken(std::forward<Args>(args)...);
}

}  // namespace torqlet
