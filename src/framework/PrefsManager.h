#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"

/// The player's device settings in the preference store. Every read goes to the store, so a value written by anyone is
/// seen at once. A switch is on only when its stored number is exactly 1.
namespace torqlet::PrefsManager {

/// A LangType's number; 0 until a language has been chosen.
int GetLang();
bool HasLang();
void SetLangType(int langType);
bool IsLangDefault();
/// From the default language to English, from any other to the default.
void ToggleLang();

bool IsOnMusic();
void SetMusicOn(bool isON);
bool IsOnSFX();
void SetSFXOn(bool isON);
bool IsOnServerPush();
void SetServerPush(bool isON);

/// These two also emit SoundToggled, on which the sound service applies the switches.
void ToggleMusic();
void ToggleSound();
Signal<>& SoundToggled();

bool IsUnzipUnitAsset();
void SetIsUnzipUnitAsset(bool unzipped);

std::string GetCookieInfo();
void SetCookieInfo(std::string_view cookie);
bool isValidCookieInfo();

int playCount();
void SetPlayCount(int count);
int GetSelectSlotNumber();
void SetSelectSlotNumber(int slotNumber);

DateTime GetShowTimeForAD();
void SetShowTimeForAD(DateTime showTime);
DateTime GetShowTimeForCRM();
void SetShowTimeForCRM(DateTime showTime);

bool IsAlreadyLogin();
void SetAlreadyLogin();
void ResetAlreadyLogin();
bool IsLoftmereLogin();
void LoginSuccess(bool loftmereLogin);
std::string GetLoftmereAT();
void SetLoftmereAT(std::string_view accessToken);
std::string GetLoftmereId();
void SetLoftmereId(std::string_view id);

bool IsShowReviewPopup();
void ShowReviewPopup();

std::string GameVersion();
void SaveGameVersion();

/// The device's identifier.
std::string GetUniqueID();

/// Every key that these settings are saved under.
std::span<const std::string_view> Keys();
/// The keys of what the player sets on the settings screen: the language, music, sound and reminders.
std::span<const std::string_view> ChosenKeys();

/// From now on, until a language is chosen, GetLang answers English on a device that is not set to Korean.
void GetPrefsData();
/// Deletes the settings, except the account's id and token.
void RemovePrefsData();
void RemoveData();

}  // namespace torqlet::PrefsManager
