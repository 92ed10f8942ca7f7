// TQUser's boosts, offline earnings, play time and once-a-day popups.

#include <cmath>

#include "data/SavedSlice.h"
#include "data/records/Buff.h"
#include "data/records/Wealth.h"
#include "data/tables/CountryTable.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "net/TQWWW.h"
#include "player/garage/BuffManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/MainScreen.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

/// Far beyond any real rate, and safely inside 64 bits.
constexpr float kMaxOfflineGold = 1e18f;
/// Ten thousand years: the most that a date-time can span.
constexpr double kMaxPlaySeconds = 3.2e11;

DateTime Extended(DateTime end, int seconds) {
  // Counts from the later of the old end and now. With 100 seconds left, adding 600 leaves 700; a
  // boost that ended an hour ago gets the full 600 from now.
  return std::max(end, DateTime::Now()).AddSeconds(seconds);
}

}  // namespace

bool TQUser::validSpeedUp() const {
  const auto secondsLeft = static_cast<float>((m_speedUpEndTime - DateTime::Now()).TotalSeconds());
  // Counts the started steps still left. If a step were 100 seconds and the maximum 3, 200 seconds
  // left would count as 2 and allow another, while 201 would count as 3 and refuse it. An expired
  // boost gives zero or less and so passes for any positive maximum.
  return std::ceil(secondsLeft / Config::SPEED_UP_SEC) < Config::MAX_SPEED_UP_COUNT;
}

void TQUser::SetSpeedUpTime(double sec) {
  SetSpeedUpEnd(DateTime::Now().AddSeconds(sec));
}

bool TQUser::AddSpeedUpTime(int sec) {
  if (!validSpeedUp()) return false;
  SetSpeedUpEnd(Extended(m_speedUpEndTime, sec));
  return true;
}

void TQUser::EndBoostAt(DateTime& boostEnd, DateTime end, std::string_view notice, std::string_view key) {
  // Set before the notice and the track update, so that whatever asks isSpeedUp or
  // isDoubleGoldBuff during them gets the new answer.
  boostEnd = end;
  Broadcast(notice);
  SaveTime(key, boostEnd);
  MainScreen::Instance().UpdateTrackGoldPerSec();
}

void TQUser::SetSpeedUpEnd(DateTime end) {
  EndBoostAt(m_speedUpEndTime, end, "OnChangeSpeedUp", Config::SAVE_SPEED_UP_KEY);
}

void TQUser::LoadSpeedUpTime() {
  // Writes the field directly instead of through SetSpeedUpEnd: loading sends no notice and leaves
  // the track alone, as LoadProfile runs before the main screen is built.
  m_speedUpEndTime = LoadSavedTime(Config::SAVE_SPEED_UP_KEY);
}

void TQUser::SaveSpeedUpTime() const {
  SaveTime(Config::SAVE_SPEED_UP_KEY, m_speedUpEndTime);
}

void TQUser::SetDoubleGoldBuffTime(double sec) {
  SetDoubleGoldBuffEnd(DateTime::Now().AddSeconds(sec));
}

void TQUser::AddDoubleGoldBuffTime(int sec) {
  SetDoubleGoldBuffEnd(Extended(m_doubleGoldBuffEndTime, sec));
}

void TQUser::SetDoubleGoldBuffEnd(DateTime end) {
  EndBoostAt(m_doubleGoldBuffEndTime, end, "OnChangeDoubleGoldBuff", Config::SAVE_DOUBLE_GOLD_BUFF_KEY);
}

void TQUser::LoadDoubleGoldBuffTime() {
  m_doubleGoldBuffEndTime = LoadSavedTime(Config::SAVE_DOUBLE_GOLD_BUFF_KEY);
}

void TQUser::SaveDoubleGoldBuffTime() const {
  SaveTime(Config::SAVE_DOUBLE_GOLD_BUFF_KEY, m_doubleGoldBuffEndTime);
}

void TQUser::SetQuickMergeTime(double sec) {
  // Unlike the other two boosts, this one goes around EndBoostAt, so it sends no notice and does
  // not update the track.
  m_quickMergeEndTime = DateTime::Now().AddSeconds(sec);
  SaveQuickMergeTime();
}

