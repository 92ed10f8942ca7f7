#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/formats/JSONObject.h"

/// Table cells that hold items separated by "/", or groups of them separated by "|". An absent column gives nothing,
/// and an item that is no number reads as 0.
namespace torqlet::Util {

template <class T>
using Groups = std::vector<std::vector<T>>;

/// These two also give nothing for an empty cell; the others give one item.
std::optional<std::vector<int>> ParseIntList(const JSONObject& data, std::string_view key);
std::optional<std::vector<std::string>> ParseStringList(const JSONObject& data, std::string_view key);

std::optional<std::vector<float>> ParseFloatList(const JSONObject& data, std::string_view key);
std::optional<Groups<int>> ParseIntList2d(const JSONObject& data, std::string_view key);
std::optional<Groups<float>> ParseFloatList2d(const JSONObject& data, std::string_view key);
std::optional<Groups<std::string>> ParseStringList2d(const JSONObject& data, std::string_view key);

}  // namespace torqlet::Util
