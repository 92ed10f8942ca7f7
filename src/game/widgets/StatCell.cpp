/*
 * Animates a stat and its next value as numbers and bars. Show starts two runs and draws their
 * first frame, Step moves them on and redraws, and Draw turns each run into a bar share and a
 * text. Once both runs have reached their targets, Step does nothing until the next Show.
 */
#include "game/widgets/StatCell.h"

#include <algorithm>
#include <cmath>

#include "data/records/Enchantable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

TQ_BIND(StatCell, mode, formatInt, formatFloat, MinValue, MaxValue, ViewRate, m_progressBar, m_titleLabel, m_valueLabel,
        m_nextValueLabel, m_nextBarSprite, m_midObject, m_alignTools);

void StatCell::Run::Start(float to, bool fromZero) {
  // Reads the old target, so this must come before `target` is overwritten. A run cut short thus
  // starts again from where it was heading, not from the number on screen.
  current = fromZero ? 0 : target;
  increment = to - current;
  target = to;
  isRunning = true;
}

void StatCell::Run::Advance(float seconds) {
  // Linear over 0.3 seconds: from 40 to 100 the increment is 60, so 0.1 seconds adds 20. For a
  // fall the target is already the smaller value, so `min` lands on it in the first step.
  current = std::min(current + seconds * increment / ANIMATION_SEC, target);
  isRunning = current < target;
}

void StatCell::SetTitle(std::string_view text) {
  if (m_titleLabel) m_titleLabel->SetText(text);
}

void StatCell::Show(float value, float next, bool reset) {
  m_value.Start(value, reset);
  m_nextValue.Start(next, reset);
  const bool hasNext = next != 0;
  if (m_midObject) m_midObject->SetActive(hasNext);
  if (m_nextValueLabel) m_nextValueLabel->SetActive(hasNext);
  if (m_nextBarSprite) m_nextBarSprite->SetActive(hasNext);
  Draw();
}

void StatCell::Step(float seconds) {
  if (!m_value.isRunning && !m_nextValue.isRunning) return;
  for (Run* run : {&m_value, &m_nextValue}) {
    if (run->isRunning) run->Advance(seconds);
  }
  Draw();
}

void StatCell::Draw() {
  // Judged by the target and not by the running number, so the "MAX" text stands from the first
  // frame.
  const bool isMax = m_nextValue.target <= kNoNextLevel;
  if (m_progressBar) m_progressBar->SetValue(Share(m_value));
  if (m_valueLabel) m_valueLabel->SetText(Text(m_value));
  if (m_nextBarSprite) m_nextBarSprite->SetFillAmount(isMax ? 0 : Share(m_nextValue));
  if (m_nextValueLabel) m_nextValueLabel->SetText(isMax ? LangPack::Get("StatMax") : Text(m_nextValue));
  if (m_alignTools) m_alignTools->SetAllign();
}

float StatCell::Share(const Run& run) const {
  // With MinValue 20 and MaxValue 100, a value of 70 fills (70 - 20) / 100 = 0.5. A MaxValue of 0
  // or less gives an empty bar instead of a division.
  return MaxValue > 0 ? std::clamp((run.current - MinValue) / MaxValue, 0.f, 1.f) : 0;
}

std::string StatCell::Text(const Run& run) const {
  const float shown = run.current * ViewRate;
  // Rounded down after scaling: 1.29 at a ViewRate of 10 reads 12, not 10.
  return mode == Mode::Int ? Format(formatInt, Amount(static_cast<std::int64_t>(std::floor(shown))))
                           : FormatAmount(formatFloat, shown);
}

}  // namespace torqlet
