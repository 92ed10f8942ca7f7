#pragma once

#include "engine/core/Enum.h"

namespace torqlet {

/// The kinds of popup. Each is built from the template "TQ/Popup/" + its name.
TQ_ENUM(PopupType, QuitPopup, UpgradePopup, CharacterInfoPopup, SpeedUpPopup, PlayerLevelUPPopup, UnlockGarageSlotPopup,
        TrackPopup, SettingPopup, PlayerInfoPopup, MergeAnimationPopup, RewardPopup, DronePopup, SponsorPopup,
        QuickMergePopup, AchievementPopup, RareMergeAnimationPopup, WarningPopup, AttendancePopup, CarGuidePopup,
        CarInfoPopup, OfflineRewardPopup, ShopPopup, PurchasePopup, CreditPopup, PurchaseResultPopup, MessagePopup,
        HelpPopup, ShopInducePopup, CouponPopup, UpdateAlertPopup, FaqPopup, FaqDetailPopup, QuickMergeGuidePopup,
        UnlockCarInfoPopup, ReviewPopup, CommonYesNoPopup, DataSaveLoadInfoPopup, QuestPassPopup, CheatPopup,
        TimeAttackEnterPopup, TimeAttackStartPopup, TimeAttackResultSuccessPopup, TimeAttackResultFailPopup,
        TimeAttackTicketResetPopup, TimeAttackOpenPopup, UnlockNotTrackCarInfoPopup, GachaResultPopup,
        StatGradeInfoPopup, StandbyModePopup, PackagePopup, PvpStartPopup, PvpEnterPopup, PvpResultFailPopup,
        PvpResultWinPopup, PvpUserInfoPopup, PvpRankingPopup, PvpRankingRewardPopup, PvpOpenPopup, NicknamePopup,
        PvpRankingRewardInfoPopup, GameServiceEndNoticePopup, CrossBannerPopup, LeaderboardPopup,
        LeaderBoardRankingPopup, TermsPopup, OutOfIndex);

}  // namespace torqlet
