#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/TextStyle.h"
#include "engine/scene/Widget.h"

namespace torqlet {

class TextBlock;

/// Shows a text. Without a size it is as large as the text; with one, the text is aligned and fitted inside it.
/// Nothing is laid out until the label is measured, checked or drawn, so changing it often is cheap.
class Label : public Widget {
  TQ_COMPONENT(Label, Widget);

 public:
  TQ_NESTED_ENUM(VerticalAlign, Top, Center, Bottom);

  /// What a text that is too large does. Shrink: gets smaller, down to 14 px, and beyond that goes to Problems.
  /// Grow: wraps, and makes the label as tall as it needs. None: sticks out. Ellipsis: shrinks, then is cut off.
  TQ_NESTED_ENUM(Fit, Shrink, Grow, None, Ellipsis);

  float fontSize = 20;
  /// One of the Typesetter's fonts, or empty for the language's own.
  std::string font;
  /// How far the outline reaches beyond the letters. It is ink unless given a colour.
  float outline = 0;
  std::optional<Color> outlineColor;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Center;
  Fit fit = Fit::Shrink;
  bool wrap = false;
  /// Whether "[rrggbb]" and "[-]" change the colour. Off for whatever a player wrote.
  bool markup = true;
  bool upper = false;

  /// Also ends following a key.
  void SetText(std::string_view text);
  const std::string& Text() const;

  /// Shows the TextSource's text for the key, also after a change of language.
  void SetKey(std::string_view key);

  /// The size of the text as it is printed.
  Vec2 PrintedSize() const;
  /// Where it is printed, in the object's coordinates.
  Rect PrintedRect() const;
  const TextBlock& Block() const;

  Rect Extent() const override;
  void Draw(Canvas& canvas, const Affine& toScreen, Color tint) override;
  void Check() override;

 protected:
  Vec2 NaturalSize() const override { return PrintedSize(); }

 private:
  TextStyle Style() const;
  TextFit FitOfText() const;

  /// All that a layout depends on besides the text.
  struct Inputs {
    TextStyle style;
    bool upper = false;
    int typesetterRevision = 0;

    bool operator==(const Inputs&) const = default;
  };

  std::string m_key;
  mutable std::optional<int> m_keyRevision;
  mutable std::string m_text;
  mutable std::shared_ptr<const TextBlock> m_block;
  mutable Inputs m_laidOutWith;
};

}  // namespace torqlet
