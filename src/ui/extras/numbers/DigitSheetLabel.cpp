/*
 * Hands quads to the child sprites in order, so callers put the ones place first and surplus high
 * places drop out.
 */
#include "ui/extras/numbers/DigitSheetLabel.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {

TQ_DESCRIBE(DigitSheetLabel, type) {
  type.Add<&DigitSheetLabel::SetKernings>("fontDefWidthPrefix");
}

void DigitSheetLabel::ShowQuads(const std::vector<Quad>& quads) const {
  auto quad = quads.begin();
  for (Sprite* sprite : Object().GetAllInChildren<Sprite>()) {
    // Hiding by scale leaves the active flag to UINumberUVLabel, which switches it.
    sprite->Object().SetScale(quad != quads.end() ? 1 : 0);
    if (quad == quads.end()) continue;
    sprite->Object().position = {quad->x, 0};
    sprite->SetSize(quad->size);
    sprite->style.uv = quad->cell;
    ++quad;
  }
}

}  // namespace torqlet
