/*
 * Stands in for an app store by selling the rows of ShopTable. RequestProducts rebuilds the
 * product list, which FindProduct then searches, and Buy asks the player through a sheet. Outcomes
 * come back through the signals ProductsReceived and PurchaseFinished, not as return values.
 */
#include "app/store/TestStore.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/store/TestStoreSheet.h"
#include "data/tables/ShopTable.h"
#include "framework/lang/Amount.h"

namespace torqlet {
namespace {

ShopTable::RowPtr RowOf(std::string_view productId) {
  return ShopTable::Find([productId](const ShopData& row) { return row.InappID() == productId; });
}

}  // namespace

void TestStore::RequestProducts(const std::vector<std::string>& ids) {
  m_products.clear();
  for (const auto& id : ids) {
    if (const auto row = RowOf(id)) m_products.push_back({id, row->name(), Price(row->Price)});
  }
  ProductsReceived.Emit(m_products.empty() ? "The store has no products" : "");
}

// The pointer leads into m_products, so it holds only until the next RequestProducts clears the
// list.
const StoreProduct* TestStore::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(m_products, id, &StoreProduct::id);
  return found == m_products.end() ? nullptr : &*found;
}

void TestStore::Buy(const StoreProduct& product) {
  using State = StoreTransaction::State;
  const auto row = RowOf(product.id);
  if (!row) return PurchaseFinished.Emit({product.id, State::Failed});

  auto& sheet = ServiceOverlay::Open<TestStoreSheet>("Services/TestStoreSheet");
  sheet.Present(*row, product.price);
  // The id is captured on its own, as `product` may lie in m_products, which can be rebuilt while
  // the sheet is open.
  sheet.Ended.Connect(*this, [this, id = product.id](bool confirmed) {
    PurchaseFinished.Emit({id, confirmed ? State::Purchased : State::Cancelled});
  });
}

}  // namespace torqlet
