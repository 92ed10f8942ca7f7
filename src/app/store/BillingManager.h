#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/platform/services/StoreService.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

struct ShopData;

/// The store front: fetches the products that the shop sells for real money, and runs one purchase at a time. It
/// grants nothing; the caller does, on hearing true. It survives scene changes.
class BillingManager : public UI_Singleton<BillingManager> {
  TQ_COMPONENT(BillingManager, UI_Singleton<BillingManager>);

 public:
  TQ_NESTED_ENUM(Status, None, Request, Error, Complete);
  using Callback = std::function<void(bool success)>;

  /// Null until the product list has come, and for a product that the store does not know.
  static const StoreProduct* GetProduct(std::string_view productID);

  Status status = Status::None;

  /// Needs the "Shop" table, which names the products.
  void init();
  /// Once the list has come this does nothing, and does not call back.
  void RequestBillingProducts(Callback callback = {});
  /// Without a row it never calls back.
  void BuyItem(std::shared_ptr<const ShopData> shopData, Callback callback);

 protected:
  void HandleCreated() override;

 private:
  void BuyItem(const StoreProduct* product);
  void RestorePurchases();
  void OnProductsReceived(const std::string& error);
  void OnPurchaseFinished(const StoreTransaction& transaction);
  void OnRestoreFinished(const std::vector<StoreTransaction>& transactions) const;

  Callback RequestBillingProductsCallback;
  Callback m_billingCallback;
  std::shared_ptr<const ShopData> m_shopData;
};

}  // namespace torqlet
