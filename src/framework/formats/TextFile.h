#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torqlet {

/// The cells of one line of a file of the language texts: cut at each tab, as they stand, without a final CR.
std::vector<std::string_view> TextCells(std::string_view line);

/// The texts of one key in a file of the language texts, whose header names a "Key" column and one column for each
/// language ("KOR", "ENG"…): each language's column name with its cell, in the header's order. The first line of the
/// key counts; nothing when no line has it.
std::vector<std::pair<std::string, std::string>> TextsOfKey(std::string_view file, std::string_view key);

}  // namespace torqlet
