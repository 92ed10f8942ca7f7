/*
 * Draws one reward as icon, name and amount, where cars get a shrunken icon and a differently
 * worded amount.
 */
#include "game/widgets/PackageRewardObject.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/util/Icons.h"

namespace torqlet {
namespace {

constexpr float kCarIconScale = 0.3f;

}  // namespace

TQ_BIND(PackageRewardObject, m_nameLabel, m_valueLabel, m_iconSprite);

void PackageRewardObject::Show(RewardType type, int id, std::int64_t value) {
  SetActive(true);
  const bool isCar = type == RewardType::Car;
  if (m_iconSprite) {
    TQUtil::SetRewardIconAtlas(m_iconSprite, type, id);
    m_iconSprite->SetImage(TQUtil::GetRewardIcon(type, id));
    if (isCar) {
      // The size is reset after the image is set, so that the scale of 0.3 applies to the size of
      // this car's picture.
      m_iconSprite->ResetSize();
      m_iconSprite->Object().SetScale(kCarIconScale);
    }
  }
  if (m_nameLabel) m_nameLabel->SetText(TQUtil::GetRewardName(type, id));
  // For a car the value is a number of copies and goes through the "NumberTimes" text; other
  // rewards show the bare amount.
  if (m_valueLabel) m_valueLabel->SetText(isCar ? LangPack::Format("NumberTimes", Amount(value)) : Amount(value));
}

}  // namespace torqlet
