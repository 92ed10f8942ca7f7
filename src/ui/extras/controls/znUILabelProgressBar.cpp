/*
 * Shows a value against its maximum, as text and as a filled share of a bar.
 */
#include "ui/extras/controls/znUILabelProgressBar.h"

#include <cmath>

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "framework/lang/Amount.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(znUILabelProgressBar, m_valueLabel, m_progressBar);

void znUILabelProgressBar::ShowUI(float current, int max) {
  // The text drops the fraction and the bar keeps it: 7.9 of 10 reads 7 but fills 0.79.
  if (PartOf(*this, m_valueLabel))
    m_valueLabel->SetText(OutOf(static_cast<std::int64_t>(std::trunc(double{current})), max));
  // A maximum of zero or less empties the bar instead of dividing by it.
  if (PartOf(*this, m_progressBar)) m_progressBar->SetValue(max > 0 ? current / static_cast<float>(max) : 0);
}

}  // namespace torqlet
