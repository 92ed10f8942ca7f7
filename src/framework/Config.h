/*
 * Gathers the constants that other code shares: server paths, preference keys, limits, prices and
 * ids, together with a few functions for values known only at run time. The constants are inline
 * constexpr, so all the files that include them share one definition, and changing one takes a
 * rebuild. The functions read switches and settings afresh at each call, so their answers may
 * change during a run.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

/// The constants built into the game. Balance values are in ConfigTable, deployment values in Settings, and the
/// player's own choices in PrefsManager.
namespace torqlet::Config {

TQ_ENUM(Store, google, oneStore, App, None);

// Fixed when the game is built, so a build for another store needs a different value here.
inline constexpr Store store = Store::google;
inline constexpr std::string_view CURRENT_BUILD_ID = "build_id";
// PrefsManager::SaveGameVersion stores this text. It does not sort like a number: as text,
// "1.0.10" comes before "1.0.9".
inline constexpr std::string_view CURRENT_GAME_VERSION = "1.0.1";
inline constexpr std::string_view GAME_NAME = "torqlet";
inline constexpr bool TEST_AD = false;

/// The analytics switch: off until the start-up has found the service.
bool IsFirebaseEnabled();
// Lasts for this run only, because the switch is not written to the preference store.
void SetFirebaseEnabled(bool enabled);

/// The server switch: while it is off, every request fails at once.
bool USE_WWW();
void SetUseWww(bool enabled);

// From the deployment's settings.
bool DEVELOPMENT();
// This and CROSS_URL return references into Settings, not copies, so a caller that must keep the
// present value should copy it.
const std::string& BASE_URL();
const std::string& CROSS_URL();

// The game server's paths.
inline constexpr std::string_view URL_GAME_STATUS = "/game/status";
// These are paths without a host, each starting with a slash.
inline constexpr std::string_view URL_GUEST_LOGIN = "/user/guest/login";
inline constexpr std::string_view URL_GET_NICKNAME = "/user/getName";
inline constexpr std::string_view URL_SET_NICKNAME = "/user/setName";
inline constexpr std::string_view URL_GET_SERVER_TIME = "/user/getCurrentTime";
inline constexpr std::string_view URL_DATA_BACKUP = "/user/dataBackup";
inline constexpr std::string_view URL_DATA_LOAD = "/user/dataRestore";
inline constexpr std::string_view URL_MESSAGE_GET = "/message/getMessage";
inline constexpr std::string_view URL_MESSAGE_RECEIVE = "/message/receive";
inline constexpr std::string_view URL_COUPON = "/user/coupon";
inline constexpr std::string_view URL_LEADERBOARD_GET = "/leaderboard/get";
inline constexpr std::string_view URL_LEADERBOARD_SUBMIT = "/leaderboard/submitScore";
// The writing path is under /user, while its reading counterpart, URL_GET_PVPINFO, is under /pvp.
inline constexpr std::string_view URL_SET_PVPINFO = "/user/setPvpInfo";
inline constexpr std::string_view URL_FIND_ENEMY = "/pvp/findEnemy";
inline constexpr std::string_view URL_PVP_START = "/pvp/start";
inline constexpr std::string_view URL_PVP_RESULT = "/pvp/result";
inline constexpr std::string_view URL_PVP_RANKING = "/pvp/ranking";
inline constexpr std::string_view URL_GET_PVPINFO = "/pvp/getInfo";
inline constexpr std::string_view URL_GET_USERINFO = "/user/info";
inline constexpr std::string_view URL_PVP_CREATE_NPC = "/pvp/createNPC";
inline constexpr std::string_view URL_PVP_DELETE_NPC = "/pvp/deleteNPC";

// Keys of the preference store. Saved games rely on their exact spelling.
#define TQ_KEY(name) inline constexpr std::string_view name = #name

// Wallet
TQ_KEY(SAVE_GOLD_KEY);
// The macro turns the constant's name into its text, so SAVE_CASH_KEY holds "SAVE_CASH_KEY".
// Renaming a constant therefore renames the key, and what players saved under the old name is no
// longer found.
TQ_KEY(SAVE_CASH_KEY);
TQ_KEY(SAVE_GEM_KEY);
TQ_KEY(SAVE_TEAM_BADGE_KEY);
TQ_KEY(SAVE_TIME_ATTACK_TICKET_KEY);
TQ_KEY(SAVE_USE_TIME_ATTACK_TICKET_TIME_KEY);
TQ_KEY(SAVE_PVP_TICKET_KEY);
TQ_KEY(SAVE_USE_PVP_TICKET_TIME_KEY);
TQ_KEY(SAVE_TIME_ATTACK_LEAGUE_TICKET_RESET_KEY);

// Player object
TQ_KEY(SAVE_GARAGE_NORMAL_SLOT_KEY);
TQ_KEY(SAVE_GARAGE_RARE_SLOT_KEY);
TQ_KEY(SAVE_PLAYER_LEVEL_KEY);
TQ_KEY(SAVE_PLAYER_EXP_KEY);
TQ_KEY(SAVE_PLAYER_CHARACTER_ID_KEY);
TQ_KEY(SAVE_NICKNAME_KEY);
TQ_KEY(SAVE_EFFECT_ENABLED_KEY);
TQ_KEY(SAVE_SPEED_UP_KEY);
TQ_KEY(SAVE_DOUBLE_GOLD_BUFF_KEY);
TQ_KEY(SAVE_QUICK_MERGE_KEY);
TQ_KEY(SAVE_USE_FIRST_QUICK_MERGE_KEY);
TQ_KEY(SAVE_SPONSOR_LAST_GAIN_REWARD_TIME_KEY);
TQ_KEY(SAVE_QUIT_TIME_KEY);
TQ_KEY(SAVE_PLAY_TIME_KEY);
TQ_KEY(SAVE_GAIN_GOLD_PER_SEC);
TQ_KEY(SAVE_MODIFY_HIGH_GOLD_PER_KEY);

// Game helpers
TQ_KEY(SAVE_UNIQUE_KEY);
TQ_KEY(SAVE_TIME_ATTACK_OPEN_KEY);
TQ_KEY(SAVE_PVP_OPEN_KEY);

// Managers
TQ_KEY(SAVE_CAR_KEY);
TQ_KEY(SAVE_CAR_BOX_KEY);
TQ_KEY(SAVE_DROP_CAR_BOX_TIME_KEY);
TQ_KEY(SAVE_STORAGE_KEY);
TQ_KEY(SAVE_PLAY_CARS_KEY);
TQ_KEY(SAVE_CHARACTER_KEY);
TQ_KEY(SAVE_RECORD_KEY);
TQ_KEY(SAVE_RECORD_CAR_COLLECT_KEY);
TQ_KEY(SAVE_CAR_PURCHASE_PRICE_KEY);
TQ_KEY(SAVE_CAR_PURCHASE_DATETIME_KEY);
TQ_KEY(SAVE_QUEST_KEY);
TQ_KEY(SAVE_ACHIEVEMENTS_KEY);
TQ_KEY(SAVE_ATTENDANCE_KEY);
TQ_KEY(SAVE_ATTENDANCE_INDEX_KEY);
// The spelling is part of the saved key, so it has to stay as it is.
TQ_KEY(SAVE_DESTORY_TIME_STORAGE_KEY);
TQ_KEY(SAVE_SHOP_STORAGE_KEY);
TQ_KEY(SAVE_TEAM_BUFF_KEY);
TQ_KEY(SAVE_BUFF_KEY);
TQ_KEY(SAVE_GIFT_CLAIMS_KEY);
/// 1 once the server holds a backup of this game: this device sent one, or restored one.
TQ_KEY(SAVE_BACKUP_STORED_KEY);

// Platform services
TQ_KEY(SAVE_ADVERTISEMENT_STORAGE_KEY);
TQ_KEY(SAVE_ANALYTICS_KEY);

// Start-up
TQ_KEY(SAVE_INTRO_COMPLETE_KEY);
TQ_KEY(SAVE_TERMS_KEY);

// Settings table
TQ_KEY(SAVE_FIRST_CAR_MERGE_KEY);

// Main scene
TQ_KEY(SAVE_TRACK_KEY);
TQ_KEY(SAVE_SELECT_TRACK_KEY);
TQ_KEY(SAVE_FIRST_ENTER_GAME_KEY);
// Has neither the SAVE_ prefix nor the _KEY ending, so a search by either misses it.
TQ_KEY(DATA_SAVE_LOAD_INFO_POPUP_COUNT);
TQ_KEY(SAVE_FIRST_MERGE_NIGHTMARE_CAR_KEY);

// Competitive modes
TQ_KEY(SAVE_TIME_ATTACK_LEAGUE_KEY);
// Here too the letters are what existing saves contain; a tidier name would be a different key.
TQ_KEY(SVAE_TIME_ATTACK_LEAGUT_LAST_ENTER_TIME_KEY);
TQ_KEY(SAVE_TIME_ATTACK_HIGH_RANK_KEY);
TQ_KEY(SAVE_TIME_ATTACK_ENTER_KEY);
TQ_KEY(SAVE_TIME_ATTACK_DAILY_FIREBASE_ENTER_KEY);
TQ_KEY(SAVE_PVP_ENTER_KEY);

// Meta-game screens
TQ_KEY(SAVE_PURCHASE_NIGHTMARE_GACHA_COUNT_KEY);
TQ_KEY(INDUCE_REVIEW_POPUP_KEY);

// Once-per-install analytics markers
TQ_KEY(FIREBASE_CLICK_BUTTON_BUY_CAR);
TQ_KEY(FIREBASE_CLICK_BUTTON_UPGRADE);
TQ_KEY(FIREBASE_CLICK_BUTTON_SPEED);
TQ_KEY(FIREBASE_CLICK_BUTTON_SPON);
TQ_KEY(FIREBASE_CLICK_BUTTON_GARAGE_HIDE);
TQ_KEY(FIREBASE_CLICK_BUTTON_DROPDOWN_MENU);
// The last key. TQ_KEY is undefined right after, since macros ignore namespaces and it would
// otherwise reach all the files that include this one.
TQ_KEY(FIREBASE_RACE_START);

#undef TQ_KEY

// Limits, prices and periods.
inline constexpr int MAX_TUTORIAL_INDEX = 3;
inline constexpr int MAX_GARAGE_SLOT_COUNT = 24;
// Names ending in _SEC are in seconds: this is 5 minutes, CONST_SPONSOR_INTERVAL_SEC is 7 and
// CONST_DATA_LOAD_INTERVAL_SEC is an hour.
inline constexpr int SPEED_UP_SEC = 300;
inline constexpr int MAX_SPEED_UP_COUNT = 10;
inline constexpr int SPEED_UP_CASH_PRICE = 10;
inline constexpr int DROP_CAR_BOX_NORMAL_TIME_SEC = 60;
inline constexpr int AUTO_OPEN_CAR_BOX_SEC = 15;
inline constexpr int MAX_TRACK_FREE_SLOT = 9;
// Makes 12 together with the 9 of MAX_TRACK_FREE_SLOT.
inline constexpr int MAX_TRACK_PAY_SLOT = 3;
inline constexpr int MAX_TEAM_BUFF_ENCHANT = 50;
inline constexpr int TEAMBUFF_ACTIVE_CAR_COUNT = 2;
inline constexpr int BUFF_MAX_MERGE_CAR_TIER_UP_ID = 6;
inline constexpr int DEFAULT_QUICK_MERGE_SEC = 60;
inline constexpr int CONST_SPONSOR_INTERVAL_SEC = 420;
// In hours, while the minimum below is in minutes. Convert both before comparing: 12 hours are
// 43200 seconds, 5 minutes are 300.
inline constexpr int CONST_MAX_OFFLINE_REWARD_HOUR = 12;
inline constexpr int CONST_MIN_OFFLINE_REWARD_MIN = 5;
inline constexpr int CONST_CAST_TRACK_FINISH_COUNT = 100;
inline constexpr int CONST_DRONE_INTERVAL_SEC = 180;
inline constexpr int CONST_DATA_LOAD_INTERVAL_SEC = 3600;

// Ids of cool-downs, leaderboards and table rows, and the rules of the competitive modes.
inline constexpr int AD_STORAGE_QUICK_MERGE_ID = 101;
inline constexpr int AD_DESTORY_STORAGE_DATA_LOAD_ID = 1;
inline constexpr std::string_view LEADERBOARD_ID = "leaderboard";
// Begins with the whole of LEADERBOARD_ID, so the two must be compared in full and not by prefix.
inline constexpr std::string_view LEADERBOARD_TIMEATTACK_ID = "leaderboard_timeattack";
// The shop ids here and below refer to rows of the game's tables, so they must change together
// with those rows.
inline constexpr int CONST_SUPER_RARE_BOX_SHOP_ID = 7;
inline constexpr int CONST_TEAM_BADGE_CASH = 8;
inline constexpr int CONST_TEAM_BADGE_AD = 11;
inline constexpr int CONST_MAX_TIME_ATTACK_TICKET = 1;
inline constexpr int CONST_NIGHTMARE_SHOP_GACHA_ID = 15;
inline constexpr int CONST_NIGHTMARE_TEAM_ID = 5;
inline constexpr int CONST_MAX_PVP_TICKET = 6;
/// The laps of each leg of a relay.
inline constexpr std::array<int, 3> PVP_GOALS{1, 2, 3};
// The sum of PVP_GOALS, 1 + 2 + 3. It is not computed from the array, so a change to a leg has to
// be made here as well.
inline constexpr int CONST_MAX_PVP_TOTAL_GOAL = 6;
inline constexpr int PVP_DEFAULT_TROPHY = 1000;
inline constexpr int PVP_REWARD_WIN_TROPHY = 100;
inline constexpr int PVP_REWARD_LOSE_TROPHY = 50;
inline constexpr int PVP_REWARD_MESSAGE_ITEMTYPE = 9999;
inline constexpr int HIGH_NORMAL_CAR_ID = 10;
inline constexpr int CONST_RANDOM_GEM_NIGHTMARE_GACHA_SHOP_ID = 17;
// Does not follow directly on the id above, 17, so the pair cannot be treated as a run of ids.
inline constexpr int CONST_RANDOM_GEM_NIGHTMARE_GACHA_S_SHOP_ID = 19;

}  // namespace torqlet::Config
