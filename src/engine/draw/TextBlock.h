#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Bitmap.h"
#include "engine/draw/TextStyle.h"

namespace torqlet {

struct TypeFace;

/// A text that has been shaped, wrapped and fitted, in design pixels. It never changes, and needs no window.
/// Lines are spaced by the font size alone, so a label measures the same whichever fonts its letters come from.
class TextBlock {
 public:
  TextBlock(std::uint64_t id, std::string_view text, const TextStyle& style, const TypeFace& face);
  ~TextBlock();

  /// Differs between all blocks of a run.
  std::uint64_t Id() const { return m_id; }

  /// The printed box: as wide as the longest line, one font size tall for a single line.
  Vec2 Size() const { return m_size; }
  float FontSize() const { return m_fontSize; }
  int LineCount() const;
  bool Fits() const;
  bool HasAllGlyphs() const;

  /// How far from the left the caret stands before that byte. For a single line without markup.
  float CaretX(size_t byte) const;
  /// The byte before which the caret is nearest to `x`.
  size_t ByteAt(float x) const;

  /// All that is painted, outline and accents included, measured from the printed box's top left corner with y down.
  Rect Ink() const { return m_ink; }
  /// `Ink` with its edges moved out to whole pixels, at `scale` pixels a design pixel.
  Rect InkPixels(float scale) const;
  /// The picture of `InkPixels`.
  Bitmap Rasterise(float scale) const;

 private:
  struct Layout;

  void SetText(std::string_view text);
  void SetFontSize(float size);
  void FitIntoBox();
  Vec2 LineOrigin(int line) const;

  std::uint64_t m_id;
  TextStyle m_style;
  std::unique_ptr<Layout> m_layout;
  float m_fontSize = 0;
  float m_lineSpacing = 0;
  Vec2 m_size{0, 0};
  Rect m_ink;
};

}  // namespace torqlet
