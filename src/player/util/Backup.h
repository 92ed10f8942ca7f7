#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The saved game's copy on the game server. Without a network the callbacks are not called.
namespace torqlet::TQUtil {

/// The saved game as the text of one JSON object.
std::string GetDataBackUp();
/// Writes the members of such a text into the preference store. A member of the wrong kind is passed over.
void LoadBackupData(std::string_view json);

/// What a restore does with a saved key. Every key the game writes has exactly one of these; docs/rules.md lists them
/// with their reasons.
enum class AcrossRestore {
  /// A member of the backup, which the restore writes back.
  InBackup,
  /// No backup holds it, and the restore leaves it as it is.
  Kept,
  /// No backup holds it, and the restore deletes it.
  Reset,
};

/// The store keys of the backup's members, in their order.
std::vector<std::string_view> BackedUpKeys();
/// The keys that a restore leaves as they are, which no backup holds.
std::span<const std::string_view> KeptAcrossRestore();
/// The keys, other than the copies of damaged slices, that a restore deletes, which no backup holds.
std::span<const std::string_view> ResetByRestore();
/// Each list above that names `key`; a copy of a damaged slice counts as reset. Empty for a key that none names.
std::vector<AcrossRestore> ListsNaming(std::string_view key);

/// Replaces everything saved, except the keys KeptAcrossRestore, by a backup; false, with nothing changed, for a text
/// that is not a whole backup. The game in memory is out of date from then on, and whatever it saves is dropped until
/// TQUser::LoadDatas runs.
bool RestoreBackup(std::string_view json);

/// Deletes everything saved, as on a new installation. As after a restore, whatever the game in memory saves is dropped
/// until TQUser::LoadDatas runs.
void WipeSavedGame();

/// Sends the backup and tells the player, and then the callback, whether the server stored it.
void UploadBackup(std::function<void(bool stored)> callback);
/// Whether a backup sent or restored here is on the server, so that the next one replaces it.
bool HasStoredBackup();
/// The restore's cool-down is over.
bool ValidDownloadBackup();
/// Fetches and restores the backup; does nothing during the cool-down. On true the callback must return to the title,
/// even if the screen that asked has closed.
void DownloadBackup(std::function<void(bool restored)> callback);

}  // namespace torqlet::TQUtil
