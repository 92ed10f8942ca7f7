/*
 * Turns separated text into typed rows, and for the two converters into the text of a JSON array.
 * The constructor cuts the text into lines and each line into cells, takes the first line that is
 * not empty as the header, and sets every later cell under its column's name. Lines are cut before
 * quotes are looked at, so a line break ends a row even inside quotes. `rows` and `lines` grow
 * together, and one index serves both.
 */
#include "framework/formats/TableFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace torqlet {
namespace {

constexpr auto npos = std::string_view::npos;

/// The length of the double-quoted run that begins the text, if one does.
std::optional<std::size_t> QuotedRun(std::string_view text) {
  if (!text.starts_with('"')) return std::nullopt;
  std::optional<std::size_t> length;
  // A doubled quote belongs to the run and is stepped over: for "a""b",c the quote at 2 is
  // followed by another, the search resumes at 4, and the quote at 5 ends a run of 6 characters.
  for (std::size_t quote = text.find('"', 1); quote != npos; quote = text.find('"', quote + 2)) {
    length = quote + 1;
    if (!text.substr(*length).starts_with('"')) break;
  }
  return length;
}

/// Whether the cell may be a colour that would not come back from a number as it was written: 008000, 12e345.
bool IsColour(std::string_view cell) {
  // The length alone decides nothing: 123456 comes back from a number unchanged, while 008000
  // would come back as 8000.
  return (cell.size() == 6 || cell.size() == 8) && cell.find_first_not_of("0123456789eE") == npos &&
         (cell.starts_with('0') || cell.find_first_of("eE") != npos);
}

/// Resolves JSON's escapes. A backslash that begins none stands for itself.
std::string Unescape(std::string_view cell) {
  // The two strings run in step: the place of a letter in the first is the place of its meaning in
  // the second.
  constexpr std::string_view kLetters = "\"\\/bfnrt";
  constexpr std::u16string_view kMeanings = u"\"\\/\b\f\n\r\t";
  std::u16string units;
  while (!cell.empty()) {
    std::uint16_t unit = 0;
    if (const std::size_t letter = cell.size() > 1 && cell[0] == '\\' ? kLetters.find(cell[1]) : npos; letter != npos) {
      units += kMeanings[letter];
      cell.remove_prefix(2);
    } else if (cell.size() >= 6 && cell.starts_with("\\u") &&
               std::from_chars(cell.data() + 2, cell.data() + 6, unit, 16).ptr == cell.data() + 6) {
      units += static_cast<char16_t>(unit);
      cell.remove_prefix(6);
    } else {
      // The search starts at 1, so a backslash that begins no escape is taken along with the text
      // after it and every pass consumes something.
      const std::string_view plain = cell.substr(0, cell.find('\\', 1));
      units += Utf8::ToUtf16(plain);
      cell.remove_prefix(plain.size());
    }
  }
  return Utf8::FromUtf16(units);
}

// The order matters: colours go before numbers, and whole numbers before fractions so that large
// ones stay exact. A cell such as "inf" is not finite and stays a text.
JsonValue ReadCell(std::string_view cell) {
  if (IsColour(cell)) return cell;
  if (const auto integer = ParseNumber<std::int64_t>(cell)) return *integer;
  if (const auto real = ParseNumber<double>(cell); real && std::isfinite(*real)) return *real;
  if (EqualsIgnoringCase(Trim(cell), "true")) return true;
  if (EqualsIgnoringCase(Trim(cell), "false")) return false;
  return Unescape(cell);
}

std::string ToJson(const TableFile& table) {
  std::vector<std::string> rows;
  for (const JSONObject& row : table.rows) rows.push_back(row.ToString());
  return fmt::format("[{}]\n", fmt::join(rows, ",\n"));
}

}  // namespace

TableFile::TableFile(std::string_view text, char separator) {
  std::vector<std::string> header;
  int number = 0;
  for (const std::string_view line : Split(Utf8::WithoutByteOrderMark(text), '\n')) {
    // Counted before empty lines are skipped, so that errors and `lines` give the line's place in
    // the file.
    ++number;
    if (line.empty()) continue;
    std::vector<std::string> fields = JSONObject::SplitQuotedLine(line, separator);
    if (header.empty()) {
      header = std::move(fields);
      continue;
    }
    if (fields.size() != header.size()) throw TableError("Field count must match header count.", number);
    JSONObject& row = rows.emplace_back();
    for (std::size_t i = 0; i < fields.size(); ++i) row.Set(header[i], ReadCell(fields[i]));
    lines.push_back(number);
  }
  // A header with no row below it ends here too.
  if (rows.empty()) throw TableError("Must have header line.", 1);
}

std::vector<std::string> JSONObject::SplitQuotedLine(std::string_view value, char separator) {
  std::vector<std::string> fields;
  while (true) {
    const auto quoted = QuotedRun(value);
    // The search for the separator starts after the quoted run, so separators inside the quotes do
    // not cut the cell.
    const std::size_t end = value.find(separator, quoted.value_or(0));
    std::erase(fields.emplace_back(value.substr(0, quoted.value_or(end))), '\r');
    if (end == npos) return fields;
    // A separator at the very end leaves an empty rest, which the next pass adds as a last empty
    // cell: "a,b," has three.
    value.remove_prefix(end + 1);
  }
}

std::string JSONObject::TsvToJson(std::string_view value) {
  return ToJson(TableFile(value, '\t'));
}

std::string JSONObject::CsvToJson(std::string_view value) {
  return ToJson(TableFile(value, ','));
}

}  // namespace torqlet
