#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

namespace torqlet {

/// An event with any number of listeners, called in the order they connected. A listener may connect, disconnect,
/// emit or destroy its owner while it runs; one connected during an emission is first called by the next.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens until `owner` ends or is disconnected.
  void Connect(const Lifetime& owner, Listener listener) { Add(owner.AliveToken(), std::move(listener)); }

  /// Listens for as long as the signal exists.
  void Connect(Listener listener) { Add(nullptr, std::move(listener)); }

  void Disconnect(const Lifetime& owner) {
    for (const auto& slot : m_slots) slot->connected &= slot->owner != owner.AliveToken();
  }

  void DisconnectAll() {
    for (const auto& slot : m_slots) slot->connected = false;
  }

  void Emit(Args... args) const {
    const auto slots = m_slots;
    for (const auto& slot : slots) {
      if (slot->Listens()) slot->listener(args...);
    }
  }

 private:
  struct Slot {
    Lifetime::Token owner;
    Listener listener;
    bool connected = true;

    bool Listens() const { return connected && (!owner || *owner); }
  };

  void Add(Lifetime::Token owner, Listener listener) {
    std::erase_if(m_slots, [](const auto& slot) { return !slot->Listens(); });
    m_slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(listener)}));
  }

  std::vector<std::shared_ptr<Slot>> m_slots;
};

}  // namespace torqlet
