#include "tools/gallery/Layout.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <set>

#include "data/tables/BaseTrackTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/SkillTable.h"
#include "data/tables/TeamTable.h"
#include "data/tables/TrackTable.h"
#include "engine/core/Utf8.h"
#include "engine/draw/Markup.h"
#include "engine/draw/TextBlock.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Selector.h"

namespace torqlet {
namespace {

/// How far apart two labels may stand and still read as one heading.
constexpr float kNeighbourGap = 24;

template <class Table>
void AddNames(std::set<std::string>& names) {
  for (const auto& row : Table::Datas()) {
    if (!row->name_eng().empty()) names.insert(Utf8::ToUpper(row->name_eng()));
  }
}

/// The English names of what the tables name, in capitals.
std::set<std::string> Names() {
  std::set<std::string> all;
  AddNames<CarTable>(all);
  AddNames<CharacterTable>(all);
  AddNames<TeamTable>(all);
  AddNames<SkillTable>(all);
  AddNames<TrackTable>(all);
  AddNames<BaseTrackTable>(all);
  return all;
}

bool AreNeighbours(const Rect& one, const Rect& other) {
  const Rect gap = one.Intersection(other);
  return gap.max.x - gap.min.x > -kNeighbourGap && gap.max.y - gap.min.y > -kNeighbourGap;
}

/// A name that stands twice side by side, as where the name in the player's language is the English one above it
/// ("Juno Juno", "PIP / Pip").
std::vector<std::string> NamesWrittenTwice() {
  struct Shown {
    std::string name;
    Rect box;
  };
  const std::set<std::string> names = Names();
  std::vector<Shown> shown;
  for (const Component* component : VisibleComponents(Label::StaticType())) {
    std::string name = Utf8::ToUpper(static_cast<const Label&>(*component).Text());
    if (names.contains(name)) shown.push_back({std::move(name), Driver::Bounds(component->Object())});
  }
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i].name == shown[j].name && AreNeighbours(shown[i].box, shown[j].box)) {
        problems.push_back(fmt::format("\"{}\" is written twice side by side", shown[i].name));
      }
    }
  }
  return problems;
}

constexpr std::string_view kCloseMark = "sign_close";
/// A button that shows the close mark but removes something, such as a car from a deck, rather than closing.
constexpr std::string_view kDeleteButtonName = "Delete";

bool IsWithinDeleteButton(const SceneObject& object) {
  for (const SceneObject* outer = &object; outer; outer = outer->Parent()) {
    if (outer->name == kDeleteButtonName) return true;
  }
  return false;
}

/// Whether a tap on it would reach it or the panel that it is drawn on, rather than something laid over it.
bool IsUncovered(const Sprite& sprite) {
  const SceneObject& object = sprite.Object();
  const SceneObject* hit = Input::HitTest(sprite.ScreenRect().Centre());
  return !hit || object.IsWithin(*hit) || (object.Parent() && hit->IsWithin(*object.Parent()));
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// A whole number as a language groups it ("1,234", "1.234", "12"); nothing for a decimal or anything else.
std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  int digitsInGroup = 0;
  bool isGrouped = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      value = value * 10 + (c - '0');
      ++digitsInGroup;
    } else if ((c == ',' || c == '.') && digitsInGroup > 0 && (!isGrouped || digitsInGroup == 3)) {
      if (!isGrouped && digitsInGroup > 3) return std::nullopt;
      isGrouped = true;
      digitsInGroup = 0;
    } else {
      return std::nullopt;
    }
  }
  if (digitsInGroup == 0 || (isGrouped && digitsInGroup != 3)) return std::nullopt;
  return value;
}

/// Counts out of a goal that read past it ("2/1"), which no count that the player reads should.
std::vector<std::string> CountsPastTheirGoal() {
  const auto isNumberPart = [](char c) { return IsDigit(c) || c == ',' || c == '.'; };
  std::vector<std::string> problems;
  for (const Component* component : VisibleComponents(Label::StaticType())) {
    std::string text;
    for (const ColoredText& piece : ReadMarkup(static_cast<const Label&>(*component).Text(), {})) text += piece.text;
    for (std::size_t slash = text.find('/'); slash != text.npos; slash = text.find('/', slash + 1)) {
      std::size_t start = slash, end = slash + 1;
      while (start > 0 && isNumberPart(text[start - 1])) --start;
      while (end < text.size() && isNumberPart(text[end])) ++end;
      const auto count = WholeNumber(std::string_view(text).substr(start, slash - start));
      const auto goal = WholeNumber(std::string_view(text).substr(slash + 1, end - slash - 1));
      if (count && goal && *count > *goal) problems.push_back(fmt::format("\"{}\" counts past its goal", text));
    }
  }
  return problems;
}

bool HasHangul(std::string_view text) {
  constexpr char32_t kSyllables = 0xAC00, kSyllablesEnd = 0xD7A4, kJamo = 0x1100, kJamoEnd = 0x1200;
  return std::ranges::any_of(Utf8::Decode(text), [](char32_t c) {
    return (c >= kSyllables && c < kSyllablesEnd) || (c >= kJamo && c < kJamoEnd);
  });
}

/// Korean beside letters of another face, whose weight is not the same: each line of Korean is of one face.
std::vector<std::string> MixedFaces() {
  std::vector<std::string> problems;
  for (const Component* component : VisibleComponents(Label::StaticType())) {
    const auto& label = static_cast<const Label&>(*component);
    if (!HasHangul(label.Text())) continue;
    if (const auto families = label.Block().Families(); families.size() > 1) {
      problems.push_back(fmt::format("\"{}\" mixes the faces {}", label.Text(), fmt::join(families, " and ")));
    }
  }
  return problems;
}

}  // namespace

std::vector<std::string> LayoutProblems() {
  std::vector<std::string> problems = NamesWrittenTwice();
  std::ranges::move(CountsPastTheirGoal(), std::back_inserter(problems));
  std::ranges::move(MixedFaces(), std::back_inserter(problems));
  // By the mark that the player sees, whatever the button is called: a panel's own close button counts too.
  int closeButtons = 0;
  for (const Component* component : VisibleComponents(Sprite::StaticType())) {
    const auto& sprite = static_cast<const Sprite&>(*component);
    if (sprite.Image() == kCloseMark && !IsWithinDeleteButton(sprite.Object()) && IsUncovered(sprite)) {
      ++closeButtons;
    }
  }
  if (closeButtons > 1) {
    problems.push_back(
        fmt::format("{} close buttons show at once; only the top popup's or panel's should", closeButtons));
  }
  return problems;
}

}  // namespace torqlet
