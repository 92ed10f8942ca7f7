/*
 * Checks the device's identifier, locale names, links, reminders and analytics log, with a runtime
 * for each test. Device and ReminderService are mostly built anew for each call, so when two of
 * them agree, the state lives outside the object.
 */
#include "engine/platform/Device.h"

#include <gmock/gmock.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Runtime.h"
#include "engine/platform/services/AnalyticsService.h"
#include "engine/platform/services/ReminderService.h"

namespace torqlet {
namespace {

class DeviceTest : public testing::Test {
  Runtime m_runtime;
};

TEST_F(DeviceTest, TheIdentifierBelongsToTheDataFolder) {
  const std::string first = Device().Identifier();
  EXPECT_EQ(Device().Identifier(), first);
  // With another data folder in place, a new identifier has to appear.
  Runtime::Install(std::make_unique<DataFolder>());
  EXPECT_NE(Device().Identifier(), first);
}

TEST_F(DeviceTest, ReadsLocaleNames) {
  // The encoding and the "@euro" of the cases below are ignored, while the region tells
  // traditional from simplified Chinese.
  EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(LanguageOfLocale("zh_SG"), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(LanguageOfLocale("it_IT@euro"), SystemLanguage::Italian);
  // "kok" begins with "ko", so comparing prefixes would take it for Korean.
  EXPECT_EQ(LanguageOfLocale("kok_IN"), SystemLanguage::Other);
}

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
  Device device;
  for (const char* link : {"file:///bin/sh", "--help", "", "mailto:a@example.org"}) device.OpenURL(link);
  // The refused links leave no entry and raise no error.
  EXPECT_THAT(device.OpenedLinks(), testing::ElementsAre("mailto:a@example.org"));
}

TEST_F(DeviceTest, RemindersOutliveTheRunUntilCancelled) {
  ReminderService().Schedule({DateTime(2026, 1, 5, 15), "Torqlet", "Come\nback"});
  ReminderService().Schedule({DateTime(2026, 1, 5, 20), "Torqlet", "Please"});
  const auto pending = ReminderService().Pending();
  ASSERT_EQ(pending.size(), 2u);
  // The line break in the body comes back as a space.
  EXPECT_EQ(pending[0].body, "Come back");
  EXPECT_EQ(pending[1].fireDate, DateTime(2026, 1, 5, 20));
  ReminderService().CancelAll();
  EXPECT_TRUE(ReminderService().Pending().empty());
}

TEST_F(DeviceTest, TheAnalyticsLogStaysSmall) {
  // A thousand events with names of 1000 characters add up to about a megabyte.
  for (int i = 0; i < 1000; ++i) AnalyticsService::Instance().LogEvent(std::string(1000, 'e'), "percent", i);
  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder::Instance().Path())) total += file.file_size();
  // The sum covers every file in the folder. Being above one limit shows that older events outlast
  // a full log; staying below two, with 2000 bytes to spare for each, shows that they are dropped
  // in the end.
  EXPECT_GT(total, AnalyticsService::kMaxLogBytes);
  EXPECT_LT(total, 2 * (AnalyticsService::kMaxLogBytes + 2000));
}

}  // namespace
}  // namespace torqlet
