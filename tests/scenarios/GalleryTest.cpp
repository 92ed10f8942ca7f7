#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/draw/Window.h"
#include "engine/loop/RunInWindow.h"
#include "tools/gallery/Exhibit.h"
#include "tools/gallery/Layout.h"
#include "tools/gallery/Wording.h"

namespace torqlet {
namespace {

class Gallery : public testing::TestWithParam<Exhibit> {};

TEST_P(Gallery, HasNoProblemsInAnyLanguage) {
  for (int number = 0; number < kLanguageCount; ++number) {
    const auto language = static_cast<LangType>(number);
    GameDriver game({.language = language});
    GetParam().show(game);
    EXPECT_THAT(game.Problems(), testing::IsEmpty()) << EnumName(language);
    EXPECT_THAT(WordingProblems(language), testing::IsEmpty()) << EnumName(language);
    EXPECT_THAT(NamelessRewards(), testing::IsEmpty()) << EnumName(language);
    EXPECT_THAT(LayoutProblems(), testing::IsEmpty()) << EnumName(language);
  }
  GameDriver game({.testLanguage = true});
  // Also what shows only for a while: a toast, a counter on its way, a text being typed.
  std::set<std::string> passing;
  game.afterStep = [&] { std::ranges::move(UnmarkedLabels(GetParam().name), std::inserter(passing, passing.end())); };
  GetParam().show(game);
  game.afterStep = nullptr;
  EXPECT_THAT(passing, testing::IsEmpty()) << "the test language, on the way";
  EXPECT_THAT(UnmarkedText(GetParam().name), testing::IsEmpty()) << "the test language";
}

INSTANTIATE_TEST_SUITE_P(Every, Gallery, testing::ValuesIn(Exhibit::All()),
                         [](const auto& test) { return std::string(test.param.name); });

// The checks above read only what the exhibits show, so every kind of popup needs one.
TEST(GalleryPictures, EveryKindOfPopupHasAnExhibit) {
  std::set<std::string, std::less<>> shown;
  for (const Exhibit& exhibit : Exhibit::All()) {
    GameDriver game;
    exhibit.show(game);
    std::ranges::move(game.Popups(), std::inserter(shown, shown.end()));
  }
  std::vector<std::string_view> missing;
  for (const Enumerator& kind : Enumerators<PopupType>().first(static_cast<std::size_t>(PopupType::OutOfIndex))) {
    if (!shown.contains(kind.name)) missing.push_back(kind.name);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

/// Whether some square of that side is pure white, as a picture that the graphics card drew without its texture is.
bool HasWhiteSquare(const Bitmap& frame, int side) {
  std::vector<int> column(frame.width);
  for (int y = 0; y < frame.height; ++y) {
    int across = 0;
    for (int x = 0; x < frame.width; ++x) {
      across = (frame.At(x, y) & 0xffffff) == 0xffffff ? across + 1 : 0;
      column[x] = across >= side ? column[x] + 1 : 0;
      if (column[x] >= side) return true;
    }
  }
  return false;
}

// Clouds and snow are white in other screens; these show much art that joins a page while they are drawn.
TEST(GalleryPictures, PicturesAreDrawnWithTheirArt) {
  for (const Exhibit& exhibit : Exhibit::All()) {
    if (exhibit.name != "ShopPackages" && exhibit.name != "PvpVersus" && exhibit.name != "Nickname") continue;
    for (const bool stills : {true, false}) {
      GameDriver game;
      exhibit.show(game);
      // As on the desktop, where pictures arrive over a few frames.
      Window window(Window::Offscreen{.stills = stills});
      for (int frame = 0; !stills && frame < 30; ++frame) {
        game.Step();
        window.Draw(DrawStage);
      }
      EXPECT_FALSE(HasWhiteSquare(window.Capture(DrawStage), 24)) << exhibit.name << (stills ? " still" : " moving");
    }
  }
}

}  // namespace
}  // namespace torqlet
