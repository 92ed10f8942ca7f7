#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "ui/widgets/text/LabelDriver.h"

namespace torqlet {

/// A label that counts down and reports the end once, as the time left reaches zero. It shows the seconds left rounded
/// up, so the end comes in the step that would show zero. An ended or stopped timer counts again only after Reset.
/// `<label component="TimerUI" m_textType="MMSS"/>`
class TimerUI : public LabelDriver {
  TQ_COMPONENT(TimerUI, LabelDriver);

 public:
  TQ_NESTED_ENUM(Type, EndDateTime, None);
  /// What a plain value counts by: the device clock, which goes on in the background, or the game's steps.
  TQ_NESTED_ENUM(Mode, Real, Game);
  /// Each part wraps as on a clock: HHMM shows 90100 seconds as 25:01. MMSS shows the hours in front once there is
  /// one, as 1:01:40, and from a day on only the whole days, in the player's language ("3d").
  TQ_NESTED_ENUM(TextType, HHMMSS, HHMM, MMSS, SS);
  /// Takes the seconds of this step and gives the seconds left.
  using TimeDelegate = std::function<std::int64_t(float)>;
  using FinishedCallback = Action;

  /// Every step, with the seconds left.
  Signal<float> ChangeTimerCallback;

  /// The time shown is divided by `timeRate`.
  void startTimer(DateTime endDt, float timeRate = 1);
  void startTimer(float time, float timeRate = 1);
  void startTimer(TimeDelegate timeFunc, float timeRate = 1);
  /// Reset and startTimer in one.
  void Restart(DateTime endDt);
  /// The same for an end that its owner gives anew at every step, as a wait does whose start is pinned to now once the
  /// clock is set back past it: what shows then never runs longer than the wait.
  void Follow(std::function<DateTime()> end);
  /// Ends without the callback.
  void stopTimer();
  void Reset();
  void pauseTimer();
  void resumeTimer();
  /// Ends now, with the callback.
  void Finish();
  bool isPlay() const { return m_isPlay; }
  /// The time left, as it reads.
  TimeSpan Shown() const { return TimeSpan::FromSeconds(std::ceil(m_time / m_timeRate)); }

  void setFinishedCallback(FinishedCallback callback) { m_finishedCallback = std::move(callback); }
  void setTextType(TextType textType) { m_textType = textType; }
  void SetMode(Mode mode) { m_mode = mode; }
  /// Replaces the text type's own format, and gets the same parts.
  void SetStringFormat(std::string format) { m_format = std::move(format); }
  /// A text for while it is not counting.
  void SetValue(std::string_view text) { Write(text); }

 protected:
  void Step(float seconds) override;

 private:
  void Start(Type kind, float timeRate);
  void Advance(float seconds);
  void ShowTime();

  Type type = Type::None;
  Mode m_mode = Mode::Game;
  TextType m_textType = TextType::HHMMSS;
  std::string m_format;
  DateTime m_endDateTime;
  DateTime m_lastStepTime;
  float m_time = 0;
  float m_timeRate = 1;
  TimeDelegate m_timeFunc;
  std::function<DateTime()> m_endFunc;
  FinishedCallback m_finishedCallback;
  bool m_isPlay = false, m_isFinish = false, isPause = false;
};

}  // namespace torqlet
