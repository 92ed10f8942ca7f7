#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/lang/LangPack.h"

namespace torqlet {

/// What a player of that language should not read on the screen now: a label with an English word that is neither
/// the language's own (a word of its texts in assets/text/Langs/ or the tables) nor one of the names that stay the same
/// in every language (the glossary's list), and an amount grouped the way of another language or not at all. English
/// has none. AllowForeignText tells the next call of words that the exhibit itself brought in from outside the game,
/// such as a rival's nickname or a mail that the server's operator wrote in one language.
std::vector<std::string> WordingProblems(LangType language);
void AllowForeignText(std::string_view text);
/// In the test language (LangPack::UseTestLanguage): a label with a character that bears neither the mark of the
/// language files nor that of the formatter, and so was written in the code; the names that stay the same and the text
/// that AllowForeignText names excepted. The exhibit's name picks out the findings that are known and awaited.
std::vector<std::string> UnmarkedText(std::string_view exhibit);
/// The same, for a look between steps: it forgets nothing that AllowForeignText was told.
std::vector<std::string> UnmarkedLabels(std::string_view exhibit);
/// A gift in a popup's list of gifts that reads only an amount ("500", "+500", "x3", "1.2M"), which does not say what
/// the gift is; in every language.
std::vector<std::string> NamelessRewards();

}  // namespace torqlet
