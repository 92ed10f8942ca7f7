#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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
  /// The families of the fonts that its letters were drawn from, each once.
  std::set<std::string> Families() const;
  /// The text of each line as laid out.
  std::vector<std::string> Lines() const;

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

  /// With `keepsPhrasesWhole`, a text of Thai without blanks, a name or a short phrase, is not broken between the
  /// words that Pango's dictionary finds in it; returns whether that held anything together.
  bool SetText(std::string_view text, bool keepsPhrasesWhole);
  void SetFontSize(float size);
  void FitIntoBox();
  /// Makes the font smaller until the text fits, down to the smallest size.
  void Shrink();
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
