/*
 * Works the widgets of the Gallery scene and checks what they show, measure or report. One test
 * renders a frame offscreen and compares pixels. The others need no window: they read the widgets'
 * own state or the list of problems.
 */
#include "engine/core/Problems.h"
#include "engine/draw/Window.h"
#include "engine/scene/DrawList.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextSource.h"
#include "engine/widgets/Texture.h"
#include "tests/engine/widgets/Gallery.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Built anew from the root on each call, so it has the changes a test has just made.
DrawList Visible() {
  return {Stage::Instance().Root(), DrawList::Purpose::Drawing};
}

TEST_F(Gallery, DrawsInAFewCallsWithoutProblems) {
  Steps(kStepsPerSecond);
  Window window{Window::Offscreen{}};
  const Bitmap frame = window.Capture([](Canvas& canvas) { Visible().Draw(canvas); });

  EXPECT_THAT(Problems::All(), testing::IsEmpty());
  EXPECT_LE(window.DrawCalls(), 8);
  constexpr std::uint32_t kRaised = 0xff4353a0, kCard = 0xff303c70;
  EXPECT_EQ(frame.At(820, 400), kRaised) << "the list's fourth row shows";
  EXPECT_EQ(frame.At(820, 460), kCard) << "its fifth is clipped";
}

TEST_F(Gallery, WhatIsMissingOrTooLongIsReportedWithoutDrawing) {
  Named("on").Get<Sprite>()->SetImage("no_such_sprite");
  Named("on").Add<Texture>().SetImage("Test/no_such_texture");
  // Too small for the label's text CLAIM, which makes the third problem.
  Named("title").Get<Label>()->SetSize({20, 20});
  Visible().Check();

  EXPECT_THAT(Problems::All(),
              ElementsAre(HasSubstr("no_such_sprite"), HasSubstr("no_such_texture"), HasSubstr("CLAIM")));
}

TEST_F(Gallery, ALabelFollowsTheLanguageUntilItIsGivenAText) {
  Label& label = *Named("title").Get<Label>();
  const float width = label.PrintedSize().x;

  TextSource::Instance().Set("de", [](std::string_view) { return "Einfordern"; });
  EXPECT_GT(label.PrintedSize().x, width);
  EXPECT_EQ(label.Text(), "Einfordern");

  // A text given outright cuts the tie to the language, so the switch to Italian leaves 12
  // standing.
  label.SetText("12");
  TextSource::Instance().Set("it", [](std::string_view) { return "Riscuoti"; });
  EXPECT_EQ(label.Text(), "12");

  const float narrow = label.PrintedSize().x;
  // Changing the field is enough: the next PrintedSize measures with the new size.
  label.fontSize *= 2;
  EXPECT_NEAR(label.PrintedSize().x, narrow * 2, 0.5);
}

TEST_F(Gallery, AGridClosesUpOverHiddenChildren) {
  const auto cells = Named("sprites").Children();
  EXPECT_EQ(cells[4]->position, Vec2(126, -38));
  EXPECT_EQ(cells[5]->position, Vec2(-126, -114));

  for (size_t i = 2; i < cells.size(); ++i) cells[i]->SetActive(false);
  Named("sprites").Get<Grid>()->Reposition();
  // Two cells 84 apart, centred on 0, lie at -42 and 42.
  EXPECT_EQ(cells[0]->position, Vec2(-42, -38));
}

TEST_F(Gallery, AProgressBarGrowsFromItsLeftEdgeAndClampsItsValue) {
  ProgressBar& bar = *Named("bar").Get<ProgressBar>();
  // The full bar is 320 wide around 0, so its left edge is at -160 and 0.25 makes 80. NaN counts
  // as empty, and values beyond 0 to 1 are clamped.
  for (const auto& [value, width] : {std::pair{0.25f, 80.f}, {NAN, 0.f}, {7.f, 320.f}, {-1.f, 0.f}}) {
    bar.SetValue(value);
    EXPECT_EQ(bar.Foreground()->ScreenRect().min.x, -160);
    EXPECT_EQ(bar.Foreground()->Size().x, width);
  }
}

TEST_F(Gallery, AToggleShowsOneSideAtATime) {
  EXPECT_FALSE(Named("on").IsActive());
  Tap(PlaceOf("toggle"));
  EXPECT_TRUE(Named("on").IsActive());
  EXPECT_FALSE(Named("off").IsActive());
}

}  // namespace
}  // namespace torqlet
