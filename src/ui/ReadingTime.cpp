#include "ui/ReadingTime.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace torqlet {
namespace {

constexpr float kShortest = 2.5f;
constexpr float kLongest = 8;
/// To notice the message, then about 14 characters a second, slow enough for the languages that write a word in two.
constexpr float kNoticeSeconds = 1;
constexpr float kCharactersPerSecond = 14;

}  // namespace

float ReadingSeconds(std::string_view text) {
  const float reading = kNoticeSeconds + static_cast<float>(Utf8::Length(text)) / kCharactersPerSecond;
  return std::clamp(reading, kShortest, kLongest);
}

}  // namespace torqlet
