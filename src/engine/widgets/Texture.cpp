/*
 * Draws a library picture, a decoded bitmap or a plain rectangle. SetPicture and SetBitmap clear
 * each other's member, so at most one is set and NaturalSize and Draw agree on what shows.
 */
#include "engine/widgets/Texture.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Bind.h"

namespace torqlet {

TQ_DESCRIBE(Texture, type) {
  type.Tag("texture");
  type.Add<&Texture::SetImage>("image");
}

void Texture::SetImage(std::string_view path) {
  // "FOLDER/NAME" is looked up as "UITexture/FOLDER/NAME". The picture is kept as a bare pointer,
  // so it must outlive its use here, whereas a bitmap is kept alive by shared ownership.
  if (const SpriteInfo* picture = ArtLibrary::Instance().FindTexture(fmt::format("UITexture/{}", path))) {
    SetPicture(picture);
  } else {
    Problems::Report(fmt::format("There is no texture \"{}\"", path));
  }
}

void Texture::SetPicture(const SpriteInfo* picture) {
  m_picture = picture;
  m_bitmap = nullptr;
}

void Texture::SetBitmap(std::shared_ptr<const Bitmap> bitmap) {
  m_picture = nullptr;
  m_bitmap = std::move(bitmap);
}

Vec2 Texture::NaturalSize() const {
  if (m_picture) return m_picture->size;
  return m_bitmap ? Vec2{m_bitmap->width, m_bitmap->height} : Vec2{0, 0};
}

void Texture::Draw(Canvas& canvas, const Affine& toScreen, Color tint) {
  if (m_picture) {
    canvas.DrawSprite(*m_picture, toScreen, LocalRect(), tint);
  } else if (m_bitmap) {
    canvas.DrawBitmap(m_bitmap, toScreen, LocalRect(), tint);
  } else {
    canvas.FillRect(toScreen, LocalRect(), tint);
  }
}

}  // namespace torqlet
