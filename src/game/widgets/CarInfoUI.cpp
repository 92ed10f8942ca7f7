/*
 * Fills a panel with one car, either one that the player owns or a kind of car from the table.
 * Both ways in go through ShowKind for names, picture, racer, skill and stars, and then through
 * ShowStats for the four stat cells. They differ in the numbers: an owned car gives its own stats,
 * a kind gives fixed stats, a range, or zeros while it is uncollected. Null widgets are skipped,
 * so layouts may carry just some of the parts.
 */
#include "game/widgets/CarInfoUI.h"

#include "data/records/Car.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/SkillTable.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/CarPictures.h"
#include "game/widgets/GradeUI.h"
#include "game/widgets/StatCell.h"
#include "player/progress/RecordManager.h"
#include "player/util/Icons.h"
#include "ui/widgets/layout/znHorizontalLabelAlign.h"

namespace torqlet {
namespace {

void Write(Label* label, std::string_view text) {
  if (label) label->SetText(text);
}

/// Shown beside the English name, which it would only repeat in English.
std::string LocalName(const KWEntity& row) {
  return row.localName();
}

}  // namespace

TQ_BIND(CarInfoUI, m_nameEngLabel, m_nameLabel, m_descLabel, m_iconSprite, m_gradeUI, m_statGradeSprite,
        m_speedStatCell, m_corneringStatCell, m_goldStatCell, m_gearStatCell, m_racerIconSprite, m_skillNameAlign,
        m_skillEngNameLabel, m_skillNameLabel, m_skillDescLabel);

void CarInfoUI::Show(const std::shared_ptr<Car>& car) {
  // Without a car or its data the panel keeps what it showed before.
  if (!car || !car->Data) return;
  ShowKind(*car->Data, true);
  ShowStats({car->BaseSpeed(), car->BaseCornering(), static_cast<float>(car->BaseGold()), car->BaseGear()});
  DrawStatGrade(m_statGradeSprite, *car);
}

void CarInfoUI::Show(const std::shared_ptr<const CarData>& row) {
  // The medal belongs to an owned car, so it is hidden even when `row` is null and the rest stays
  // as it was.
  if (m_statGradeSprite) m_statGradeSprite->SetActive(false);
  if (!row) return;
  const bool isCollected = RecordManager::Instance().isCollectCar(row->id);
  ShowKind(*row, isCollected);

  if (!isCollected) {
    // Four zeros for both values and highest: the cells read 0 and hide their second part.
    ShowStats({});
  } else if (row->CarStatsType == CarStatsType::Fixed) {
    ShowStats({row->BaseSpeed, row->BaseCornering, static_cast<float>(row->BaseGold), row->BaseGear});
  } else if (const auto stats = CarStatTable::GetData(row->StatID)) {
    // The stats at 0 go in as the value and the maximum as the next one, so each cell shows both
    // ends of the range.
    ShowStats(
        {stats->GetBaseSpeed(0), stats->GetBaseCornering(0), stats->GetBaseGold(0), stats->GetBaseGear(0)},
        {stats->GetMaxBaseSpeed(), stats->GetMaxBaseCornering(), stats->GetMaxBaseGold(), stats->GetMaxBaseGear()});
  }
}

void CarInfoUI::ShowKind(const CarData& row, bool isCollected) {
  Write(m_nameEngLabel, row.name_eng());
  Write(m_nameLabel, LocalName(row));
  // A row without a local name gives an empty text, and the label is then switched off. A later
  // car with a name switches it on again.
  if (m_nameLabel) m_nameLabel->SetActive(!m_nameLabel->Text().empty());
  Write(m_descLabel, row.descript());
  DrawCollectedCar(m_iconSprite, row, isCollected);
  if (m_racerIconSprite && CharacterTable::GetData(row.CharacterID)) {
    m_racerIconSprite->SetImage(isCollected ? RacerIconName(row.CharacterID) : "upgrade_team_cha_off");
  }
  ShowSkill(row.SkillID);
  if (m_gradeUI) m_gradeUI->Show(row.Grade);
}

void CarInfoUI::ShowSkill(int skillID) {
  const auto skill = SkillTable::GetData(skillID);
  if (!skill) return;
  Write(m_skillEngNameLabel, skill->name_eng());
  Write(m_skillNameLabel, LocalName(*skill));
  // Aligned only after both names are written, since the layout depends on their new texts.
  if (m_skillNameAlign) m_skillNameAlign->Set();
  Write(m_skillDescLabel, skill->Descript());
}

void CarInfoUI::ShowStats(const Stats& values, const Stats& highest) {
  const std::array<StatCell*, 4> cells{m_speedStatCell, m_corneringStatCell, m_goldStatCell, m_gearStatCell};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // `true` restarts each cell from 0, so a change of car does not run on from the previous car's
    // numbers.
    if (cells[i]) cells[i]->Show(values[i], highest[i], true);
  }
}

}  // namespace torqlet
