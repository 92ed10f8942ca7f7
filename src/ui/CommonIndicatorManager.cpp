/*
 * Keeps one popup, loaded at the first need, and shows it while the shared count of Show calls is
 * above zero.
 */
#include "ui/CommonIndicatorManager.h"

#include "framework/resources/ResourcesManager.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

void CommonIndicatorManager::Show() {
  auto& self = Runtime::Get<CommonIndicatorManager>();
  // Counted even when no popup can be made, so each Show still pairs with a Hide.
  ++self.m_retainCount;
  if (self.m_popup) return self.m_popup->SetActive(true);
  if (UIManager* root = UIManager::Find()) {
    if (const auto source =
            ResourcesManager::LoadTemplate(AssetBundleType::Template, "TQ/Popup/CommonIndicatorPopup")) {
      self.m_popup = source.Instantiate<PopupUI>(root->uiParent());
    }
  }
}

void CommonIndicatorManager::Hide(int decrement) {
  auto& self = Runtime::Get<CommonIndicatorManager>();
  // With a count of 1, Hide(3) gives 0 and not -2, so the next Show counts from 1 again.
  self.m_retainCount = std::max(0, self.m_retainCount - decrement);
  if (self.m_retainCount == 0) HideCompulsion();
}

void CommonIndicatorManager::HideCompulsion() {
  if (PopupUI* popup = Runtime::Get<CommonIndicatorManager>().m_popup) popup->SetActive(false);
}

bool CommonIndicatorManager::IsShowIndicator() {
  return Runtime::Get<CommonIndicatorManager>().m_retainCount > 0;
}

}  // namespace torqlet
