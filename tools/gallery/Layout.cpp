#include "tools/gallery/Layout.h"

#include <fmt/format.h>

#include <set>

#include "data/tables/BaseTrackTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/SkillTable.h"
#include "data/tables/TeamTable.h"
#include "data/tables/TrackTable.h"
#include "engine/core/Utf8.h"
#include "engine/input/TouchArea.h"
#include "engine/widgets/Label.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Selector.h"
#include "ui/popup/PopupUI.h"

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

}  // namespace

std::vector<std::string> LayoutProblems() {
  std::vector<std::string> problems = NamesWrittenTwice();
  int closeButtons = 0;
  for (const Component* area : VisibleComponents(TouchArea::StaticType())) {
    if (area->Object().name == PopupUI::kCloseButtonName) ++closeButtons;
  }
  if (closeButtons > 1) {
    problems.push_back(fmt::format("{} close buttons show at once; only the top popup's should", closeButtons));
  }
  return problems;
}

}  // namespace torqlet
