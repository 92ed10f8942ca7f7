#pragma once

#include <string>
#include <string_view>

#include "tools/endure/Dice.h"

namespace torqlet {

/// A sound text with one thing wrong. JSON mostly stays JSON, so that the damage gets past the parser to whatever
/// uses the values: a number goes to an extreme, a member changes its kind or goes missing, an item is repeated. JSON
/// within a text, such as a deck in a reply, is damaged likewise.
std::string Mutate(std::string_view text, Dice& dice);

/// A number at a limit, or one near `original`.
std::int64_t MutateNumber(std::int64_t original, Dice& dice);

}  // namespace torqlet
