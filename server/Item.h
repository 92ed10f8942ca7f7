#pragma once

#include "engine/core/Enum.h"

namespace torqlet::server {

/// The "itemType" numbers of the wire format: the game's kinds of reward, and the notice of a finished PvP week.
TQ_ENUM(ItemType, TrackSlot = 0, GarageSlot = 1, Diamond = 2, Gold = 3, CarBox = 4, Car = 5, TeamBadge = 6,
        TimeAttackTicket = 8, Gem = 9, WeeklyRank = 9999);

/// What a message or a coupon gives: `value` of a kind, where `id` names the car, box, team or track.
struct Item {
  ItemType type = ItemType::Diamond;
  int id = 0;
  int value = 0;
};

}  // namespace torqlet::server
