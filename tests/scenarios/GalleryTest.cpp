#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

class Gallery : public testing::TestWithParam<Exhibit> {};

TEST_P(Gallery, HasNoProblemsInAnyLanguage) {
  for (int number = 0; number < kLanguageCount; ++number) {
    const auto language = static_cast<LangType>(number);
    GameDriver game({.language = language});
    GetParam().show(game);
    EXPECT_THAT(game.Problems(), testing::IsEmpty()) << EnumName(language);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Gallery, testing::ValuesIn(Exhibit::All()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace torqlet
