/*
 * Looks its image up when the name or the atlas changes, keeps the result in m_info and draws it
 * over the whole rectangle, or fitted inside it with keepAspect.
 */
#include "engine/widgets/Sprite.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/scene/Bind.h"

namespace torqlet {

TQ_DESCRIBE(Sprite, type) {
  type.Tag("sprite");
  type.Add<&Sprite::SetImage>("image");
  type.Add<&Sprite::SetAtlas>("atlas");
  type.Add<&Sprite::SetFill>("fill");
  type.Add<&Sprite::SetFillAmount>("amount");
  type.Add<&Sprite::SetFillInverted>("invert");
  type.Add<&Sprite::SetFlip>("flip");
  type.Add<&Sprite::SetAdditive>("additive");
  type.Add<&Sprite::keepAspect>("keep-aspect");
}

void Sprite::SetImage(std::string_view name) {
  if (name == m_image) return;
  m_image = name;
  m_info = ArtLibrary::Instance().Find(m_atlas, m_image);
  if (!m_info && !m_image.empty()) Problems::Report(fmt::format("There is no sprite \"{}\"", m_image));
}

void Sprite::SetAtlas(std::string_view atlas) {
  if (atlas == m_atlas) return;
  m_atlas = atlas;
  // Image and atlas can be set in either order, so both setters look up again.
  m_info = ArtLibrary::Instance().Find(m_atlas, m_image);
}

void Sprite::SetFlip(std::string_view axes) {
  if (axes != "x" && axes != "y" && axes != "xy") detail::FailRead("x, y or xy", axes);
  // Each call sets both axes, so "x" also takes back an earlier flip in y.
  style.flipX = axes.starts_with('x');
  style.flipY = axes.ends_with('y');
}

void Sprite::Draw(Canvas& canvas, const Affine& toScreen, Color tint) {
  if (!m_info) return;
  Rect rect = LocalRect();
  if (keepAspect) {
    // The smaller ratio fits both ways: an image of 50 x 25 in a room of 100 x 100 has the ratios
    // 2 and 4 and is drawn 100 x 50.
    const Vec2 room = rect.Size() / m_info->size;
    rect = Rect::Around(rect.Centre(), m_info->size * std::min(room.x, room.y));
  }
  canvas.DrawSprite(*m_info, toScreen, rect, tint, style);
}

}  // namespace torqlet
