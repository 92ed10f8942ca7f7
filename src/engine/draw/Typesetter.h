#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/TextBlock.h"
#include "engine/draw/TextStyle.h"

namespace torqlet {

/// Lays texts out, and remembers the recent ones. Letters that a font lacks come from the others, so any language shows
/// under any setting. A missing glyph, a text that does not fit and a size below the smallest go to Problems.
class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  static Typesetter& Instance();

  /// The fonts are "NotoSans-Bold", "NotoSansThai-Bold" and "NanumSquareB".
  static bool HasFont(std::string_view name);

  /// "ko", "zh-cn", "zh-tw", "th", "en"...: chooses the default font and the regional forms of Chinese characters.
  void SetLanguage(std::string_view tag);

  /// Changes whenever the same text and style would be laid out differently.
  int Revision() const { return m_revision; }

  /// Loads the fonts and the dictionary of every script now, which the first text in each would otherwise wait for.
  void WarmUp();

  std::shared_ptr<const TextBlock> Layout(std::string_view text, const TextStyle& style);

 private:
  struct State;

  std::unique_ptr<State> m_state;
  int m_revision = 0;
};

}  // namespace torqlet
