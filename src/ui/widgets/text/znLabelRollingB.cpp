/*
 * Interpolates between an old and a new number by a progress that runs from 0 to 1 and writes the
 * result to the label. Roll sets both ends and the progress, and each Step moves it on and draws
 * again.
 */
#include "ui/widgets/text/znLabelRollingB.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

TQ_BIND(znLabelRollingB, m_label, Speed, StringFormat);

double znLabelRollingB::Shown() const {
  return std::lerp(m_preValue, static_cast<double>(m_value), m_progress);
}

void znLabelRollingB::Roll(double from, std::int64_t to) {
  m_preValue = from;
  m_value = to;
  // Equal ends start at 1, so isPlay is false at once and nothing rolls.
  m_progress = from == static_cast<double>(to) ? 1 : 0;
  Draw();
}

void znLabelRollingB::Step(float seconds) {
  constexpr double kRollsPerSecond = 0.75;
  if (!isPlay()) return;
  // Stopping at exactly 1 makes the last Draw write the integer m_value itself.
  m_progress = std::min(1.0, m_progress + Speed * seconds * kRollsPerSecond);
  Draw();
}

void znLabelRollingB::Draw() {
  // A value just short of shortFrom would be written rounded up to it, at full length.
  if (shortFrom && std::round(Shown()) >= *shortFrom) return Write(ShortAmount(Shown()));
  Write(isPlay() ? FormatList(StringFormat, {Shown()}, LangPack::Marks())
                 : FormatList(StringFormat, {m_value}, LangPack::Marks()));
}

}  // namespace torqlet
