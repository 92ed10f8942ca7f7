/*
 * Splits the number into digits, gives each sprite its picture or switches it off, and then lines
 * up the rows.
 */
#include "ui/extras/numbers/SpriteNumber.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "ui/extras/numbers/Digits.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

TQ_BIND(SpriteNumber, numberSprite, imgName, alignTools);

void SpriteNumber::SetValue(int v) {
  std::vector<int> digits = DigitsOf(v);
  // Cuts surplus high places or pads with zeros, which the loop then strips: with three sprites,
  // 1205 shows as 205 and 1005 as 5.
  digits.resize(numberSprite.size());
  while (digits.size() > 1 && digits.back() == 0) digits.pop_back();

  for (std::size_t place = 0; place < numberSprite.size(); ++place) {
    numberSprite[place]->SetActive(place < digits.size());
    if (place < digits.size()) numberSprite[place]->SetImage(Format(imgName, digits[place]));
  }
  // Comes last, once it is settled which sprites show.
  for (const auto& row : alignTools) row->SetAllign();
}

void SpriteNumber::SetAlpha(float v) {
  for (const auto& sprite : numberSprite) {
    if (sprite->IsActive()) sprite->SetAlpha(std::clamp(v, 0.f, 1.f));
  }
}

}  // namespace torqlet
