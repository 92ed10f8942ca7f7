#pragma once

#include <string>

#include "app/ServiceOverlay.h"

namespace torqlet {

class Label;
class Sprite;
struct ShopData;

/// The test store's question before a purchase. It says that nothing is charged.
class TestStoreSheet : public ServiceOverlay {
  TQ_COMPONENT(TestStoreSheet, ServiceOverlay);

 public:
  void Present(const ShopData& row, const std::string& price);

 private:
  Ref<Sprite> m_icon;
  Ref<Label> m_nameLabel, m_priceLabel;
};

}  // namespace torqlet
