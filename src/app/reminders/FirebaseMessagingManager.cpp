/*
 * Logs the arrival of push tokens and messages, and matches the topic subscription to the player's
 * push setting, which is read once in HandleStart.
 */
#include "app/reminders/FirebaseMessagingManager.h"

#include "engine/core/Log.h"
#include "engine/platform/services/PushService.h"
#include "engine/scene/Bind.h"
#include "framework/PrefsManager.h"

namespace torqlet {
namespace {

constexpr const char* kTopic = "common";

}  // namespace

TQ_BIND(FirebaseMessagingManager);

void FirebaseMessagingManager::HandleStart() {
  PushService& push = PushService::Instance();
  push.TokenReceived.Connect(*this, [](const std::string&) { Log::Debug("Received a registration token"); });
  push.MessageReceived.Connect(
      *this, [](const std::string& sender) { Log::Debug("Received a new message from: {}", sender); });
  // Both branches call the service, so a player who has since switched push off is taken out of
  // the topic.
  if (PrefsManager::IsOnServerPush()) {
    push.Subscribe(kTopic);
  } else {
    push.Unsubscribe(kTopic);
  }
}

}  // namespace torqlet
