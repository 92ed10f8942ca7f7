#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"

namespace torqlet {

struct StoreProduct {
  std::string id;
  std::string title;
  /// With its currency, ready to show.
  std::string price;
};

struct StoreTransaction {
  enum class State { Purchased, Cancelled, Failed };

  std::string productId;
  State state = State::Failed;
};

/// The app store. Its events come on the main thread, possibly inside the call that causes them. This class is a store
/// that sells nothing; the game installs one that does.
class StoreService {
 public:
  virtual ~StoreService() = default;

  static StoreService& Instance() { return Runtime::Get<StoreService>(); }

  virtual void RequestProducts(const std::vector<std::string>& /*ids*/) { ProductsReceived.Emit("There is no store"); }
  /// Null until the product list has brought it.
  virtual const StoreProduct* FindProduct(std::string_view /*id*/) const { return nullptr; }
  /// Whether it is something bought only once, and owned.
  virtual bool IsPurchased(const StoreProduct& /*product*/) const { return false; }
  virtual void Buy(const StoreProduct& product) { PurchaseFinished.Emit({product.id}); }
  virtual void RestorePurchases() { RestoreFinished.Emit({}); }

  /// The error, or an empty text.
  Signal<std::string> ProductsReceived;
  Signal<StoreTransaction> PurchaseFinished;
  Signal<std::vector<StoreTransaction>> RestoreFinished;
};

}  // namespace torqlet
