/*
 * Reveals a growing front part of the text from Step, cutting only where a whole character with
 * its marks ends. Show sets the text and starts the typing, Reset returns to the start, and the
 * callback runs once the end is reached.
 */
#include "ui/widgets/text/Typewriter.h"

#include <string_view>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"

namespace torqlet {
namespace {

bool ContinuesCharacter(char byte) {
  // In UTF-8, every byte of a character after its first has the top bits 10.
  return (byte & 0xC0) == 0x80;
}

/// A mark that sits on the character before it, so that it is typed with it: accents, and Thai vowels and tones above
/// or below.
bool SitsOnTheOneBefore(std::string_view rest) {
  if (rest.empty()) return false;
  const char32_t c = Utf8::TakeFirst(rest);
  return (c >= 0x300 && c <= 0x36F) || c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E);
}

}  // namespace

TQ_BIND(Typewriter, m_label, isStarting, Delay);

void Typewriter::Show(std::string s, Action finishedCallback, float secondsPerCharacter) {
  wholeText = std::move(s);
  m_finishedCallback = std::move(finishedCallback);
  delayTime = secondsPerCharacter;
  isPlay = true;
}

void Typewriter::Reset() {
  currentIndex = 0;
  waitTimer = 0;
  Write("");
}

void Typewriter::play() {
  if (!isStarting || !TargetLabel()) return;
  // Takes the label's text before Reset empties the label.
  Show(TargetLabel()->Text());
  Reset();
}

void Typewriter::HandleStart() {
  if (isStarting) Invoke(Delay, [this] { play(); });
}

void Typewriter::Step(float seconds) {
  if (!isPlay) return;
  waitTimer += seconds;
  if (waitTimer > delayTime && currentIndex < wholeText.size()) {
    // Drops any surplus time, so a long step still types one character.
    waitTimer = 0;
    ++currentIndex;
    // An "e" with a separate two-byte accent moves the index from 0 to 3, and both appear
    // together.
    do {
      while (currentIndex < wholeText.size() && ContinuesCharacter(wholeText[currentIndex])) ++currentIndex;
    } while (SitsOnTheOneBefore(std::string_view(wholeText).substr(currentIndex)) && ++currentIndex);
    Write(std::string_view(wholeText).substr(0, currentIndex));
  }
  if (currentIndex < wholeText.size()) return;
  isPlay = false;
  // Typing is off and the callback taken out before it runs, so it may call Show for another text.
  if (const Action callback = std::exchange(m_finishedCallback, nullptr)) callback();
}

}  // namespace torqlet
