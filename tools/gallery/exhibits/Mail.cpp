#include "player/online/MessageManager.h"
#include "server/Administration.h"
#include "server/EmbeddedServer.h"
#include "tools/gallery/Exhibit.h"
#include "tools/gallery/Wording.h"

namespace torqlet {

TQ_EXHIBIT(Mailbox) {
  game.SkipToMidGame();
  // The operator writes these in English for everyone.
  const auto send = [](const char* text, server::ItemType type, int id, int value) {
    AllowForeignText(text);
    Runtime::Get<server::EmbeddedServer>().Admin().SendMailToAll({text, {type, id, value}});
  };
  send("Sorry for the pit stop! The track was closed for an hour while we painted new lines on it.",
       server::ItemType::Gold, 0, 25000);
  send("A visitor from Midnight", server::ItemType::Car, 76, 1);
  send("Weekend gift", server::ItemType::CarBox, 2, 3);
  MessageManager::Instance().GetMessages([](bool) { PopupUI::ShowPopup(PopupType::MessagePopup); });
  game.WaitForPopup(PopupType::MessagePopup);
}

TQ_EXHIBIT(MailboxEmpty) {
  game.SkipToGarage();
  game.Open(PopupType::MessagePopup);
}

TQ_EXHIBIT(MailCoupon) {
  game.SkipToGarage();
  game.Open(PopupType::CouponPopup);
}

}  // namespace torqlet
