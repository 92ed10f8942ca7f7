#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;
class TouchArea;

// Components that only gather the parts of a template for its owner.

class znUISpriteButton : public Component {
  TQ_COMPONENT(znUISpriteButton, Component);

 public:
  Ref<TouchArea> Button;
  Ref<torqlet::Sprite> Sprite;
};

class znUILabelButton : public KWBehaviour {
  TQ_COMPONENT(znUILabelButton, KWBehaviour);

 public:
  Ref<TouchArea> Button;
  Ref<torqlet::Label> Label;
  Ref<torqlet::Sprite> Sprite, SelectSprite;
};

/// A picture with a text; either may be missing.
class ImageTextBoxUI : public Component {
  TQ_COMPONENT(ImageTextBoxUI, Component);

 public:
  void setString(std::string_view text);
  void setTextColor(Color color);
  void setSpriteName(std::string_view name);

 private:
  Ref<Label> m_label;
  Ref<Sprite> m_sprite;
};

/// Numbers an object.
class znIndexScript : public Component {
  TQ_COMPONENT(znIndexScript, Component);

 public:
  int Index = -1;
};

}  // namespace torqlet