bool TQUser::PurchaseQuickMergeTime() {
  AnalyticsManager::LogOnce(Config::SAVE_USE_FIRST_QUICK_MERGE_KEY, "quick_marge");
  // A running quick merge keeps its end: with 30 seconds left it stays at 30, where
  // AddQuickMergeTime would restart it.
  if (!isQuickMerge()) m_quickMergeEndTime = DateTime::Now().AddSeconds(Config::DEFAULT_QUICK_MERGE_SEC);
  SaveQuickMergeTime();
  return true;
}

void TQUser::LoadQuickMergeTime() {
  m_quickMergeEndTime = LoadSavedTime(Config::SAVE_QUICK_MERGE_KEY);
}

void TQUser::SaveQuickMergeTime() const {
  SaveTime(Config::SAVE_QUICK_MERGE_KEY, m_quickMergeEndTime);
}

DateTime TQUser::LastSponsorGainRewardTime() const {
  return m_lastSponsorGainRewardTime.Get();
}

bool TQUser::ValidSponsor() const {
  // Strictly more than the interval: at exactly that many seconds the reward is not yet ready.
  return (DateTime::Now() - LastSponsorGainRewardTime()).TotalSeconds() > Config::CONST_SPONSOR_INTERVAL_SEC;
}

void TQUser::SaveSponsorTime() {
  m_lastSponsorGainRewardTime.SetNow();
}

void TQUser::LoadSponsorTime() {
  m_lastSponsorGainRewardTime.Load(m_lastSponsorGainRewardTime.Unpinned());
}

void TQUser::SaveQuitTime() {
  m_quitTime.SetNow();
}

void TQUser::LoadQuitTime() {
  m_quitTime.Load(m_quitTime.Unpinned());
}

TimeSpan TQUser::GetQuitTimeDistance() const {
  return DateTime::Now() - m_quitTime.Get();
}

bool TQUser::ValidOfflineReward() const {
  return GetQuitTimeDistance().TotalMinutes() > Config::CONST_MIN_OFFLINE_REWARD_MIN;
}

std::int64_t TQUser::OnOfflineReward() {
  // Cleared before anything can return, so the offer is settled even when no buff is found and
  // nothing is paid.
  isOfflineOfferPending = false;
  const auto buff = BuffManager::Instance().GetBuff(SkillType::OfflineRewardRateUp);
  // This way out leaves the quit time as it was, so the absence keeps counting.
  if (!buff) return 0;

  constexpr double kMaxSeconds = Config::CONST_MAX_OFFLINE_REWARD_HOUR * HOUR_SEC;
  // Time beyond the maximum earns nothing, and a negative span counts as zero. Clamping comes
  // before the cast because a double outside the range of int has no defined conversion.
  const auto seconds = static_cast<int>(std::clamp(GetQuitTimeDistance().TotalSeconds(), 0.0, kMaxSeconds));
  // A best rate below 1 counts as 1. A rate of 0.2 over 3600 seconds with a buff value of 0.5
  // earns 1800.
  const float earned = std::max(1.f, m_highGoldPerSec) * static_cast<float>(seconds) * buff->Value;
  // The comparison also turns NaN into 0, and the cap brings an infinite product back to a number
  // that fits in 64 bits.
  const auto gold = earned > 0 ? static_cast<std::int64_t>(std::min(earned, kMaxOfflineGold)) : 0;
  Wealth::Instance().AddGold(gold);
  // Starts the absence afresh, so that the same time is not paid twice.
  SaveQuitTime();
  return gold;
}

