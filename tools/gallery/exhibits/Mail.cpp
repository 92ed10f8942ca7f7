/*
 * Shows the mailbox and the coupon popup, full, empty and with a claim left hanging. Mails and
 * coupons are made through the administration of the embedded server, and the player then fetches
 * or redeems them through the game's own path. What the server is to hand out must therefore be in
 * place before the popup is opened.
 */
#include "player/online/MessageManager.h"
#include "server/Administration.h"
#include "server/EmbeddedServer.h"
#include "tools/drive/game/ServerFaults.h"
#include "tools/gallery/Exhibit.h"
#include "tools/gallery/Wording.h"

namespace torqlet {

TQ_EXHIBIT(Mailbox) {
  game.SkipToMidGame();
  // The operator writes these in English for everyone.
  const auto send = [](const char* text, server::ItemType type, int id, int value) {
    // Told before the mail is shown, and with the very text that is sent, so that the next look at
    // the wording does not report it as English left in another language.
    AllowForeignText(text);
    Runtime::Get<server::EmbeddedServer>().Admin().SendMailToAll({text, {type, id, value}});
  };
  send("Sorry for the pit stop! The track was closed for an hour while we painted new lines on it.",
       server::ItemType::Gold, 0, 25000);
  send("A visitor from Midnight", server::ItemType::Car, 76, 1);
  send("Weekend gift", server::ItemType::CarBox, 2, 3);
  // The popup is opened from the callback, when the request for the mails has come back, so the
  // exhibit has to wait for it below and cannot go on at once.
  MessageManager::Instance().GetMessages([](bool) { PopupUI::ShowPopup(PopupType::MessagePopup); });
  game.WaitForPopup(PopupType::MessagePopup);
}

TQ_EXHIBIT(MailboxEmpty) {
  game.SkipToGarage();
  game.Open(PopupType::MessagePopup);
}

TQ_EXHIBIT(MailCouponGifts) {
  game.SkipToGarage();
  // The code must be known to the server before it is typed, and must match what is typed below.
  // Its five gifts fill one result popup with cars, an amount long enough to need grouping,
  // tickets and gems.
  Runtime::Get<server::EmbeddedServer>().Admin().AddCoupon("HAUL", {{server::ItemType::Car, 3, 2},
                                                                    {server::ItemType::Car, 4, 3},
                                                                    {server::ItemType::Gold, 0, 1234567},
                                                                    {server::ItemType::TimeAttackTicket, 0, 3},
                                                                    {server::ItemType::Gem, 0, 20}});
  game.Open(PopupType::CouponPopup);
  game.Type("HAUL");
  game.Tap("CouponPopup.onClick");
  game.WaitForPopup(PopupType::PurchaseResultPopup);
  game.Wait(0.6);
}

// The server gave the gift up, and its reply was lost: the claim waits to be sent again.
TQ_EXHIBIT(MailClaimKept) {
  game.SkipToMidGame();
  AllowForeignText("Weekend gift");
  Runtime::Get<server::EmbeddedServer>().Admin().SendMailToAll({"Weekend gift", {server::ItemType::Diamond, 0, 50}});
  MessageManager::Instance().GetMessages([](bool) { PopupUI::ShowPopup(PopupType::MessagePopup); });
  game.WaitForPopup(PopupType::MessagePopup);
  // Set up only now, when the mails have been fetched and the popup is open; any earlier, the
  // fault would meet that request too and not just the claim. As a local it lasts through the tap
  // and the wait, to the end of the exhibit.
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  game.Tap("MessageCell#0.onClick");
  game.Wait(0.3);
}

TQ_EXHIBIT(MailCoupon) {
  game.SkipToGarage();
  game.Open(PopupType::CouponPopup);
}

TQ_EXHIBIT(MailCouponEmpty) {
  game.SkipToGarage();
  game.Open(PopupType::CouponPopup);
  // Nothing has been typed, so this shows the answer to an empty code.
  game.Tap("CouponPopup.onClick");
}

}  // namespace torqlet
