/*
 * Cuts a line into words once, in the constructor, and then moves m_next over them. Only a
 * successful read moves it, so Fail can quote the word that was not accepted. The words are views
 * into the line, not copies.
 */
#include "engine/animation/WordReader.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace torqlet {

std::optional<float> FiniteNumber(std::string_view word) {
  const auto number = ParseNumber<float>(word);
  // Infinity and NaN count as no number, so the parser's range checks do not meet them.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

WordReader::WordReader(std::string_view line, std::string place) : m_place(std::move(place)) {
  for (std::string_view rest : SplitWords(line)) {
    while (!rest.empty()) {
      // "0.5:90," becomes "0.5", ":", "90" and ",". The minimum of 1 takes a separator that stands
      // first, where the search gives 0 and the loop would not advance.
      const std::string_view word = rest.substr(0, std::max<size_t>(1, rest.find_first_of(":,=")));
      m_words.push_back(word);
      rest.remove_prefix(word.size());
    }
  }
}

bool WordReader::Accept(std::string_view word) {
  if (Peek() != word) return false;
  ++m_next;
  return true;
}

void WordReader::Expect(std::string_view word) {
  if (!Accept(word)) Fail(fmt::format("\"{}\"", word));
}

std::string_view WordReader::Word(std::string_view expected) {
  if (AtEnd()) Fail(expected);
  return m_words[m_next++];
}

std::optional<float> WordReader::AcceptNumber() {
  const auto number = FiniteNumber(Peek());
  if (number) ++m_next;
  return number;
}

float WordReader::Number(std::string_view expected) {
  return Read(expected, FiniteNumber);
}

void WordReader::Fail(std::string_view expected) const {
  const std::string found = AtEnd() ? "the end of the line" : fmt::format("\"{}\"", Peek());
  throw std::runtime_error(fmt::format("{}: expected {}, found {}", m_place, expected, found));
}

}  // namespace torqlet
