/*
 * Takes a typed coupon code, has GiftClaims redeem it and shows the rewards that come back.
 * onClick locks further submissions until the reply arrives, and TakeReply sorts that reply into a
 * kept claim, a refusal or a list of rewards. Only a redeemed coupon closes the popup; after the
 * other outcomes it stays open for another try.
 */
#include "screens/mail/CouponPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/TextInput.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "net/Refusals.h"
#include "net/TQWWW.h"
#include "player/online/GiftClaims.h"
#include "player/util/Popups.h"
#include "player/util/RewardResult.h"
#include "player/wiring/PopupArguments.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

// The most specific text wins: code 3 looks for CouponError_3, then the server's own refusal text,
// then CouponError_0.
void WarnRefused(const JSONObject& reply) {
  const std::string key = Format("CouponError_{0}", reply.GetInt("code"));
  AlertManager::Show(AlertType::Warning, LangPack::ContainsKey(key)
                                             ? LangPack::Get(key)
                                             : ServerRefusalText(reply).value_or(LangPack::Get("CouponError_0")));
}

/// Shows every reward that arrived, which GiftClaims has granted.
void ShowGranted(const std::vector<JSONObject>& items) {
  std::vector<RewardResult> granted(items.begin(), items.end());
  TQUtil::ShowGranted(LangPack::Get("RewardTitle"), LangPack::Get("CompleteCouponRewardDesc"), std::move(granted),
                      false);
}

/// True when the coupon was redeemed.
bool TakeReply(GiftClaims::Outcome outcome, const JSONObject& reply) {
  if (outcome == GiftClaims::Outcome::Kept) {
    TQWWW::instance().WarnInstead(KeptClaimText(reply, "GiftKept"));
    return false;
  }
  const auto result = TQWWW::ResultOf(reply);
  if (!result) WarnRefused(reply);
  if (!result || !result->Has("item")) return false;
  // The outer "item" is a string that holds JSON of its own, and the rewards are the list named
  // "item" inside it. A missing list counts as empty.
  ShowGranted(JSONObject(result->GetString("item")).GetJSONList("item").value_or(std::vector<JSONObject>()));
  return true;
}

}  // namespace

TQ_BIND(CouponPopup, m_input, onClick);

void CouponPopup::HandleStart() {
  m_input->Focus();
}

void CouponPopup::onClick() {
  // Codes are pasted with the spaces around them, and no code has any of its own.
  const std::string code(Trim(m_input->Text()));
  if (!validSubmit) return;
  if (code.empty()) return AlertManager::Show(AlertType::Warning, LangPack::Get("CouponEmpty"));
  PlayClick();
  // Locked before the request goes out, so that a second click returns early until the reply has
  // come.
  validSubmit = false;
  const auto onReply = [popup = Ref<CouponPopup>(this)](GiftClaims::Outcome outcome, const JSONObject& reply) {
    // Handled before the popup is tested, so the rewards are announced even when the popup has
    // gone.
    const bool isRedeemed = TakeReply(outcome, reply);
    if (!popup) return;
    popup->validSubmit = true;
    if (isRedeemed) popup->HideUI();
  };
  // A false return means that no request was started, so the lock is lifted here instead of in the
  // reply.
  if (!GiftClaims::Instance().RedeemCoupon(code, onReply)) validSubmit = true;
}

}  // namespace torqlet
