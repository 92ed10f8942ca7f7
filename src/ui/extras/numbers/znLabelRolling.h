#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class Label;

/// Rolls any of several number labels to a new value in a set time. A roll starts from the number that the label shows,
/// replaces one under way, and ends on the exact value.
class znLabelRolling : public Component {
  TQ_COMPONENT(znLabelRolling, Component);

 public:
  /// Writes a value in place of the usual forms.
  std::function<std::string(std::int64_t)> callback;

  /// Both ignore a position without a label.
  void InitValue(int pos, std::int64_t value);
  void MoveToTime(int pos, std::int64_t value);

  /// `start` moved that far towards `end`, but not past it.
  static float GetMovedValue(float start, float end, float distance);
  static float Abs(float value) { return std::abs(value); }

 protected:
  void Step(float seconds) override;

 private:
  struct Roll {
    std::int64_t from, to;
    float elapsed = 0;
  };

  Label* LabelAt(int pos) const;
  void Write(int pos, std::int64_t value);

  std::vector<Ref<Label>> m_Label;
  float m_During = 1;
  bool m_isComma = false;
  std::map<int, Roll> m_rolls;
};

/// The same widget under its other name.
class qvLabelRolling : public znLabelRolling {
  TQ_COMPONENT(qvLabelRolling, znLabelRolling);
};

}  // namespace torqlet
