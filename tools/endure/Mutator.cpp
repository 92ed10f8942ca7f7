/*
 * Damages a text at a randomly chosen place. Mutate parses it and sends a JSON value through
 * MutateValue, which descends into one member or item at a time until something is replaced,
 * removed, repeated or renamed; other text has its bytes changed instead. A string met on the way
 * goes back to Mutate, so JSON nested in it is opened as well. The choices come from the caller's
 * Dice, so adding or reordering draws changes what a given seed produces.
 */
#include "tools/endure/Mutator.h"

#include <limits>

#include "framework/formats/JSONObject.h"

namespace torqlet {
namespace {

template <class Number>
using Limits = std::numeric_limits<Number>;

constexpr const char* kOddTexts[] = {"",
                                     "-1",
                                     "0",
                                     "9223372036854775807",
                                     "1e999",
                                     "nan",
                                     "None",
                                     "[]",
                                     "{}",
                                     "[{}]",
                                     "{0}{1}{",
                                     "[ff0000][b]",
                                     "\xff\xc0",
                                     "0001-01-01 00:00:00",
                                     "9999-12-31 23:59:59"};

std::string MutateBytes(std::string text, Dice& dice) {
  // Empty text has no position to damage, so it is swapped for an odd text.
  if (text.empty() || dice.OneIn(2)) return dice.Pick(kOddTexts);
  const std::size_t at = dice.Below(text.size());
  switch (dice.Range(0, 4)) {
    case 0:
      return text.substr(0, at);
    case 1:
      return text.erase(at, 1);
    case 2:
      return text.insert(at, dice.Below(300), text[at]);
    default:
      text[at] = static_cast<char>(dice.Range(0, 256));
      return text;
  }
}

JsonValue AnyValue(Dice& dice) {
  // The whole array is built before one entry is picked, so the draws inside it are made on every
  // call, whichever entry wins.
  const JsonValue values[] = {
      nullptr, true, 0.5, 1e38, -1e300, MutateNumber(0, dice), dice.Pick(kOddTexts), JsonList{}, JSONObject("{}")};
  return dice.Pick(values);
}

JsonValue MutateValue(const JsonValue& value, Dice& dice);

JsonValue MutateList(JsonList items, Dice& dice) {
  const auto item = items.begin() + static_cast<std::ptrdiff_t>(dice.Below(items.size()));
  if (dice.OneIn(10)) {
    items.erase(item);
  } else if (dice.OneIn(10)) {
    // Appends copies of the chosen item: a list of 3 grows to 4, or to 43 in a third of the cases.
    items.insert(items.end(), dice.OneIn(3) ? 40 : 1, JsonValue(*item));
  } else {
    *item = MutateValue(*item, dice);
  }
  return items;
}

/// Longer members are chosen more often, since more can go wrong with them.
JsonMember PickMember(const JSONObject& object, Dice& dice) {
  // The longer of two draws wins. With one long and one short member, the long one is chosen three
  // times in four, as only two short draws miss it.
  JsonMember one = dice.Pick(object.Data()), other = dice.Pick(object.Data());
  return JSONObject::Serialize(one.second).size() >= JSONObject::Serialize(other.second).size() ? one : other;
}

JsonValue MutateObject(JSONObject object, Dice& dice) {
  const auto [name, value] = PickMember(object, dice);
  if (dice.OneIn(10)) {
    object.Remove(name);
    // Both name and value are copies and outlive the removal, so half of the removed members can
    // come back under a damaged name.
    if (dice.OneIn(2)) object.Set(Mutate(name, dice), value);
  } else {
    object.Set(name, MutateValue(value, dice));
  }
  return object;
}

JsonValue MutateValue(const JsonValue& value, Dice& dice) {
  if (dice.OneIn(12)) return AnyValue(dice);
  // Empty lists and objects fall through to AnyValue, having no item or member to pick; null and
  // fractional numbers end up there too.
  if (const auto* list = value.As<JsonList>(); list && !list->empty()) return MutateList(*list, dice);
  if (const auto* object = value.As<JSONObject>(); object && !object->Data().empty())
    return MutateObject(*object, dice);
  if (const auto* text = value.As<std::string>()) return Mutate(*text, dice);
  if (const auto* number = value.As<std::int64_t>()) return MutateNumber(*number, dice);
  if (const auto* flag = value.As<bool>()) return !*flag;
  return AnyValue(dice);
}

}  // namespace

std::int64_t MutateNumber(std::int64_t original, Dice& dice) {
  constexpr std::int64_t kExtremes[] = {0,
                                        -1,
                                        999,
                                        100000,
                                        Limits<int>::max(),
                                        Limits<int>::max() - 1,
                                        Limits<int>::min(),
                                        Limits<std::int64_t>::max(),
                                        Limits<std::int64_t>::min()};
  // Halving first leaves room for the addition even at the 64-bit limits: 100 with a draw of 5
  // gives 55.
  return dice.OneIn(3) ? original / 2 + dice.Range(-2, 20) : dice.Pick(kExtremes);
}

std::string Mutate(std::string_view text, Dice& dice) {
  const JsonValue value = JSONObject::Deserialize(text);
  // One JSON text in twenty is also damaged as bytes, which can leave it unparsable.
  if (value.IsNull() || dice.OneIn(20)) return MutateBytes(std::string(text), dice);
  return JSONObject::Serialize(MutateValue(value, dice));
}

}  // namespace torqlet
