/*
 * Cuts language texts into tab-separated cells and collects the texts of one key. TextsOfKey finds
 * the "Key" column in the header, then pairs the cells of the first matching line with the
 * header's names by position.
 */
#include "framework/formats/TextFile.h"

#include <algorithm>
#include <span>

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace torqlet {

// The cells are views into the text of `line`, which must outlive them.
std::vector<std::string_view> TextCells(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return Split(line, '\t');
}

std::vector<std::pair<std::string, std::string>> TextsOfKey(std::string_view file, std::string_view key) {
  const std::vector<std::string_view> lines = Split(Utf8::WithoutByteOrderMark(file), '\n');
  const std::vector<std::string_view> header = TextCells(lines.front());
  const auto keyColumn = std::ranges::find(header, std::string_view("Key"));
  if (keyColumn == header.end()) return {};
  for (const std::string_view line : std::span(lines).subspan(1)) {
    const std::vector<std::string_view> cells = TextCells(line);
    // The length is tested first, so that the index is in range. Lines with too few cells are
    // passed over, and surplus cells are ignored.
    if (cells.size() < header.size() || cells[keyColumn - header.begin()] != key) continue;
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::size_t column = 0; column < header.size(); ++column) {
      if (header.begin() + column != keyColumn) texts.emplace_back(header[column], cells[column]);
    }
    return texts;
  }
  return {};
}

}  // namespace torqlet
