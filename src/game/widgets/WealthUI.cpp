/*
 * Shows the wallet's gold, diamonds and gems, and opens the shop or the gem help from its buttons.
 * FollowWallet writes the balances and connects to the wallet's signals. A change of gold or
 * diamonds then sets a counter going, which Step moves on and writes each frame, while gems are
 * written at once. Gold can also be tinted while it rises.
 */
#include "game/widgets/WealthUI.h"

#include "data/records/Wealth.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/ScreenArguments.h"
#include "player/util/Popups.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

/// The share of a change that is counted in a second.
constexpr double kCountRate = 0.75;
// The row of the help table that the gem info button opens.
constexpr int kGemHelpId = 25;
/// From these amounts on, the digits no longer fit the counter.
constexpr double kLongGold = 1e12, kLongDiamonds = 1e7, kLongGems = 1e6;

void OpenShop(ShopTabMenu tab) {
  PlayClick();
  TQUtil::ShowShopPopup(tab);
}

}  // namespace

TQ_BIND(WealthUI, m_goldValueLabel, m_dialValueLabel, m_gemValueLabel, isGoldColorAnimation, m_goldDefaultColor,
        m_goldAnimationColor, onClickGoldPlus, onClickDiamondPlus, onClickGemPlus, onClickGemInfo, OnChangeLang);

void WealthUI::Counter::Write(Label* label) const {
  if (!label) return;
  // While counting, the running number decides between the long and short form, so the form can
  // change on the way. At rest the balance itself is written.
  const double shown = IsCounting() ? Shown() : static_cast<double>(to);
  if (shown >= shortFrom) return label->SetText(ShortAmount(shown));
  label->SetText(IsCounting() ? Amount(Shown()) : Amount(to));
}

// The first showing waits for the start, by when the scene has loaded the wallet.
void WealthUI::HandleStart() {
  m_hasStarted = true;
  FollowWallet();
}

void WealthUI::HandleEnabled() {
  // Skipped before the start, because HandleStart makes the first connection itself. Later
  // enabling must connect again, as disabling dropped the signals.
  if (m_hasStarted) FollowWallet();
}

void WealthUI::HandleDisabled() {
  Wealth& wallet = Wealth::Instance();
  for (Signal<>* change : {&wallet.ChangeGold, &wallet.ChangeDiamond, &wallet.ChangeGem}) change->Disconnect(*this);
}

void WealthUI::OnChangeLang() {
  // Before the start the counters have not been filled from the wallet, so there is nothing to
  // rewrite.
  if (!m_hasStarted) return;
  m_gold.Write(m_goldValueLabel);
  m_diamond.Write(m_dialValueLabel);
  Instance_ChangeGem();
}

void WealthUI::FollowWallet() {
  Wealth& wallet = Wealth::Instance();
  // Fresh counters drop any unfinished count, so changes made while hidden appear at once instead
  // of being counted.
  m_gold = {.to = wallet.Gold(), .shortFrom = kLongGold};
  m_diamond = {.to = wallet.Diamond(), .shortFrom = kLongDiamonds};
  m_gold.Write(m_goldValueLabel);
  m_diamond.Write(m_dialValueLabel);
  TintGold(false);
  Instance_ChangeGem();

  wallet.ChangeGold.Connect(*this, [this] { Instance_ChangeGold(); });
  wallet.ChangeDiamond.Connect(*this, [this] { Instance_ChangeDiamond(); });
  wallet.ChangeGem.Connect(*this, [this] { Instance_ChangeGem(); });
}

void WealthUI::Instance_ChangeGold() {
  const std::int64_t balance = Wealth::Instance().Gold();
  // A signal without a new balance must not restart the count or change the tint.
  if (balance == m_gold.to) return;
  m_gold.CountTo(balance);
  // Compared after CountTo, against the start of the new count. Spending gold therefore keeps the
  // default colour.
  TintGold(static_cast<double>(balance) > m_gold.from);
}

void WealthUI::Instance_ChangeDiamond() {
  const std::int64_t balance = Wealth::Instance().Diamond();
  if (balance != m_diamond.to) m_diamond.CountTo(balance);
}

void WealthUI::Instance_ChangeGem() {
  if (!m_gemValueLabel) return;
  const std::int64_t gems = Wealth::Instance().Gem();
  const auto amount = static_cast<double>(gems);
  m_gemValueLabel->SetText(amount < kLongGems ? Amount(gems) : ShortAmount(amount));
}

void WealthUI::TintGold(bool isRising) {
  if (!m_goldValueLabel || !isGoldColorAnimation) return;
  m_goldValueLabel->color = isRising ? m_goldAnimationColor : m_goldDefaultColor;
}

void WealthUI::Step(float seconds) {
  const auto count = [seconds](Counter& counter, Label* label) {
    if (!counter.IsCounting()) return;
    // Progress is a share of the whole change, so small and large changes take equally long: 0.75
    // a second fills 0 to 1 in about 1.33 seconds. The cap keeps a long frame from overshooting
    // the balance.
    counter.progress = std::min(1.0, counter.progress + kCountRate * seconds);
    counter.Write(label);
  };
  count(m_gold, m_goldValueLabel);
  count(m_diamond, m_dialValueLabel);
  // Puts the default colour back once the gold has finished counting; diamonds have no say in it.
  if (!m_gold.IsCounting()) TintGold(false);
}

void WealthUI::onClickGoldPlus() {
  OpenShop(ShopTabMenu::Other);
}

void WealthUI::onClickDiamondPlus() {
  OpenShop(ShopTabMenu::Cash);
}

void WealthUI::onClickGemPlus() {
  OpenShop(ShopTabMenu::Gem);
}

void WealthUI::onClickGemInfo() {
  PlayClick();
  ShowFaqDetail(kGemHelpId);
}

}  // namespace torqlet
