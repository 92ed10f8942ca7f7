#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Widget.h"

namespace torqlet {

struct Bitmap;
struct SpriteInfo;

/// Shows a picture of art/UITexture or a decoded bitmap, at its own size unless given one. With neither it is a plain
/// rectangle of its colour.
class Texture : public Widget {
  TQ_COMPONENT(Texture, Widget);

 public:
  /// "FOLDER/NAME". An unknown one goes to Problems and changes nothing.
  void SetImage(std::string_view path);

  /// Each of these replaces what the other set; null leaves the plain rectangle.
  void SetPicture(const SpriteInfo* picture);
  void SetBitmap(std::shared_ptr<const Bitmap> bitmap);

  const SpriteInfo* Picture() const { return m_picture; }
  bool HasImage() const { return m_picture || m_bitmap; }

  void Draw(Canvas& canvas, const Affine& toScreen, Color tint) override;

 protected:
  Vec2 NaturalSize() const override;

 private:
  const SpriteInfo* m_picture = nullptr;
  std::shared_ptr<const Bitmap> m_bitmap;
};

}  // namespace torqlet
