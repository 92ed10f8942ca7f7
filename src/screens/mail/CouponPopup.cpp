#include "screens/mail/CouponPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/TextInput.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "net/TQWWW.h"
#include "player/online/GiftClaims.h"
#include "player/util/Icons.h"
#include "player/util/RewardResult.h"
#include "player/wiring/PopupArguments.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

void WarnRefused(int code) {
  const std::string key = Format("CouponError_{0}", code);
  AlertManager::Show(AlertType::Warning, LangPack::Get(LangPack::ContainsKey(key) ? key : "CouponError_0"));
}

/// Shows the first of the rewards, which GiftClaims has granted.
void ShowFirst(const std::vector<JSONObject>& items) {
  if (items.empty()) return;
  const RewardResult first(items.front());
  auto data =
      std::make_shared<RewardPopupData>(LangPack::Get("CompleteCouponRewardDesc"),
                                        TQUtil::GetRewardIcon(first.RewardType, first.ID), Amount(first.Value), false);
  data->isViewParticle = false;
  PopupUI::ShowPopup(PopupType::RewardPopup, data);
}

/// True when the coupon was redeemed.
bool TakeReply(GiftClaims::Outcome outcome, const JSONObject& reply) {
  if (outcome == GiftClaims::Outcome::Unanswered) return false;
  const auto result = TQWWW::ResultOf(reply);
  if (!result) WarnRefused(reply.GetInt("code"));
  if (!result || !result->Has("item")) return false;
  ShowFirst(JSONObject(result->GetString("item")).GetJSONList("item").value_or(std::vector<JSONObject>()));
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
  if (!validSubmit || code.empty()) return;
  PlayClick();
  validSubmit = false;
  const auto onReply = [popup = Ref<CouponPopup>(this)](GiftClaims::Outcome outcome, const JSONObject& reply) {
    const bool isRedeemed = TakeReply(outcome, reply);
    if (!popup) return;
    popup->validSubmit = true;
    if (isRedeemed) popup->HideUI();
  };
  if (!GiftClaims::Instance().RedeemCoupon(code, onReply)) validSubmit = true;
}

}  // namespace torqlet
