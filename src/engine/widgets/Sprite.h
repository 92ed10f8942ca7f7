#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Canvas.h"
#include "engine/draw/SpriteInfo.h"
#include "engine/scene/Widget.h"

namespace torqlet {

/// Shows a picture of the ArtLibrary: nine-sliced when it has borders, and at its own size unless given one.
class Sprite : public Widget {
  TQ_COMPONENT(Sprite, Widget);

 public:
  /// Flips, blending and partial filling.
  SpriteStyle style;
  /// Fits the picture into the widget's size without distorting it.
  bool keepAspect = false;

  /// An empty name shows nothing; so does an unknown one, which goes to Problems.
  void SetImage(std::string_view name);
  const std::string& Image() const { return m_image; }

  /// Where the picture is looked for first.
  void SetAtlas(std::string_view atlas);
  const std::string& Atlas() const { return m_atlas; }

  /// Null while no picture shows.
  const SpriteInfo* Info() const { return m_info; }

  /// From 0 to 1; shows only with a `style.fill`.
  void SetFillAmount(float amount) { style.fillAmount = amount; }

  void Draw(Canvas& canvas, const Affine& toScreen, Color tint) override;

 protected:
  Vec2 NaturalSize() const override { return m_info ? m_info->size : Vec2{0, 0}; }

 private:
  void SetFill(FillDirection fill) { style.fill = fill; }
  void SetFillInverted(bool inverted) { style.fillInverted = inverted; }
  void SetAdditive(bool additive) { style.blend = additive ? Blend::Additive : Blend::Normal; }
  void SetFlip(std::string_view axes);

  std::string m_image, m_atlas;
  const SpriteInfo* m_info = nullptr;
};

}  // namespace torqlet
