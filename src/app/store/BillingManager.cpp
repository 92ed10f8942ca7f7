/*
 * Stands between the shop and the platform's store service. The ids in the shop table are sent off
 * for their products, and status remembers how that went. A purchase stores its callback and
 * raises the indicator; the store's later event answers the one and lowers the other.
 */
#include "app/store/BillingManager.h"

#include <fmt/format.h>

#include "data/tables/ShopTable.h"
#include "engine/core/Log.h"
#include "engine/core/RunOnce.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bind.h"
#include "ui/CommonIndicatorManager.h"

namespace torqlet {
namespace {

std::vector<std::string> ProductIds() {
  std::vector<std::string> ids;
  for (const auto& row : ShopTable::Datas()) {
    // Rows with an empty id have no store product to ask for.
    if (!row->InappID().empty()) ids.push_back(row->InappID());
  }
  return ids;
}

}  // namespace

TQ_BIND(BillingManager, RestorePurchases);

void BillingManager::HandleCreated() {
  if (Find() != this) return Object().Destroy();
  Stage::Instance().KeepAcrossScenes(Object());

  // Wraps a member function so that news arriving while the component is not running is dropped.
  // Being generic, it serves all three handlers, whose arguments differ.
  const auto whileRunning = [this](auto handler) {
    return [this, handler](const auto& news) {
      if (IsRunning()) (this->*handler)(news);
    };
  };
  StoreService& store = StoreService::Instance();
  store.ProductsReceived.Connect(*this, whileRunning(&BillingManager::OnProductsReceived));
  store.PurchaseFinished.Connect(*this, whileRunning(&BillingManager::OnPurchaseFinished));
  store.RestoreFinished.Connect(*this, whileRunning(&BillingManager::OnRestoreFinished));
}

const StoreProduct* BillingManager::GetProduct(std::string_view productID) {
  return StoreService::Instance().FindProduct(productID);
}

void BillingManager::init() {
  Log::Debug("Store products: {}", fmt::join(ProductIds(), ", "));
  RequestBillingProducts();
}

void BillingManager::RequestBillingProducts(Callback callback) {
  if (!Device::Instance().IsNetworkReachable()) return RunOnce(callback, false);
  if (status == Status::Complete) return;
  RequestBillingProductsCallback = std::move(callback);
  // Set before the request goes out, so that an answer arriving within the call is not
  // overwritten.
  status = Status::Request;
  StoreService::Instance().RequestProducts(ProductIds());
}

void BillingManager::OnProductsReceived(const std::string& error) {
  // After an error a later request asks the store again, whereas Complete ends the asking.
  status = error.empty() ? Status::Complete : Status::Error;
  RunOnce(RequestBillingProductsCallback, error.empty());
}

void BillingManager::BuyItem(std::shared_ptr<const ShopData> shopData, Callback callback) {
  m_billingCallback = std::move(callback);
  m_shopData = std::move(shopData);
  if (m_shopData) BuyItem(GetProduct(m_shopData->InappID()));
}

void BillingManager::BuyItem(const StoreProduct* product) {
  StoreService& store = StoreService::Instance();
  // An unknown or already purchased product is refused before the indicator goes up, since no
  // purchase event would follow to take it down.
  if (!product || store.IsPurchased(*product)) return RunOnce(m_billingCallback, false);
  CommonIndicatorManager::Show();
  store.Buy(*product);
}

void BillingManager::OnPurchaseFinished(const StoreTransaction& transaction) {
  // Every state other than Purchased reaches the caller as false.
  RunOnce(m_billingCallback, transaction.state == StoreTransaction::State::Purchased);
  CommonIndicatorManager::Hide();
}

void BillingManager::RestorePurchases() {
  StoreService::Instance().RestorePurchases();
}

void BillingManager::OnRestoreFinished(const std::vector<StoreTransaction>& transactions) const {
  for (const auto& transaction : transactions) Log::Debug("The store restored {}", transaction.productId);
}

}  // namespace torqlet
