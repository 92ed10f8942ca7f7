/*
 * Shows one reward on a card and starts its scale tween after a given delay. LookOf first turns
 * the reward into an icon, a name and a scale, and Show then applies all three to the widgets.
 * Show uses its widgets without null checks, so a template must supply all four.
 */
#include "game/widgets/PlayerLevelUpCell.h"

#include "data/tables/TeamTable.h"
#include "data/tables/TrackTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/util/Icons.h"

namespace torqlet {
namespace {

constexpr const char* kFallbackIcon = "icon_cash";
constexpr float kGoldScale = 0.6f;
constexpr float kCarScale = 0.4f;
constexpr float kBoxScale = 0.5f;

struct Look {
  std::string icon, name;
  // Stays 1 for the cases below that name no scale of their own.
  float scale = 1;
};

Look LookOf(RewardType type, int id, int count) {
  switch (type) {
    case RewardType::TrackSlot: {
      const auto track = TrackTable::GetData(id);
      // An unknown track still gets its icon name and text, with an empty track name filled in.
      return {Format("icon_track_slot_{0}", id), LangPack::Format("PrizeTrackSlot", track ? track->name() : "")};
    }
    case RewardType::GarageSlot:
      return {"icon_garage_slot", TQUtil::GetRewardName(type, id, count)};
    case RewardType::Diamond:
      return {"icon_cash", LangPack::Get("PrizeCash", count)};
    case RewardType::Gold:
      return {"quest_gold", TQUtil::GetRewardName(type, id, count), kGoldScale};
    case RewardType::TeamBadge: {
      const auto team = TeamTable::GetData(id);
      // A team that is not in the table falls back to the common icon but keeps its reward name.
      return {team ? team->BadgeIconFileName : kFallbackIcon, TQUtil::GetRewardName(type, id, count)};
    }
    case RewardType::TimeAttackTicket:
      return {"icon_ticket_timeattack", LangPack::Get("PrizeTicket", count)};
    case RewardType::Gem:
      return {"icon_victorygem", LangPack::Get("PrizeGem", count)};
    case RewardType::Car:
    case RewardType::CarBox:
      // Cars and boxes share this case and differ in scale, 0.4 against 0.5. An empty icon name
      // leaves the `if` and falls through to the default, which uses the fallback icon at scale 1.
      if (std::string icon = TQUtil::GetRewardIcon(type, id); !icon.empty()) {
        return {std::move(icon), TQUtil::GetRewardName(type, id, count),
                type == RewardType::Car ? kCarScale : kBoxScale};
      }
      [[fallthrough]];
    default:
      return {kFallbackIcon, TQUtil::GetRewardName(type, id, count)};
  }
}

}  // namespace

TQ_BIND(PlayerLevelUpCell, m_nameLabel, m_countLabel, m_iconSprite, m_tweenScale);

void PlayerLevelUpCell::Show(RewardType type, int id, int value, float delay) {
  SetActive(true);
  const Look look = LookOf(type, id, value);
  m_nameLabel->SetText(look.name);
  m_countLabel->SetText(Amount(value));
  m_iconSprite->SetImage(look.icon);
  // Size and scale are set anew for each reward, so a reused card keeps nothing of the one before.
  // The reset follows SetImage because it concerns the new image.
  m_iconSprite->ResetSize();
  m_iconSprite->Object().SetScale(look.scale);
  // The delay has to be in place before Restart begins the run that uses it.
  m_tweenScale->delay = delay;
  m_tweenScale->Restart();
}

}  // namespace torqlet
