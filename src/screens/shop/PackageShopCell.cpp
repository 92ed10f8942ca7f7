/*
 * Shows a package with its contents and store price, and sells it through the store. Show draws
 * what is fixed for the row, while Refresh redraws what changes: the renewal mark, the button and
 * the limit text. onClick starts the payment, and only its callback with a true result grants the
 * package.
 */
#include "screens/shop/PackageShopCell.h"

#include "app/store/BillingManager.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Display.h"
#include "game/widgets/PackageRewardObject.h"
#include "game/widgets/PoolEntries.h"
#include "player/limits/ShopStorageManager.h"
#include "player/util/Rewards.h"
#include "screens/shop/Purchases.h"
#include "ui/popup/PopupType.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {
namespace {

// The row decides how the result is presented; the purchase counts against the limit either way.
void GrantPackage(const ShopTable::RowPtr& row) {
  if (row->ResultPopupType == PopupType::RewardPopup) {
    GrantWithRewardPopup(*row);
  } else {
    ShowPurchaseResult(row->name(), TQUtil::ReceiveRewardPool(row->RewardPoolData()));
  }
  CountAgainstLimit(row);
}

}  // namespace

TQ_BIND(PackageShopCell, m_nameLabel, m_descLabel, m_tagLabel, m_imageSprite, m_button, m_renewalObject, m_tagObject,
        m_rewardObjects, m_grid, TagAlignTools, onClick, OnChangeLang);

void PackageShopCell::Show(ShopTable::RowPtr row) {
  m_shopData = std::move(row);
  if (m_shopData) {
    m_nameLabel->SetText(m_shopData->name());
    Util::SetUISpriteFileName(m_imageSprite, m_shopData->IconFileName, true);
    DrawTag(*m_shopData, *m_tagObject, *m_tagLabel, *TagAlignTools);
    if (const auto pool = m_shopData->RewardPoolData()) ShowContents(*pool);
    DrawStorePrice(*m_shopData, *m_button);
  }
  Refresh();
}

void PackageShopCell::ShowContents(const RewardPoolData& pool) {
  const std::vector<RewardResult> entries = EntriesOf(pool);
  // The template has a fixed number of reward objects. Those without an entry are hidden before
  // the grid is laid out again.
  for (std::size_t i = 0; i < m_rewardObjects.size(); ++i) {
    if (i < entries.size()) {
      m_rewardObjects[i]->Show(entries[i].RewardType, entries[i].ID, entries[i].Value);
    } else {
      m_rewardObjects[i]->SetActive(false);
    }
  }
  m_grid->Reposition();
}

void PackageShopCell::Refresh() {
  m_renewalObject->SetActive(m_shopData && m_shopData->Renewal);
  // An empty cell only hides its renewal mark; the rest needs a row.
  if (!m_shopData) return;
  m_button->SetEnabled(ShopStorageManager::Instance().Valid(m_shopData));
  m_descLabel->SetText(PurchaseLimitText(m_shopData));
}

void PackageShopCell::onClick() {
  PlayEffect("buy");
  if (!m_shopData || !ShopStorageManager::Instance().Valid(m_shopData)) return Refresh();
  // The payment may end after the cell is gone. The callback keeps the row alive for the grant and
  // tests the Ref before it touches the cell.
  BillingManager::Instance()->BuyItem(m_shopData, [row = m_shopData, cell = Ref<PackageShopCell>(this)](bool paid) {
    if (!paid) return;
    // Runs before the grant, so a popup around the cell hides before the result is shown. The cell
    // is tested again afterwards, since this call may have closed its owner.
    if (cell && cell->OnComplete) cell->OnComplete();
    GrantPackage(row);
    if (cell) cell->Refresh();
  });
}

}  // namespace torqlet
