/*
 * Turns a reward, price or currency type, with an id where the type needs one, into sprite names,
 * display texts and atlases. Cars, car boxes and items take theirs from a table row and a team
 * badge takes its icon from its team's row, while the other types use fixed sprite names and
 * language keys built from the type. The small and wealth icons of gold and diamonds both come
 * from GetPriceIcon, so the two stay alike.
 */
#include "player/util/Icons.h"

#include <array>

#include "data/tables/CarBoxTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Format.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"

namespace torqlet::TQUtil {
namespace {

// The position is the atlas number that a car's row carries: 1 selects "Car_Atlas_2", so the order
// must match the table.
constexpr std::array kCarAtlases{"Car_Atlas", "Car_Atlas_2"};
constexpr std::array kGradeLetters{"D", "C", "B", "A", "S", "SS", "SSS"};

template <class Table>
std::string RowIcon(int id) {
  const auto row = Table::GetData(id);
  return row ? row->IconFileName : "";
}

std::string BadgeIcon(int teamID) {
  const auto team = TeamTable::GetData(teamID);
  return team ? team->BadgeIconFileName : "";
}

bool IsNamedByRow(RewardType type) {
  return type == RewardType::Car || type == RewardType::CarBox || type == RewardType::Item;
}

// Call it only for a type that IsNamedByRow accepts, as anything other than a car or a car box is
// looked up as an item. The common base type lets callers read the name without knowing the table.
std::shared_ptr<const KWEntity> NamingRow(RewardType type, int id) {
  if (type == RewardType::Car) return CarTable::GetData(id);
  if (type == RewardType::CarBox) return CarBoxTable::GetData(id);
  return ItemTable::GetData(id);
}

}  // namespace

std::string GetRewardIcon(RewardType type, int id) {
  switch (type) {
    case RewardType::TrackSlot:
      return "icon_track_slot_1";
    case RewardType::GarageSlot:
      return "garage_light";
    case RewardType::Diamond:
      return "quest_cash";
    case RewardType::Gold:
      return "quest_gold";
    case RewardType::CarBox:
      return RowIcon<CarBoxTable>(id);
    case RewardType::Car:
      return RowIcon<CarTable>(id);
    case RewardType::TeamBadge:
      return BadgeIcon(id);
    case RewardType::Item:
      return RowIcon<ItemTable>(id);
    case RewardType::TimeAttackTicket:
      return "icon_ticket_timeattack";
    case RewardType::Gem:
      return "icon_victorygem";
    default:
      return "";
  }
}

// Only the two currencies differ from the normal icon: Gold gives "icon_gold" here and
// "quest_gold" from GetRewardIcon.
std::string GetSmallRewardIcon(RewardType type, int id) {
  if (type == RewardType::Diamond) return GetPriceIcon(PriceType::Diamond);
  if (type == RewardType::Gold) return GetPriceIcon(PriceType::Gold);
  return GetRewardIcon(type, id);
}

float GetRewardScale(RewardType type) {
  if (type == RewardType::Gem || type == RewardType::TeamBadge) return 1;
  return type == RewardType::Car ? 0.35f : 0.6f;
}

std::string GetWealthIcon(WealthType type, int id) {
  if (type == WealthType::Gold) return GetPriceIcon(PriceType::Gold);
  if (type == WealthType::Dia) return GetPriceIcon(PriceType::Diamond);
  return type == WealthType::TeamBadge ? BadgeIcon(id) : "";
}

std::string GetPriceIcon(PriceType type) {
  if (type == PriceType::Gold) return "icon_gold";
  if (type == PriceType::Diamond) return "icon_bill";
  return type == PriceType::AD ? "icon_ad" : "";
}

std::string GetRewardName(RewardType type, int id, std::int64_t count) {
  // Tested before the team lookup, or a row for this team would give it the common "TeamBadgeOf"
  // pattern.
  if (type == RewardType::TeamBadge && id == Config::CONST_NIGHTMARE_TEAM_ID) {
    return LangPack::Get("MidnightBadges", count);
  }
  // A badge whose team has no row falls through to the next step and is named by its type alone,
  // without a team.
  if (const auto team = type == RewardType::TeamBadge ? TeamTable::GetData(id) : nullptr) {
    return LangPack::FormatCount("TeamBadgeOf", count, team->name());
  }
  if (!IsNamedByRow(type)) return LangPack::Get(FormatValue(type), count);
  const auto row = NamingRow(type, id);
  return row ? row->name(count) : "";
}

std::string GetRewardAmountText(RewardType type, int id, std::int64_t count) {
  // For TrackSlot this makes "RewardAmount_TrackSlot". The count is used twice below: as a number,
  // to choose the form, and as an Amount, to be shown.
  const std::string own = Format("RewardAmount_{0}", type);
  return LangPack::FormatCount(LangPack::ContainsKey(own) ? own : "RewardAmount", count, GetRewardName(type, id, count),
                               Amount(count));
}

// The id counts only for types named by a row, so all team badges share one English name here.
std::string GetRewardNameEng(RewardType type, int id) {
  if (!IsNamedByRow(type)) return LangPack::Get(Format("{0}_eng", type));
  const auto row = NamingRow(type, id);
  return row ? row->name_eng() : "";
}

std::string GetLackWealthText(WealthType type) {
  if (type == WealthType::Gold) return LangPack::Get("ShopInducePopupDescGold");
  if (type == WealthType::Dia) return LangPack::Get("ShopInducePopupDescCash");
  return type == WealthType::TeamBadge ? LangPack::Get("ShopInducePopupDescTeamBadge") : "";
}

std::string GetCarStatGradeString(int grade) {
  return grade >= 0 && grade < std::ssize(kGradeLetters) ? kGradeLetters[grade] : "";
}

std::string GetCarStatGradeSpirteName(int grade) {
  // Sprite numbers start at 1 and grades at 0, so grade 6 gives "nightmare_rank_7". The long long
  // operand widens the sum, which keeps the largest int from overflowing.
  return Format("nightmare_rank_{0}", grade + 1LL);
}

void SetCarSpriteAtlas(Sprite* sprite, int atlasNum) {
  if (sprite && atlasNum >= 0 && atlasNum < std::ssize(kCarAtlases)) sprite->SetAtlas(kCarAtlases[atlasNum]);
}

// The id matters only for a car, whose row says which atlas holds its icon; without a row the
// sprite keeps the atlas it has. SetCarSpriteAtlas does the null check for that branch.
void SetRewardIconAtlas(Sprite* sprite, RewardType type, int id) {
  if (type != RewardType::Car) {
    if (sprite) sprite->SetAtlas("Lobby_Atlas");
  } else if (const auto car = CarTable::GetData(id)) {
    SetCarSpriteAtlas(sprite, car->AtlasNum);
  }
}

}  // namespace torqlet::TQUtil
