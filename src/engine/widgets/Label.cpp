/*
 * Keeps a text and its layout, both brought up to date when they are asked for. Text fetches a
 * followed key's text again once the TextSource's revision has moved on; Block lays out again when
 * the text, the style or the Typesetter's revision has changed, and measuring and drawing go
 * through it. A changed text shows as a null m_block, while the other inputs are compared with
 * m_laidOutWith.
 */
#include "engine/widgets/Label.h"

#include "engine/core/Utf8.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Palette.h"
#include "engine/draw/Typesetter.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/TextSource.h"

namespace torqlet {

TQ_DESCRIBE(Label, type) {
  type.Tag("label");
  type.Add<&Label::SetText>("text");
  type.Add<&Label::SetKey>("key");
  type.Add<&Label::fontSize>("font-size");
  type.Add<&Label::outline>("outline");
  type.Add<&Label::outlineColor>("outline-color");
  type.Add<&Label::align>("align");
  type.Add<&Label::verticalAlign>("valign");
  type.Add<&Label::fit>("fit");
  type.Add<&Label::wrap>("wrap");
  type.Add<&Label::markup>("markup");
  type.Add<&Label::upper>("upper");
}

void Label::SetText(std::string_view text) {
  // The key goes even if the text is the same, or a change of language would replace the text
  // later.
  m_key.clear();
  if (text == m_text) return;
  m_text = text;
  m_block = nullptr;
}

void Label::SetKey(std::string_view key) {
  if (key.empty()) return SetText({});
  if (key == m_key) return;
  m_key = key;
  // Without a revision, the next call of Text fetches the new key's text.
  m_keyRevision.reset();
}

const std::string& Label::Text() const {
  if (!m_key.empty() && m_keyRevision != TextSource::Instance().Revision()) {
    m_text = TextSource::Instance().Text(m_key);
    m_keyRevision = TextSource::Instance().Revision();
    m_block = nullptr;
  }
  return m_text;
}

TextFit Label::FitOfText() const {
  if (!HasFixedSize()) return TextFit::Free;
  if (fit == Fit::Shrink) return wrap ? TextFit::Shrink : TextFit::Line;
  if (fit == Fit::Ellipsis) return TextFit::Ellipsis;
  return wrap || fit == Fit::Grow ? TextFit::Wrap : TextFit::Free;
}

TextStyle Label::Style() const {
  // Alpha is left out, so that a fade doesn't cause a new layout; Draw passes the tint's alpha
  // instead. The box needs a fixed size, since the natural size comes from this very layout.
  return {.font = font,
          .size = fontSize,
          .color = color.WithAlpha(1),
          .outline = outline,
          .outlineColor = outlineColor ? *outlineColor : Palette::Instance().Ink(),
          .align = align,
          .fit = FitOfText(),
          .box = HasFixedSize() ? Size() : Vec2{0, 0},
          .markup = markup};
}

const TextBlock& Label::Block() const {
  // Comes first, as it may drop m_block.
  const std::string& text = Text();
  Typesetter& typesetter = Typesetter::Instance();
  Inputs inputs{Style(), upper, typesetter.Revision()};
  if (!m_block || inputs != m_laidOutWith) {
    m_block = typesetter.Layout(upper ? Utf8::ToUpper(text) : text, inputs.style);
    m_laidOutWith = std::move(inputs);
  }
  return *m_block;
}

Vec2 Label::PrintedSize() const {
  return Block().Size();
}

Rect Label::Extent() const {
  if (fit != Fit::Grow) return LocalRect();
  const Vec2 size{Size().x, std::max(Size().y, PrintedSize().y)};
  // Grows around the pivot: 60 px of text with the pivot at half height reach from -30 to 30.
  return {-size * pivot.fraction, size * (1.f - pivot.fraction)};
}

Rect Label::PrintedRect() const {
  const Rect room = Extent();
  const Vec2 size = PrintedSize();
  const float fromBottom = verticalAlign == VerticalAlign::Top ? 1 : verticalAlign == VerticalAlign::Center ? 0.5f : 0;
  const Vec2 corner = room.min + (room.Size() - size) * Vec2{ShareLeftOf(align), fromBottom};
  return {corner, corner + size};
}

void Label::Draw(Canvas& canvas, const Affine& toScreen, Color tint) {
  if (Text().empty()) return;
  // Also brings m_block up to date for the drawing below.
  const Rect printed = PrintedRect();
  canvas.DrawText(*m_block, toScreen, {printed.min.x, printed.max.y}, tint.a);
}

void Label::Check() {
  if (!Text().empty()) Block();
}

}  // namespace torqlet
