/*
 * Wraps the preference store in named getters and setters. Switches are stored as 1 or 0 and read
 * through GetFlag; times are stored as text and read through GetTime. Only the fallback language
 * and the sound signal live in memory, in State. GetPrefsData has to run before the fallback
 * follows the device; until then it is Korean. Keys, ChosenKeys and RemovePrefsData each have
 * their own list, so a new setting must be added to every list it belongs in.
 */
#include "framework/PrefsManager.h"

#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "framework/Config.h"

namespace torqlet::PrefsManager {
namespace {

// These strings are the names in the store; changing one abandons the value that players already
// have under it.
constexpr std::string_view kLang = "LangType";
constexpr std::string_view kMusic = "MusicOn";
constexpr std::string_view kSfx = "SFXOn";
constexpr std::string_view kPush = "serverPushOn";
constexpr std::string_view kUnzipped = "isUnzipUnitAsset";
constexpr std::string_view kCookie = "Cookie";
constexpr std::string_view kPlayCount = "PlayCount";
constexpr std::string_view kAdTime = "showTimeForAD";
constexpr std::string_view kCrmTime = "showTimeForCRM";
constexpr std::string_view kLoggedIn = "AlreadyLogin";
constexpr std::string_view kAccountLogin = "IsLoftmereLogin";
constexpr std::string_view kAccountToken = "LoftmereAT";
constexpr std::string_view kAccountId = "LoftmereId";
constexpr std::string_view kReviewShown = "isShowReviewPopup";
constexpr std::string_view kVersion = "gameVersion";
constexpr std::string_view kSlot = "selectSlotNum";

// Fourteen digits, down to the second; any fraction of a second is lost on saving.
constexpr std::string_view kTimePattern = "yyyyMMddHHmmss";
// Both numbers are written to the store, so they must keep their meaning.
constexpr int kKorean = 0;
constexpr int kEnglish = 1;

struct State {
  int defaultLang = kKorean;
  Signal<> soundToggled;
};

Preferences& Store() {
  return Preferences::Instance();
}

bool GetFlag(std::string_view key, bool whenAbsent) {
  // whenAbsent becomes 1 or 0, so a missing key gives the default, while a stored 2 reads as off.
  return Store().GetInt(key, whenAbsent) == 1;
}

DateTime GetTime(std::string_view key) {
  // Text that does not parse gives a time long past instead of an error.
  return DateTime::ParseExact(Store().GetString(key), kTimePattern).value_or(DateTime(1970, 1, 1, 12));
}

}  // namespace

int GetLang() {
  return Store().GetInt(kLang, Runtime::Get<State>().defaultLang);
}

bool HasLang() {
  return Store().HasKey(kLang);
}

void SetLangType(int langType) {
  Store().SetInt(kLang, langType);
}

bool IsLangDefault() {
  // Compares with Korean and not with State's fallback: on an English device with nothing chosen
  // this is false once GetPrefsData has run.
  return GetLang() == kKorean;
}

void ToggleLang() {
  // 0 becomes 1, and 1 or any other number becomes 0.
  SetLangType(IsLangDefault() ? kEnglish : kKorean);
}

bool IsOnMusic() {
  return GetFlag(kMusic, true);
}

void SetMusicOn(bool isON) {
  Store().SetInt(kMusic, isON);
}

bool IsOnSFX() {
  return GetFlag(kSfx, true);
}

void SetSFXOn(bool isON) {
  Store().SetInt(kSfx, isON);
}

bool IsOnServerPush() {
  return GetFlag(kPush, true);
}

void SetServerPush(bool isON) {
  Store().SetInt(kPush, isON);
}

void ToggleMusic() {
  SetMusicOn(!IsOnMusic());
  // Sent after the write, so listeners read the new value. SetMusicOn and SetSFXOn alone send
  // nothing.
  SoundToggled().Emit();
}

void ToggleSound() {
  SetSFXOn(!IsOnSFX());
  SoundToggled().Emit();
}

Signal<>& SoundToggled() {
  // One signal serves both switches and carries no value, so a listener has to read both.
  return Runtime::Get<State>().soundToggled;
}

bool IsUnzipUnitAsset() {
  return GetFlag(kUnzipped, false);
}

void SetIsUnzipUnitAsset(bool unzipped) {
  Store().SetInt(kUnzipped, unzipped);
}

std::string GetCookieInfo() {
  return Store().GetString(kCookie);
}

void SetCookieInfo(std::string_view cookie) {
  Store().SetString(kCookie, cookie);
}

bool isValidCookieInfo() {
  // Checks only that some text is stored, not what it says.
  return !GetCookieInfo().empty();
}

int playCount() {
  return Store().GetInt(kPlayCount);
}

void SetPlayCount(int count) {
  Store().SetInt(kPlayCount, count);
}

int GetSelectSlotNumber() {
  // Slot 1 is selected until another has been saved.
  return Store().GetInt(kSlot, 1);
}

void SetSelectSlotNumber(int slotNumber) {
  Store().SetInt(kSlot, slotNumber);
}

DateTime GetShowTimeForAD() {
  return PinnedToNow(GetTime(kAdTime));
}

void SetShowTimeForAD(DateTime showTime) {
  Store().SetString(kAdTime, showTime.ToString(kTimePattern));
}

DateTime GetShowTimeForCRM() {
  return PinnedToNow(GetTime(kCrmTime));
}

void SetShowTimeForCRM(DateTime showTime) {
  Store().SetString(kCrmTime, showTime.ToString(kTimePattern));
}

bool IsAlreadyLogin() {
  return GetFlag(kLoggedIn, false);
}

void SetAlreadyLogin() {
  Store().SetInt(kLoggedIn, 1);
}

void ResetAlreadyLogin() {
  Store().SetInt(kLoggedIn, 0);
}

bool IsLoftmereLogin() {
  return GetFlag(kAccountLogin, false);
}

void LoginSuccess(bool loftmereLogin) {
  Store().SetInt(kAccountLogin, loftmereLogin);
  // Happens with false too: the argument tells the kind of login, not whether it succeeded.
  SetAlreadyLogin();
}

std::string GetLoftmereAT() {
  return Store().GetString(kAccountToken);
}

void SetLoftmereAT(std::string_view accessToken) {
  Store().SetString(kAccountToken, accessToken);
}

std::string GetLoftmereId() {
  return Store().GetString(kAccountId);
}

void SetLoftmereId(std::string_view id) {
  Store().SetString(kAccountId, id);
}

bool IsShowReviewPopup() {
  return GetFlag(kReviewShown, false);
}

void ShowReviewPopup() {
  Store().SetInt(kReviewShown, 1);
}

std::string GameVersion() {
  return Store().GetString(kVersion);
}

void SaveGameVersion() {
  Store().SetString(kVersion, Config::CURRENT_GAME_VERSION);
}

std::string GetUniqueID() {
  // Comes from the device and not from the store, so RemoveData does not affect it.
  return Device::Instance().Identifier();
}

std::span<const std::string_view> Keys() {
  // Static, because the returned span only points at the array and must stay valid after the call.
  static constexpr std::string_view kKeys[] = {
      kLang,    kMusic,    kSfx,          kPush,         kUnzipped,  kCookie,      kPlayCount, kAdTime,
      kCrmTime, kLoggedIn, kAccountLogin, kAccountToken, kAccountId, kReviewShown, kVersion,   kSlot};
  return kKeys;
}

std::span<const std::string_view> ChosenKeys() {
  static constexpr std::string_view kKeys[] = {kLang, kMusic, kSfx, kPush};
  return kKeys;
}

void GetPrefsData() {
  // Nothing is written to the store, so HasLang stays false and a language chosen earlier still
  // wins.
  Runtime::Get<State>().defaultLang = Device::Instance().systemLanguage == SystemLanguage::Korean ? kKorean : kEnglish;
}

void RemovePrefsData() {
  for (const std::string_view key : {kLang, kMusic, kSfx, kPlayCount, kAdTime, kUnzipped, kLoggedIn, kAccountLogin,
                                     kCookie, kPush, kSlot, kCrmTime, kReviewShown, kVersion}) {
    // With their keys gone, the getters fall back to their defaults: music, sound and push read as
    // on, the login as off.
    Store().DeleteKey(key);
  }
  Runtime::Get<State>().defaultLang = kKorean;
}

void RemoveData() {
  // The order matters: RemovePrefsData resets the fallback to Korean, and GetPrefsData then sets
  // it from the device. Reversed, an English device would end up with Korean.
  RemovePrefsData();
  GetPrefsData();
}

}  // namespace torqlet::PrefsManager
