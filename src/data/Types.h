#pragma once

#include "engine/core/Enum.h"

// The enumerations that several tables and records share. Their names and numbers appear in tables and saved games.

namespace torqlet {

/// The garage page a car lives on: the normal one, or its team's rare one.
TQ_ENUM(GarageType, Normal, Rare, None);

/// The currency of a price.
TQ_ENUM(WealthType, Gold, Dia, TeamBadge, TimeAttackTicket, PvpTicket, Gem);

/// How a shop entry is paid: `Cash` through the store, `AD` by watching a video.
TQ_ENUM(PriceType, Gold, Diamond, Cash, AD, TeamBadge, Gem, None);

TQ_ENUM(RewardType, TrackSlot, GarageSlot, Diamond, Gold, CarBox, Car, TeamBadge, Item, TimeAttackTicket, Gem, None);

/// The cars' skills (up to `Steal`), then the player's upgrades (up to `NeutalTrackResistance`), then the team skills.
TQ_ENUM(SkillType, Phoenix, SpeedUpStraight, SpeedUpEarthTrack, CloneTechnique, IncreaseGold, SpeedUpCornering, Dash,
        TransformationBall, Warp, SpeedUpIceTrack, Dragon, BlueFlame, ThunderStorm, SBooster, Steal, RareBoxRateUp,
        CarPurchaseTierUp, DoubleEvolutionFusion, AutoFusion, OfflineRewardRateUp, StandbyModeRewardRateUp, Motor,
        Bearing, Battery, Gear, IceTrackResistance, OffroadTrackResistance, NeutalTrackResistance, TeamIncreaseGold,
        TeamIncreaseTeamBadge, TeamSpeedUpStraight, TeamSpeedUpCornering, TeamSpeedUp, None);

/// How an upgrade's increase combines with its base value.
TQ_ENUM(Operator, Addition, Subtraction, Multiply, Division, None);

TQ_ENUM(UpgradeTab, Other, Parts, None);

/// A track's surface.
TQ_ENUM(Elemental, Neutal, Earth, Ice, None);

/// The events that advance quests.
TQ_ENUM(QuestType, CarSell, CarFusion, CarPurchase, CarGain, CarRareGain, TrackFinishCar, TrackStart, TrackUpgradeGold,
        TrackUpgradeTeamBadge, TrackUpgradeSlot, GarageSlotPurchase, UpgradeCharacter, UpgradeTeam, UpgradeOther,
        SpeedUpPurchase, PlayerLevelUp, PlayTeamBuff, GainTeamBadge, GainGold, OpenCarBox, RewardSponsor, DroneTouch,
        TrackFinish);

/// The events that advance achievements.
TQ_ENUM(AchievementType, CarPurchase, CarSell, CarFusion, CarGain, CarRareGain, TrackFinish, TrackStart,
        TrackUpgradeGold, TrackUpgradeTeamBadge, TrackUpgradeSlot, UpgradeCharacter, UpgradeTeam, UpgradeOther,
        SpeedUpPurchase, GarageSlotPurchase, DroneTouch, OpenCarBox, None);

/// The events that the commentator speaks about.
TQ_ENUM(CasterTiriggerType, QuestComplete, CarageFull, TrackFinish100, EmptyAction, TimeAttackStart, TimeAttackLastLap);

TQ_ENUM(CommonMissionStatus, Progress, Complete, Fail, None);

}  // namespace torqlet
