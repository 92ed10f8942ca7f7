#pragma once

#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"

namespace torqlet {

/// Messages pushed by a server. This class only notes which topics were joined; no message ever comes.
class PushService {
 public:
  virtual ~PushService() = default;

  static PushService& Instance() { return Runtime::Get<PushService>(); }

  virtual void Subscribe(const std::string& topic) { m_topics.insert(topic); }
  virtual void Unsubscribe(const std::string& topic) { m_topics.erase(topic); }
  bool IsSubscribed(const std::string& topic) const { return m_topics.contains(topic); }

  /// The registration token, which is a secret.
  Signal<std::string> TokenReceived;
  /// The sender.
  Signal<std::string> MessageReceived;

 private:
  std::set<std::string> m_topics;
};

}  // namespace torqlet
