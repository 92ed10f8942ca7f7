/*
 * Builds one cell for each package from the template that its row names. The stable sort by Index
 * keeps rows of equal Index in table order, and a row whose cell cannot be created is skipped.
 */
#include "screens/shop/PackageShopLayer.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "framework/util/Display.h"
#include "screens/shop/PackageShopCell.h"
#include "ui/widgets/lists/ScrollViewGrid.h"

namespace torqlet {

TQ_BIND(PackageShopLayer, m_gird);

void PackageShopLayer::HandleStart() {
  auto rows = ShopTable::GetData(ShopMenuType::Package);
  std::ranges::stable_sort(rows, {}, &ShopData::Index);
  for (const auto& row : rows) {
    const Template source = Util::LoadAsset("TQ/Cell", row->TemplateName);
    if (auto* cell = Util::CreateObject<PackageShopCell>(m_gird->Content(), source)) cell->Show(row);
  }
  m_gird->reposition();
  scrollAlign();
}

}  // namespace torqlet
