#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/widgets/text/LabelDriver.h"

namespace torqlet {

/// Rolls its label's number to a new value, in the same time whatever the distance, and always ends on the exact value.
/// `<label component="znLabelRollingB" StringFormat="{0:#,##0}"/>`
class znLabelRollingB : public LabelDriver {
  TQ_COMPONENT(znLabelRollingB, LabelDriver);

 public:
  /// At 1 a roll takes a second and a third.
  float Speed = 1;
  /// Gets a fraction while rolling.
  std::string StringFormat = "{0}";
  /// From this value on it writes a ShortAmount.
  std::optional<double> shortFrom;

  /// From the value that shows, also in the middle of a roll.
  void Show(std::int64_t value) { Roll(Shown(), value); }
  void Show(std::int64_t startValue, std::int64_t value) { Roll(static_cast<double>(startValue), value); }
  bool isPlay() const { return m_progress < 1; }

 protected:
  void Step(float seconds) override;

 private:
  double Shown() const;
  void Roll(double from, std::int64_t to);
  void Draw();

  double m_preValue = 0;
  std::int64_t m_value = 0;
  double m_progress = 1;
};

}  // namespace torqlet
