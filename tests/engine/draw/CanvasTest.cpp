/*
 * Paints into an off-screen window, captures the frame and compares single pixels with exact
 * colours. Most tests draw one sprite with a different colour in each quarter, so a flip, crop or
 * clip shows in the four values that Quarters returns. At translates canvas positions, with the
 * origin in the middle and y upwards, into bitmap rows and columns. Two tests open a window of
 * their own, for another size or for rasters that arrive later; others watch texture memory and
 * draw calls across frames.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Typesetter.h"
#include "engine/draw/Window.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

// Colours are 0xAARRGGBB. An unpainted pixel is opaque black, not transparent.
constexpr std::uint32_t kNothing = 0xff000000, kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff,
                        kLit = 0xffffffff;
const Rect kSquare = Rect::Around({0, 0}, {80, 80});

class CanvasTest : public testing::Test {
 protected:
  CanvasTest() { Assets::Instance().AddOverride(ProgramFolder() / "fixtures/widgets"); }

  static const SpriteInfo& Picture(std::string_view name) { return *ArtLibrary::Instance().Find(name); }

  static std::uint32_t At(const Bitmap& frame, int x, int y) {
    // Rows count downwards: in a frame 640 high, y = 20 is row 320 - 20 - 1 = 299.
    return frame.At(frame.width / 2 + x, frame.height / 2 - y - 1);
  }

  /// The middles of kSquare's quarters, in reading order.
  std::vector<std::uint32_t> Quarters(const Window::Painter& paint) {
    const Bitmap frame = window.Capture(paint);
    return {At(frame, -20, 20), At(frame, 20, 20), At(frame, -20, -20), At(frame, 20, -20)};
  }

  // Declared before the window, so it is built first and destroyed last.
  Runtime runtime;
  Window window{Window::Offscreen{}};
};

TEST_F(CanvasTest, FlipsFillsAndCropsSprites) {
  using enum FillDirection;
  // The middles of the quarters lie at 12.5, 37.5, 62.5 and 87.5 percent of a turn, so a radial
  // 0.7 reaches three of them and 0.2 just one. In the uv case v = 0 is the bottom, so the lower
  // half is stretched over the whole square.
  const std::pair<SpriteStyle, std::vector<std::uint32_t>> cases[] = {
      {{}, {kRed, kGreen, kBlue, kLit}},
      {{.flipX = true}, {kGreen, kRed, kLit, kBlue}},
      {{.flipY = true}, {kBlue, kLit, kRed, kGreen}},
      {{.fill = Horizontal, .fillAmount = 0.5f}, {kRed, kNothing, kBlue, kNothing}},
      {{.fill = Vertical, .fillAmount = 0.5f, .fillInverted = true}, {kRed, kGreen, kNothing, kNothing}},
      {{.fill = Radial, .fillAmount = 0.7f}, {kNothing, kGreen, kBlue, kLit}},
      {{.fill = Radial, .fillAmount = 0.2f, .fillInverted = true}, {kRed, kNothing, kNothing, kNothing}},
      {{.fill = Radial, .fillAmount = 0}, {kNothing, kNothing, kNothing, kNothing}},
      {{.uv = {{0, 0}, {1, 0.5f}}}, {kBlue, kLit, kBlue, kLit}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(
        Quarters([&](Canvas& canvas) { canvas.DrawSprite(Picture("test_quarters"), {}, kSquare, kWhite, each.first); }),
        each.second)
        << "case " << &each - cases;
  }
}

TEST_F(CanvasTest, SlicedBordersKeepTheirSize) {
  const Bitmap frame = window.Capture([](Canvas& canvas) {
    canvas.DrawSprite(Picture("test_borders"), {}, {{0, 0}, {300, 200}});
  });
  // x = 8 is inside the left border and x = 20 beyond it. Likewise y = 196 and 186 lie 4 and 14
  // below the top edge at 200, inside and beyond the top border.
  EXPECT_THAT((std::array{At(frame, 8, 100), At(frame, 20, 100), At(frame, 150, 196), At(frame, 150, 186)}),
              ElementsAre(kRed, kLit, kGreen, kLit));
}

TEST_F(CanvasTest, BlendsAddsAndClips) {
  const auto quarters = Quarters([](Canvas& canvas) {
    canvas.DrawSprite(Picture("test_quarters"), {}, kSquare);
    // Limits the additive blue to the top left quarter, where red and blue make 0xffff00ff.
    canvas.SetClip(Rect{{-40, 0}, {0, 40}});
    canvas.FillRect({}, kSquare, {0, 0, 1}, Blend::Additive);
    canvas.SetClip(Rect{{0, -40}, {40, 0}});
    // Black at 0.2 over white leaves 255 * 0.8 = 204, or 0xcc, in each channel.
    canvas.FillRect({}, kSquare, {0, 0, 0, 0.2f});
    // An empty clip lets nothing through; it does not mean that clipping is off, or the white fill
    // would cover everything.
    canvas.SetClip(Rect{});
    canvas.FillRect({}, kSquare, kWhite);
  });
  EXPECT_THAT(quarters, ElementsAre(0xffff00ff, kGreen, kBlue, 0xffcccccc));
}

TEST_F(CanvasTest, DrawsDecodedBitmapsAndRefusesOtherBytes) {
  // The process number keeps tests that run side by side from sharing the file.
  const auto file = std::filesystem::temp_directory_path() / fmt::format("torqlet-bitmap-{}.png", getpid());
  ArtLibrary::Instance().Rasterise(Picture("test_quarters"), 40, 40).SavePng(file);
  const std::string png = *ReadFile(file);
  std::filesystem::remove(file);

  const auto bitmap = std::make_shared<const Bitmap>(Bitmap::Decode(png).value());
  EXPECT_THAT(Quarters([&](Canvas& canvas) { canvas.DrawBitmap(bitmap, {}, kSquare); }),
              ElementsAre(kRed, kGreen, kBlue, kLit));
  // The first 40 bytes still hold the PNG signature and header, so only the missing picture data
  // gives the last case away.
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40)}) {
    EXPECT_FALSE(Bitmap::Decode(bytes));
  }
}

TEST_F(CanvasTest, ALargerWindowIsLetterboxedAndSharp) {
  Window large(Window::Offscreen{2272, 1400});
  const Bitmap frame = large.Capture([](Canvas& canvas) {
    // The 1136 x 640 screen is doubled to 2272 x 1280, which leaves (1400 - 1280) / 2 = 60 rows
    // above and below. The fill is larger than the screen and must not spill into them.
    canvas.FillRect({}, Rect::Around({0, 0}, kScreenSize * 2.f), kWhite);
    canvas.DrawSprite(Picture("test_quarters"), {}, Rect::Around({0, 0}, {40, 40}));
  });
  // Row 59 is the last of the upper bar and row 60 the first of the picture. The neighbouring
  // columns -1 and 0 show that the enlarged sprite has no blurred seam.
  EXPECT_THAT((std::array{frame.At(0, 59), frame.At(0, 60), At(frame, -1, 20), At(frame, 0, 20)}),
              ElementsAre(kNothing, kLit, kRed, kGreen));
}

TEST(WindowTest, ANewWindowSuitsTheDesktopAndOneThatFillsTheScreenAsksForAllOfIt) {
  // 1988 x 1120 is 1.75 times 1136 x 640, while the small display gets exactly 1136 x 640.
  // Fullscreen takes the whole display, not just the usable part.
  const struct {
    Vec2 display, usable;
    bool fullscreen;
    Vec2 size;
  } cases[] = {{{2560, 1440}, {2560, 1410}, false, {1988, 1120}},
               {{2560, 1440}, {2560, 1410}, true, {2560, 1440}},
               {{1280, 720}, {1280, 690}, false, {1136, 640}},
               {{1280, 720}, {1280, 690}, true, {1280, 720}}};
  for (const auto& [display, usable, fullscreen, size] : cases) {
    EXPECT_EQ(Window::FirstSize(display, usable, fullscreen), size) << display.x << (fullscreen ? " full" : "");
  }
}

TEST_F(CanvasTest, EverChangingTextsShareOneCallAndLeaveMemoryBounded) {
  int counter = 0;
  const auto paint = [&](Canvas& canvas) {
    for (int i = 0; i < 10; ++i) {
      // The counter never repeats, so each draw brings a text that no earlier frame has laid out.
      canvas.DrawText(*Typesetter::Instance().Layout(std::to_string(++counter), {.size = 200}), {}, {100, 100});
      canvas.FillRect({}, kSquare, kBlack);
      canvas.DrawSprite(Picture("test_quarters"), {}, kSquare);
    }
  };
  window.Draw(paint);
  // Measured after the first ten texts; the 300 drawn by the next 30 frames must not add to it.
  const size_t bytes = window.TextureBytes();
  for (int frame = 0; frame < 30; ++frame) window.Draw(paint);

  EXPECT_THAT(Quarters(paint), ElementsAre(kRed, kGreen, kBlue, kLit));
  EXPECT_EQ(window.TextureBytes(), bytes);
  // Ten rounds of text, fill and sprite, 30 draws in all, go out as one call.
  EXPECT_EQ(window.DrawCalls(), 1);
}

TEST_F(CanvasTest, ASpriteThatSettlesLargerIsSharpenedInTheBackground) {
  const Rect natural = Rect::Around({0, 0}, {40, 40}), enlarged = Rect::Around({0, 0}, {480, 480});
  const auto paint = [&](const Rect& rect) {
    return [&](Canvas& canvas) { canvas.DrawSprite(Picture("test_quarters"), {}, rect); };
  };
  const Bitmap sharp = window.Capture(paint(enlarged));

  Window live(Window::Offscreen{.stills = false});
  live.Draw(paint(natural));
  const Bitmap standIn = live.Capture(paint(enlarged));
  // If the first enlarged picture were sharp already, the loop below would prove nothing.
  ASSERT_NE(standIn.pixels, sharp.pixels);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls by drawing again, so the test ends as soon as the sharp picture appears and fails after
  // 10 seconds without it.
  while (live.Capture(paint(enlarged)).pixels != sharp.pixels) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the sharp raster never came";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST_F(CanvasTest, ANewSceneFreesTheOldOnesPictures) {
  const auto bytesAfter = [&](std::string_view scene, bool withBackdrop) {
    const auto paint = [&](Canvas& canvas) {
      canvas.SetScene(scene);
      if (withBackdrop) canvas.DrawSprite(Picture("track_1"), {}, Rect::Around({0, 0}, kScreenSize));
      canvas.DrawSprite(Picture("test_quarters"), {}, kSquare);
    };
    // The sprite still in use must draw correctly after the others are freed.
    EXPECT_THAT(Quarters(paint), ElementsAre(kRed, kGreen, kBlue, kLit));
    return window.TextureBytes();
  };
  const size_t bytes = bytesAfter("First", true);
  // Within one scene the backdrop keeps its memory even when a frame does not draw it; only the
  // change to "Second" frees it.
  EXPECT_EQ(bytesAfter("First", false), bytes);
  EXPECT_LT(bytesAfter("Second", false), bytes);
}

}  // namespace
}  // namespace torqlet
