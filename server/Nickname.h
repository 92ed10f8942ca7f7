#pragma once

#include <string>
#include <string_view>

/// What a nickname may be. It stands on the boards beside others, so it must show as the letters it is made of:
/// something drawn and nothing hidden, nothing that turns the text around or spills out of its row, and no two names
/// that differ only in their form or letter case.
namespace torqlet::server::Nickname {

/// Valid UTF-8 of 1 to 12 characters, each of them assigned and visible or a plain space between words, with at least
/// one letter, digit, punctuation or symbol and at most three combining marks in a row once each character is
/// decomposed. Quotes, semicolons and dashes are letters like any other here.
bool IsAllowed(std::string_view name);

/// The same for names that differ only in compatibility form, letter case or default-ignorable characters. Letters of
/// other scripts, or of the same script, that merely look alike keep their names apart. Of valid UTF-8.
std::string Key(std::string_view name);

}  // namespace torqlet::server::Nickname
