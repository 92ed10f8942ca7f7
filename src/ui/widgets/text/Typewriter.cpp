#include "ui/widgets/text/Typewriter.h"

#include <string_view>
#include <utility>

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"

namespace torqlet {
namespace {

bool ContinuesCharacter(char byte) {
  return (byte & 0xC0) == 0x80;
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
    waitTimer = 0;
    ++currentIndex;
    while (currentIndex < wholeText.size() && ContinuesCharacter(wholeText[currentIndex])) ++currentIndex;
    Write(std::string_view(wholeText).substr(0, currentIndex));
  }
  if (currentIndex < wholeText.size()) return;
  isPlay = false;
  if (const Action callback = std::exchange(m_finishedCallback, nullptr)) callback();
}

}  // namespace torqlet
