/*
 * Passes the car to the UnlockInfoUI panel and uses the track that it returns to fill the
 * remaining widgets. On closing it may start one more chain, from the review request to the
 * package offer, which a stored flag limits to a single time.
 */
#include "screens/collection/UnlockCarInfoPopup.h"

#include "data/tables/ShopTable.h"
#include "data/tables/TrackTable.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "framework/Config.h"
#include "framework/util/Display.h"
#include "player/limits/ShopStorageManager.h"
#include "player/wiring/PopupArguments.h"
#include "screens/collection/UnlockInfoUI.h"
#include "screens/upgrade/Captions.h"

namespace torqlet {
namespace {

constexpr int kOfferShopID = 13;

void OfferPackage() {
  const auto offer = ShopTable::GetData(kOfferShopID);
  if (offer && ShopStorageManager::Instance().Valid(offer)) {
    PopupUI::ShowPopup(PopupType::PackagePopup, std::make_shared<PackagePopupData>(offer));
  }
}

}  // namespace

TQ_BIND(UnlockCarInfoPopup, m_unlockInfoUI, m_trackTexture, m_trackDescLabel, m_trackBuffLabel,
        m_trackResistanceContentLabel, m_trackResistanceIconSprite, m_trackResistanceContentObject,
        onClickTrackResistance);

void UnlockCarInfoPopup::SetPopupInfo(const PopupInfo& info) {
  if (const auto data = info.Data<UnlockCarInfoPopupData>()) Show(data->cardata);
  Base::SetPopupInfo(info);
}

void UnlockCarInfoPopup::Show(const std::shared_ptr<const CarData>& car) {
  const auto track = m_unlockInfoUI->Show(car);
  // The texture stands for all the track's parts: a template that has it must have the labels, the
  // icon and the resistance box too, because they are used below without a check.
  if (!track || !m_trackTexture) return;
  Util::SetUITexture(m_trackTexture, "Track", track->ImageFileName);
  m_trackBuffLabel->SetText(TrackBuffCaption(*track));
  m_trackDescLabel->SetText(TrackDescCaption(*track));
  m_trackResistanceIconSprite->SetImage(track->TrackResistanceIconName);
  m_trackResistanceIconSprite->SetActive(true);
  // The explanation starts closed, so the first tap on the icon opens it and the next one closes
  // it.
  m_trackResistanceContentObject->SetActive(false);
  m_trackResistanceContentLabel->SetText(ResistanceCaption(*track));
}

void UnlockCarInfoPopup::onClickTrackResistance() {
  m_trackResistanceContentObject->SetActive(!m_trackResistanceContentObject->IsActive());
}

void UnlockCarInfoPopup::HandleDestroyed() {
  Base::HandleDestroyed();
  Preferences& store = Preferences::Instance();
  if (store.GetInt(Config::INDUCE_REVIEW_POPUP_KEY) != 0) return;
  // Stored before the review popup is requested, so the chain is not tried again even if that
  // popup fails to open.
  store.SetInt(Config::INDUCE_REVIEW_POPUP_KEY, 1);
  // OfferPackage is a free function and holds no pointer to this popup, which is already being
  // destroyed when the callback is set.
  if (const auto review = ShowPopup(PopupType::ReviewPopup)) review->onDestoryCallback = OfferPackage;
}

}  // namespace torqlet
