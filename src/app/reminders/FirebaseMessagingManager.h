#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

/// Joins or leaves the server's push topic, as the player's push setting says when it starts.
class FirebaseMessagingManager : public Component {
  TQ_COMPONENT(FirebaseMessagingManager, Component);

 protected:
  void HandleStart() override;
};

}  // namespace torqlet
