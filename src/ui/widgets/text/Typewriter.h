#pragma once

#include <string>

#include "ui/widgets/text/LabelDriver.h"

namespace torqlet {

/// Types a text into its label, one character at a time.
class Typewriter : public LabelDriver {
  TQ_COMPONENT(Typewriter, LabelDriver);

 public:
  static constexpr float kSecondsPerCharacter = 0.05f;

  /// Goes on from the position reached, so a new text needs a Reset first.
  void Show(std::string s, Action finishedCallback = {}, float secondsPerCharacter = kSecondsPerCharacter);
  /// Back to the start, with the label empty.
  void Reset();
  /// Types the label's own text, if the template says `isStarting`.
  void play();
  void Stop() { isPlay = false; }
  /// Shows the whole text. Without a Stop, the next character puts the typed part back.
  void Skip() { Write(wholeText); }
  bool IsTyping() const { return isPlay; }

 protected:
  void HandleStart() override;
  void Step(float seconds) override;

 private:
  bool isStarting = false;
  /// Waited before `play`.
  float Delay = 0;
  float delayTime = kSecondsPerCharacter;
  float waitTimer = 0;
  std::string wholeText;
  /// In bytes.
  std::size_t currentIndex = 0;
  bool isPlay = false;
  Action m_finishedCallback;
};

}  // namespace torqlet
