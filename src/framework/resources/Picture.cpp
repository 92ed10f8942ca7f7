/*
 * Measures and shows a texture from whichever source it has: decoded pixels come before built-in
 * art, and with neither the size is zero.
 */
#include "framework/resources/Picture.h"

#include "engine/draw/Bitmap.h"
#include "engine/draw/SpriteInfo.h"
#include "engine/widgets/Texture.h"

namespace torqlet {

Vec2 Picture::Size() const {
  if (bitmap) return Vec2(bitmap->width, bitmap->height);
  return art ? art->size : Vec2{0, 0};
}

void Picture::ShowOn(Texture& widget) const {
  bitmap ? widget.SetBitmap(bitmap) : widget.SetPicture(art);
}

}  // namespace torqlet
