/*
 * Counts steps until `frequency` seconds have passed on the UTC clock, writes the average and
 * starts again. 30 steps in 0.5 seconds make 60 FPS.
 */
#include "ui/extras/numbers/FPSLabel.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"

namespace torqlet {

TQ_DESCRIBE(FPSLabel, type) {
  type.Add<&FPSLabel::m_label>("fpsLabel");
  type.Add<&FPSLabel::frequency>("frequency");
  type.Add<&FPSLabel::nbDecimal>("nbDecimal");
}

void FPSLabel::StartCounting() {
  frames = 0;
  m_since = DateTime::UtcNow();
}

void FPSLabel::Step(float) {
  constexpr int kMostDecimals = 10;
  ++frames;
  const double elapsed = (DateTime::UtcNow() - m_since).TotalSeconds();
  // The clock was set back; waiting for it to catch up could freeze the reading.
  if (elapsed < 0) return StartCounting();
  // The test for 0 prevents a division by zero when frequency is 0.
  if (elapsed == 0 || elapsed < frequency) return;
  const std::string style = Format("F{0}", std::clamp(nbDecimal, 0, kMostDecimals));
  Write(Format("{0} FPS", FormatValue(frames / elapsed, style)));
  StartCounting();
}

}  // namespace torqlet
