#pragma once

#include <vector>

#include "engine/platform/services/StoreService.h"

namespace torqlet {

/// The app store of the desktop game. It sells the shop's rows at their listed prices, asks through a TestStoreSheet,
/// and charges nothing.
class TestStore : public StoreService, private Lifetime {
 public:
  void RequestProducts(const std::vector<std::string>& ids) override;
  const StoreProduct* FindProduct(std::string_view id) const override;
  void Buy(const StoreProduct& product) override;

 private:
  std::vector<StoreProduct> m_products;
};

}  // namespace torqlet
