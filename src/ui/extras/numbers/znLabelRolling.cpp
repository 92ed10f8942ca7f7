/*
 * Counts labels from one number to another over m_During seconds. MoveToTime only records a roll
 * in m_rolls; Step then advances each recorded roll and hands the number to Write, which turns it
 * into text. InitValue shows its value at once instead.
 */
#include "ui/extras/numbers/znLabelRolling.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"

namespace torqlet {
namespace {

/// 1200 for "1,200/3,000" and for "1.200/3.000": the digits before the first "/", whatever marks group them.
std::optional<std::int64_t> LeadingNumber(std::string_view text) {
  std::string digits(text.substr(0, text.find('/')));
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return ParseNumber<std::int64_t>(digits);
}

}  // namespace

TQ_BIND(znLabelRolling, m_Label, m_During, m_isComma);
TQ_BIND(qvLabelRolling);

// From 2 to 5 with a distance of 2 it gives 4 and then 5, since the 1 that is left is less than 2.
float znLabelRolling::GetMovedValue(float start, float end, float distance) {
  return start == end || Abs(start - end) < distance ? end : start + (end > start ? distance : -distance);
}

Label* znLabelRolling::LabelAt(int pos) const {
  return pos >= 0 && pos < std::ssize(m_Label) ? m_Label[pos].Get() : nullptr;
}

void znLabelRolling::InitValue(int pos, std::int64_t value) {
  // A roll left here would overwrite the value in the next step.
  m_rolls.erase(pos);
  Write(pos, value);
}

void znLabelRolling::MoveToTime(int pos, std::int64_t value) {
  // A text that yields no number makes the roll start at its target.
  if (const Label* label = LabelAt(pos)) m_rolls[pos] = {LeadingNumber(label->Text()).value_or(value), value};
}

void znLabelRolling::Step(float seconds) {
  for (auto& [pos, roll] : m_rolls) {
    roll.elapsed += seconds;
    // Also true at once when m_During is 0, so the division below never meets a zero.
    if (roll.elapsed >= m_During) {
      Write(pos, roll.to);
    } else {
      Write(pos, static_cast<std::int64_t>(
                     std::lerp(static_cast<long double>(roll.from), roll.to, roll.elapsed / m_During)));
    }
  }
  // Erased after the loop, because erasing inside it would invalidate its iterator.
  std::erase_if(m_rolls, [this](const auto& entry) { return entry.second.elapsed >= m_During; });
}

void znLabelRolling::Write(int pos, std::int64_t value) {
  if (Label* label = LabelAt(pos))
    label->SetText(callback ? callback(value) : m_isComma ? Amount(value) : FormatValue(value, {}, LangPack::Marks()));
}

}  // namespace torqlet
