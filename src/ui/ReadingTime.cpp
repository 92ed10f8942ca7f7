#include "ui/ReadingTime.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace torqlet {

float ReadingSeconds(std::string_view text) {
  constexpr float kShortest = 2.5f, kLongest = 8;
  // A second to notice the message, then about 14 characters a second, slow enough for the languages that write a word
  // in two.
  constexpr float kNoticeSeconds = 1, kCharactersPerSecond = 14;
  const float reading = kNoticeSeconds + static_cast<float>(Utf8::Length(text)) / kCharactersPerSecond;
  return std::clamp(reading, kShortest, kLongest);
}

}  // namespace torqlet
