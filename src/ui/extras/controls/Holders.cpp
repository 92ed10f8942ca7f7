/*
 * Ties the parts of small templates to the fields of their holders; ImageTextBoxUI also passes
 * text, colour and picture on to its label and sprite, and skips the call when that part is
 * missing.
 */
#include "ui/extras/controls/Holders.h"

#include "engine/input/TouchArea.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {

TQ_BIND(znUISpriteButton, Button, Sprite);
TQ_BIND(znUILabelButton, Button, Label, Sprite, SelectSprite);
TQ_BIND(ImageTextBoxUI, m_label, m_sprite);
TQ_BIND(znIndexScript, Index);

void ImageTextBoxUI::setString(std::string_view text) {
  if (m_label) m_label->SetText(text);
}

void ImageTextBoxUI::setTextColor(Color color) {
  if (m_label) m_label->color = color;
}

void ImageTextBoxUI::setSpriteName(std::string_view name) {
  if (m_sprite) m_sprite->SetImage(name);
}

}  // namespace torqlet
