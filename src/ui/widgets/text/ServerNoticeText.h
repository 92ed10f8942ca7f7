#pragma once

#include <string>

#include "ui/widgets/text/LabelDriver.h"

namespace torqlet {

/// Writes into its label what is true of where the game keeps its data: the text of `localKey` when the game plays on
/// the server inside its own process, that of `sharedKey` with the server's address when it plays on a server that
/// others share.
class ServerNoticeText : public LabelDriver {
  TQ_COMPONENT(ServerNoticeText, LabelDriver);

 protected:
  void HandleStart() override;

 private:
  std::string localKey, sharedKey;
};

}  // namespace torqlet
