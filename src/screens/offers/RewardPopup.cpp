/*
 * Fills the popup with one reward, either a car or an icon with an amount, and plays the
 * fireworks. SetPopupInfo picks the source in the opener's RewardPopupData; a table entry passes
 * through ShowEntry, which hands cars to ShowCar and other kinds to ShowAmount. Each of these two
 * switches on its own sprite.
 */
#include "screens/offers/RewardPopup.h"

#include "data/tables/CarTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/PoolEntries.h"
#include "player/util/Icons.h"
#include "player/wiring/PopupArguments.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/motion/ParticleSystems.h"

namespace torqlet {
namespace {

constexpr int kParticleDepth = 5;

}  // namespace

TQ_BIND(RewardPopup, m_iconSprite, m_carSprite, m_titleLabel, m_valueLabel, m_desclabel, m_particles, onClick);

void RewardPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("effect_fireworks");
  if (const auto data = info.Data<RewardPopupData>()) {
    // The first source that is set wins: the reward data, then the car, then the plain kind with
    // its amount. Of the reward data only the first entry is shown.
    if (data->Data) {
      if (const auto entry = FirstEntryOf(*data->Data)) ShowEntry(*entry);
    } else if (data->carData) {
      ShowCar(*data->carData, data->carCount);
    } else {
      ShowAmount(data->kind, data->kindId, data->amount);
    }
    m_titleLabel->SetText(data->title.empty() ? LangPack::Get("RewardTitle") : data->title);
    m_desclabel->SetText(data->desc);
    // Depth is relative to the popup's own: with a LowDepth of 100 the particles are drawn at 105.
    m_particles->SetDepth(LowDepth + kParticleDepth);
    m_particles->SetActive(data->isViewParticle);
  }
  Base::SetPopupInfo(info);
}

void RewardPopup::ShowEntry(const RewardResult& entry) {
  if (entry.RewardType == RewardType::Car) {
    // For a car, ID is the car's row in the table and Value the number of cars. An unknown ID
    // leaves the sprite and the value label as they were.
    if (const auto car = CarTable::GetData(entry.ID)) ShowCar(*car, entry.Value);
  } else {
    ShowAmount(entry.RewardType, entry.ID, entry.Value);
  }
}

void RewardPopup::ShowAmount(RewardType type, int id, std::int64_t amount) {
  const std::string icon = TQUtil::GetRewardIcon(type, id);
  // A kind without an icon gets no amount text either.
  if (icon.empty()) return;
  m_iconSprite->SetImage(icon);
  m_iconSprite->SetActive(true);
  m_valueLabel->SetText(TQUtil::GetRewardAmountText(type, id, amount));
}

void RewardPopup::ShowCar(const CarData& car, int count) {
  TQUtil::SetCarSpriteAtlas(m_carSprite, car.AtlasNum);
  m_carSprite->SetImage(car.IconFileName);
  m_carSprite->Object().SetScale(car.IconScale);
  m_carSprite->SetActive(true);
  // Three cars use the counted CarCount text with the name for that count; a single car shows its
  // bare name.
  m_valueLabel->SetText(count > 1 ? LangPack::FormatCount("CarCount", count, car.name(count), count) : car.name());
}

void RewardPopup::onClick() {
  PlayEffect("buy");
  HideUI();
}

}  // namespace torqlet
