/*
 * Walks the text from the front, taking one tag or one run of plain text at a time, with a stack
 * of colours whose bottom entry, the base colour, is never popped.
 */
#include "engine/draw/Markup.h"

namespace torqlet {

std::vector<ColoredText> ReadMarkup(std::string_view text, Color base) {
  std::vector<Color> colors{base};
  std::vector<ColoredText> pieces;
  while (!text.empty()) {
    const size_t close = text.front() == '[' ? text.find(']') : std::string_view::npos;
    const std::string_view tag = close == std::string_view::npos ? "" : text.substr(1, close - 1);
    if (tag == "-") {
      if (colors.size() > 1) colors.pop_back();
      text.remove_prefix(close + 1);
    } else if (const auto color = tag.empty() || tag.starts_with('#') ? std::nullopt : Color::FromHex(tag)) {
      colors.push_back(*color);
      text.remove_prefix(close + 1);
    } else {
      // Searching from 1 lets a bracket that is no tag count as text: "[]a[-]" gives "[]a" first.
      const std::string_view plain = text.substr(0, text.find('[', 1));
      if (pieces.empty() || pieces.back().color != colors.back()) pieces.push_back({"", colors.back()});
      pieces.back().text += plain;
      text.remove_prefix(plain.size());
    }
  }
  return pieces;
}

}  // namespace torqlet
