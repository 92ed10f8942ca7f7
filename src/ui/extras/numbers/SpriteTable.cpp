/*
 * SetNumber deals the digits out to the items from the right, places the row and leaves a flag for
 * the next Step. That Step reveals the items and, if they are animated, starts the spin, in which
 * Spin settles them one after another. ShowIcon takes a shorter path and switches its icons at
 * once. All of them lay out through Place, which also sets the width the widget reports.
 */
#include "ui/extras/numbers/SpriteTable.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/draw/SpriteInfo.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "ui/extras/motion/AutoSpriteAnim.h"
#include "ui/extras/numbers/Digits.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

using ItemType = SpriteTableItem::ItemType;

TQ_BIND(SpriteTableItem, Type, FixedMargin, LeftMargin, RightMargin, targetTransform);

void SpriteTableItem::Init() {
  PartOf(*this, spriteImage);
  PartOf(*this, spriteAnim);
  if (!targetTransform) targetTransform = Object();
  m_isActive = false;
}

TQ_BIND(SpriteTable, spriteItemArray, strSpriteNumNamePrefix, strSpriteNumNamePostfix, align, WidthRate, xScale,
        IsPlayAnimation);

void SpriteTable::SetUp() {
  // The stored position doubles as the mark that set-up is done. It must be taken before Place
  // first moves the object.
  if (defaultLocalPosition) return;
  defaultLocalPosition = Object().position;
  for (const auto& item : PartsOf(*this, spriteItemArray)) item->Init();
}

void SpriteTable::SetNumber(int n) {
  SetUp();
  m_num = n;
  if (n < 0) return;

  const std::vector<int> digits = DigitsOf(n);
  auto digit = digits.begin();
  for (const auto& item : spriteItemArray) {
    // Tested before a digit is taken, so a separator after three digits is off for 123 and on for
    // 1234.
    item->m_isActive = digit != digits.end() || item->Type == ItemType::Icon;
    if (!item->m_isActive || item->Type != ItemType::Number) continue;
    item->m_singleDigit = *digit++;
    ShowDigit(*item);
  }
  Place(ActiveItems());
  m_isNumberSet = true;
}

void SpriteTable::ShowIcon(int n) {
  SetUp();
  Items icons = spriteItemArray;
  std::erase_if(icons, [](const auto& item) { return item->Type != ItemType::Icon; });
  if (n < 0 || n > std::ssize(icons)) return;

  for (int i = 0; const auto& icon : icons) {
    icon->m_isActive = i++ < n;
    icon->SetActive(icon->m_isActive);
  }
  // Place wants the rightmost item first, so the first n icons go in backwards and the first of
  // them ends up leftmost.
  Place({icons.rend() - n, icons.rend()});
}

void SpriteTable::ShowDigit(SpriteTableItem& item) const {
  if (!item.spriteImage) return;
  item.spriteImage->SetImage(Format("{0}{1}{2}", strSpriteNumNamePrefix, item.m_singleDigit, strSpriteNumNamePostfix));
  item.spriteImage->ResetSize();
}

SpriteTable::Items SpriteTable::ActiveItems() const {
  Items items = spriteItemArray;
  std::erase_if(items, [](const auto& item) { return !item->m_isActive; });
  return items;
}

// Walks leftwards from 0, with `edge` as the left side of the last item. Two items 20 wide get
// centres at -10 and -30 and a total width of 40; centring then shifts the object by 20.
void SpriteTable::Place(const Items& fromTheRight) {
  const auto halfWidth = [this](const SpriteTableItem& item) {
    return item.spriteImage && item.spriteImage->Info() ? WidthRate * item.spriteImage->Info()->size.x / 2 : 0;
  };
  m_totalWidth = 0;
  if (fromTheRight.empty()) return;

  float edge = 0, centre = 0;
  for (const auto& item : fromTheRight) {
    centre = edge + (item->FixedMargin ? item->RightMargin : halfWidth(*item));
    edge = centre + (item->FixedMargin ? item->LeftMargin : halfWidth(*item));
    item->targetTransform->position.x = -centre;
  }
  m_totalWidth = centre + halfWidth(*fromTheRight.back());

  // Left and Right put the centre of the outermost item, not its edge, on the default position.
  const float offset = align == Align::Left     ? centre
                       : align == Align::Center ? m_totalWidth / 2
                                                : halfWidth(*fromTheRight.front());
  // Starts from the default position, so repeated calls do not add up.
  Object().position.x = defaultLocalPosition->x + xScale * offset;
}

void SpriteTable::Step(float seconds) {
  if (std::exchange(m_isNumberSet, false)) Reveal();
  if (IsScoring()) Spin(seconds);
}

void SpriteTable::Reveal() {
  for (const auto& item : spriteItemArray) {
    if (IsPlayAnimation && item->spriteAnim) item->spriteAnim->PlayFrom(item->m_singleDigit);
    // Follows PlayFrom, which can switch an object on by itself.
    item->SetActive(item->m_isActive);
  }
  if (IsPlayAnimation) m_scoringIndex = 0;
  m_scoringTimer = 0;
}

void SpriteTable::Spin(float seconds) {
  constexpr float kLeastSpinSeconds = 0.4f;
  m_scoringTimer += seconds;
  // Step calls this only while m_scoringIndex holds a value.
  std::size_t& index = *m_scoringIndex;
  for (; index < spriteItemArray.size(); ++index) {
    SpriteTableItem& item = *spriteItemArray[index];
    if (!item.m_isActive || !item.spriteAnim) continue;
    // A flip-book that has stopped by itself counts as settled, or the items after it would wait
    // forever.
    const bool onItsDigit = item.spriteAnim->currentIndex == item.m_singleDigit || !item.spriteAnim->IsPlaying();
    if (m_scoringTimer <= kLeastSpinSeconds || !onItsDigit) break;
    item.spriteAnim->Stop();
    // Must follow Stop, which may put up the flip-book's resting picture.
    ShowDigit(item);
    // The next spinning item now waits its own 0.4 seconds, so at most one settles in a step.
    m_scoringTimer = 0;
  }
  if (index == spriteItemArray.size()) m_scoringIndex.reset();
  // Repeated each step because the frames of a spin can differ in width.
  Place(ActiveItems());
}

}  // namespace torqlet