void TQUser::SaveHighGoldPerSec(float v) {
  // Takes each running boost out of the offered rate: 400 with both running is stored as 100.
  if (isDoubleGoldBuff()) v /= 2;
  if (isSpeedUp()) v /= 2;

  auto& preferences = Preferences::Instance();
  const bool isFirstSample = preferences.GetInt(Config::SAVE_MODIFY_HIGH_GOLD_PER_KEY) == 0;
  // The first finite sample replaces the stored rate even when it is lower; after that the rate
  // can only rise. NaN needs its own test, since it would pass the comparison.
  if (!std::isfinite(v) || (!isFirstSample && v <= m_highGoldPerSec)) return;
  m_highGoldPerSec = v;
  preferences.SetFloat(Config::SAVE_GAIN_GOLD_PER_SEC, v);
  if (isFirstSample) preferences.SetInt(Config::SAVE_MODIFY_HIGH_GOLD_PER_KEY, 1);
}

void TQUser::LoadHighGoldPerSec() {
  const float rate = Preferences::Instance().GetFloat(Config::SAVE_GAIN_GOLD_PER_SEC);
  // A negative or non-finite rate becomes 0, which OnOfflineReward then raises to its minimum of
  // 1.
  const bool isReadable = std::isfinite(rate) && rate >= 0;
  if (!isReadable) KeepDamagedSlice(Config::SAVE_GAIN_GOLD_PER_SEC, "not a rate");
  m_highGoldPerSec = isReadable ? rate : 0;
}

void TQUser::SetPlayTime() {
  // The total must be taken before the start moves, or the stretch would measure as nothing. With
  // 100 seconds saved and a start 20 seconds ago, this stores 120 and counts on from now.
  m_playTime = GetNowPlayTime();
  SetAccessDateTime();
  SavePlayTime();
}

void TQUser::AddPlayTime(double v) {
  // The current stretch keeps its start, so its time is still added later by SetPlayTime.
  m_playTime += v;
  SavePlayTime();
}

double TQUser::GetNowPlayTime() const {
  // The start lies ahead before the first stretch of play, and after the device's clock has been set back.
  return m_playTime + std::max(0.0, (DateTime::Now() - m_accessDateTime).TotalSeconds());
}

std::string TQUser::GetNowPlayTimeString() const {
  return Clock(TimeSpan::FromSeconds(GetNowPlayTime()));
}

void TQUser::LoadPlayTime() {
  const auto seconds = ParseNumber<double>(Preferences::Instance().GetString(Config::SAVE_PLAY_TIME_KEY));
  // NaN fails both comparisons and is treated as damage. The upper limit keeps the total within
  // what a time span can hold when it is shown as a clock.
  const bool isReadable = seconds && *seconds >= 0 && *seconds <= kMaxPlaySeconds;
  if (!isReadable) KeepDamagedSlice(Config::SAVE_PLAY_TIME_KEY, "not a number of seconds");
  m_playTime = isReadable ? *seconds : 0;
}

void TQUser::SavePlayTime() const {
  // LoadPlayTime parses this text back into a double, so the two have to agree on its form.
  Preferences::Instance().SetString(Config::SAVE_PLAY_TIME_KEY, FormatValue(m_playTime));
}

bool TQUser::ValidShowCrossBannerPopup() const {
  // Compares calendar days: a popup shown at 23:59 may show again from midnight.
  return m_crossBannerTime.Get().Date() != DateTime::Today();
}

bool TQUser::ValidShowServiceEndPopup() const {
  return m_serviceEndPopupTime.Get().Date() != DateTime::Today();
}

void TQUser::ShowCrossBannerPopup() {
  if (!ValidShowCrossBannerPopup()) return;
  // Marked before the popup opens, so a second call on the same day returns above.
  m_crossBannerTime.SetNow();
  PopupUI::ShowPopup(PopupType::CrossBannerPopup, {}, [] { Device::Instance().OpenURL(Config::CROSS_URL()); });
}

void TQUser::ShowServiceEndPopup() {
  if (!ValidShowServiceEndPopup()) return;
  // The day is used up before the answer arrives: if the lookup fails, nothing is checked and the
  // next attempt comes on another day.
  m_serviceEndPopupTime.SetNow();
  TQWWW::instance().GetGeoIP([](bool ok, const std::string& text) {
    if (ok) CountryTable::CheckServiceEndCountry(text);
  });
}

void TQUser::LoadBannerTimes() {
  m_crossBannerTime.Load();
  m_serviceEndPopupTime.Load();
}

}  // namespace torqlet
