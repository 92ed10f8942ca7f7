#include "ui/widgets/text/TimerUI.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

namespace {
constexpr std::int64_t kHoursADay = 24;
}  // namespace

TQ_DESCRIBE(TimerUI, described) {
  described.Add<&TimerUI::m_label>("m_timerLabel");
  described.Add<&TimerUI::m_mode>("m_mode");
  described.Add<&TimerUI::m_textType>("m_textType");
  described.Add<&TimerUI::m_format>("m_format");
  described.Add<&TimerUI::m_finishedCallback>("m_finishedCallback");
}

void TimerUI::startTimer(DateTime endDt, float timeRate) {
  m_endDateTime = endDt;
  Start(Type::EndDateTime, timeRate);
  if (m_isFinish) return;
  // The next step may come only after a frame has been drawn.
  Advance(0);
  ShowTime();
}

void TimerUI::startTimer(float time, float timeRate) {
  m_time = time;
  m_timeFunc = nullptr;
  Start(Type::None, timeRate);
}

void TimerUI::startTimer(TimeDelegate timeFunc, float timeRate) {
  m_timeFunc = std::move(timeFunc);
  Start(Type::None, timeRate);
}

void TimerUI::Start(Type kind, float timeRate) {
  type = kind;
  m_timeRate = timeRate;
  m_isPlay = true;
  m_lastStepTime = DateTime::UtcNow();
}

void TimerUI::Restart(DateTime endDt) {
  Reset();
  m_endFunc = nullptr;
  startTimer(endDt);
}

void TimerUI::Follow(std::function<DateTime()> end) {
  Reset();
  m_endFunc = std::move(end);
  startTimer(m_endFunc());
}

void TimerUI::stopTimer() {
  m_isPlay = isPause = false;
  m_isFinish = true;
}

void TimerUI::Reset() {
  m_isPlay = m_isFinish = isPause = false;
}

void TimerUI::pauseTimer() {
  if (std::exchange(m_isPlay, false)) isPause = true;
}

void TimerUI::resumeTimer() {
  if (std::exchange(isPause, false) && !m_isFinish) Start(type, m_timeRate);
}

void TimerUI::Finish() {
  if (m_isFinish) return;
  stopTimer();
  // A copy, because the callback may set another.
  if (const FinishedCallback callback = m_finishedCallback) callback();
}

void TimerUI::Step(float seconds) {
  if (!m_isPlay || m_isFinish) return;
  Advance(seconds);
  ShowTime();
  ChangeTimerCallback.Emit(m_time);
  if (m_time <= 0) Finish();
}

void TimerUI::Advance(float seconds) {
  if (type == Type::EndDateTime) {
    if (m_endFunc) m_endDateTime = m_endFunc();
    // Whole seconds, rounded up: the end comes as the countdown reaches zero, not a second later.
    m_time = static_cast<float>(std::ceil((m_endDateTime - DateTime::Now()).TotalSeconds()));
    return;
  }
  if (m_mode == Mode::Real) {
    const DateTime now = DateTime::UtcNow();
    seconds = static_cast<float>((now - std::exchange(m_lastStepTime, now)).TotalSeconds());
  }
  m_time = m_timeFunc ? static_cast<float>(m_timeFunc(seconds)) : m_time - seconds;
}

void TimerUI::ShowTime() {
  if (m_time < 0 || m_timeRate <= 0) return;
  const TimeSpan left = TimeSpan::FromSeconds(std::ceil(m_time / m_timeRate));
  const auto hours = static_cast<std::int64_t>(left.TotalHours());
  // A format of the caller's own is a text of the language files too.
  const auto write = [this](std::string_view key, auto... parts) {
    Write(m_format.empty() ? LangPack::Format(key, parts...)
                           : FormatList(LangPack::Marked(m_format), {FormatArgument(parts)...}, LangPack::Marks()));
  };
  // A day or more would otherwise read as too many hours, or as the seconds within the minute. Whole days, as a
  // calendar counts them: hours would not fit beside them in every language.
  if (hours >= kHoursADay && m_format.empty()) return Write(LangPack::Format("TimerDays", hours / kHoursADay));
  switch (m_textType) {
    case TextType::HHMMSS:
      return write("ClockHours", hours, left.Minutes(), left.Seconds());
    case TextType::HHMM:
      return write("ClockHoursMinutes", hours, left.Minutes());
    case TextType::MMSS:
      // An hour or more would otherwise read as the minutes within the hour.
      if (hours > 0 && m_format.empty()) {
        return write("ClockHoursShort", hours, left.Minutes(), left.Seconds());
      }
      return write("ClockMinutes", left.Minutes(), left.Seconds());
    case TextType::SS:
      return write("NumberPlain", left.Seconds());
  }
}

}  // namespace torqlet
