#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

/// Hands out the words of one line of a skeleton file; ":", "," and "=" are words of their own. Whatever is asked for
/// and is not there throws a std::runtime_error that says where, what was expected and what was found.
class WordReader {
 public:
  /// `line` must outlive the reader. `place` is "file:line".
  WordReader(std::string_view line, std::string place);

  const std::string& Place() const { return m_place; }
  bool AtEnd() const { return m_next == m_words.size(); }

  /// The next word without taking it; empty at the end.
  std::string_view Peek() const { return AtEnd() ? std::string_view() : m_words[m_next]; }

  /// Takes the next word if it is this one.
  bool Accept(std::string_view word);
  void Expect(std::string_view word);
  std::string_view Word(std::string_view expected);

  std::optional<float> AcceptNumber();
  float Number(std::string_view expected);

  /// Takes the next word as `convert` reads it, which returns an optional.
  template <class Convert>
  auto Read(std::string_view expected, Convert convert) {
    const auto value = convert(Peek());
    if (AtEnd() || !value) Fail(expected);
    ++m_next;
    return *value;
  }

  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  std::vector<std::string_view> m_words;
  size_t m_next = 0;
  std::string m_place;
};

/// The finite number that the word spells.
std::optional<float> FiniteNumber(std::string_view word);

}  // namespace torqlet
