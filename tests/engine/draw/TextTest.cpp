/*
 * Follows text from markup to pixels: ReadMarkup splits it into coloured runs, and the Typesetter
 * lays it out in a box and returns a block that knows its size, lines and font size and can be
 * rasterised. Expected widths mostly come from laying out a part of the same text, so they hold
 * for whatever font is in use. Problems gathers reports during a test, which makes the order of
 * the checks on it matter.
 */
#include <gmock/gmock.h>

#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Markup.h"
#include "engine/draw/Typesetter.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

TEST(Markup, NestsColoursAndLeavesOtherBracketsAlone) {
  // [-] returns to the colour before: green to red, then red to white. The third one finds nothing
  // open and has no effect.
  EXPECT_THAT(ReadMarkup("a[ff0000]b[00FF00]c[-]d[-][-]e", kWhite),
              ElementsAre(ColoredText{"a", kWhite}, ColoredText{"b", kRed}, ColoredText{"c", kGreen},
                          ColoredText{"d", kRed}, ColoredText{"e", kWhite}));
  // The first of two brackets stays text while the second opens the tag; a bracket that is never
  // closed stays text as well.
  EXPECT_THAT(ReadMarkup("[] [Ticket] [[ff0000]x [12", kWhite),
              ElementsAre(ColoredText{"[] [Ticket] [", kWhite}, ColoredText{"x [12", kRed}));
}

class TypesetterTest : public testing::Test {
 protected:
  static std::shared_ptr<const TextBlock> Layout(std::string_view text, const TextStyle& style = {}) {
    return Typesetter::Instance().Layout(text, style);
  }

  Runtime runtime;
};

TEST_F(TypesetterTest, TagsTakeNoRoomUnlessMarkupIsOff) {
  const float plain = Layout("12")->Size().x;
  EXPECT_NEAR(Layout("[ff0000]12[-]")->Size().x, plain, 0.1);
  EXPECT_GT(Layout("[ff0000]12[-]", {.markup = false})->Size().x, plain * 3);
}

TEST_F(TypesetterTest, PaintsEachColourAndAnOutlineThatIsNotCutOff) {
  const Bitmap picture = Layout("H[ff0000]H[-]ที่", {.size = 40, .color = kGreen, .outline = 4})->Rasterise(1.5f);
  EXPECT_THAT(picture.pixels, testing::IsSupersetOf({0xff00ff00u, 0xffff0000u, 0xff000000u}));
  // Combining two pixels gives 0 only if both are fully transparent, so an empty rim on all four
  // sides shows that the outline fits inside the picture.
  for (int x = 0; x < picture.width; ++x) ASSERT_EQ(picture.At(x, 0) | picture.At(x, picture.height - 1), 0u);
  for (int y = 0; y < picture.height; ++y) ASSERT_EQ(picture.At(0, y) | picture.At(picture.width - 1, y), 0u);
}

TEST_F(TypesetterTest, ShrinksNoFurtherThanNeededAndReportsWhatStillDoesNotFit) {
  const std::string text = "Merge two cars of a kind";
  const Vec2 at18 = Layout(text, {.size = 18})->Size();
  // The box is one unit wider than the text at size 18, so 30 has to shrink to 18 but no further.
  EXPECT_EQ(Layout(text, {.size = 30, .fit = TextFit::Line, .box = {at18.x + 1, 40}})->FontSize(), 18);

  // On one line this width would force size 18. Two lines share the height of 54 and allow 24.
  const auto wrapped = Layout(text, {.size = 30, .fit = TextFit::Shrink, .box = {at18.x, 54}});
  EXPECT_EQ(wrapped->LineCount(), 2);
  EXPECT_EQ(wrapped->FontSize(), 24);

  EXPECT_LE(Layout(text, {.fit = TextFit::Ellipsis, .box = {60, 30}})->Size().x, 60);
  // Shrinking and shortening are no problems. This check must come before the next layout, which
  // does report one.
  EXPECT_THAT(Problems::All(), IsEmpty());

  EXPECT_EQ(Layout(text, {.fit = TextFit::Line, .box = {60, 30}})->FontSize(), kSmallestFontSize);
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("does not fit")));
}

TEST_F(TypesetterTest, BreaksKoreanOnlyBetweenWords) {
  const float word = Layout("자동차를")->Size().x;
  // The box holds one word and most of a second. Breaking inside words would fill the lines
  // further, and the colour tag within the middle word must not offer a break either.
  const auto block = Layout("자동차를 자동[ff0000]차를[-] 자동차를", {.fit = TextFit::Wrap, .box = {word * 1.8f, 0}});
  EXPECT_EQ(block->LineCount(), 3);
  EXPECT_NEAR(block->Size().x, word, word / 8);
}

TEST_F(TypesetterTest, NeverBreaksInsideANumber) {
  // Each in a box that ends just past the number's first mark, where a break would leave it in two.
  const struct {
    const char *words, *number;
  } cases[] = {{"Kaufe", "(10/12)"},    {"ซื้อรถ", "(0/1)"},     {"자동차 구매", "(0/1)"},
               {"购买赛车", "（0/1）"}, {"Gold", "1,234,567"}, {"Beginnt", "12:30"}};
  for (const auto& [words, number] : cases) {
    const std::string text = std::string(words) + " " + number;
    // The search starts behind the words, so it finds the first mark of the number itself.
    const std::size_t mark = text.find_first_of("/,:%", std::string_view(words).size());
    // For "Gold 1,234,567" the box has room for "Gold 1," and for the whole number, whichever is
    // wider. A break after the comma is thus possible but never needed.
    const float box = std::max(Layout(text.substr(0, mark + 1))->Size().x, Layout(number)->Size().x) + 1;
    const auto block = Layout(text, {.fit = TextFit::Wrap, .box = {box, 0}});
    EXPECT_EQ(block->LineCount(), 2) << text;
    // The block is as wide as the longer of the two parts, so the break came at the space.
    EXPECT_NEAR(block->Size().x, std::max(Layout(words)->Size().x, Layout(number)->Size().x), 1) << text;
  }
}

TEST_F(TypesetterTest, HasGlyphsForEveryLanguageUnderAnySettingAndReportsOthers) {
  for (const char* language : {"ko", "en", "zh-cn", "zh-tw", "th"}) {
    Typesetter::Instance().SetLanguage(language);
    // A height of 20 under every language means one line that is no taller where scripts mix.
    EXPECT_EQ(Layout("Größe ¡ñ più 赛车 賽車 รถแข่ง 자동차 똠 ×2 →", {.fit = TextFit::Wrap, .box = {900, 0}})->Size().y,
              20);
  }
  Layout("");
  Layout("bad \xff bytes");
  EXPECT_THAT(Problems::All(), IsEmpty());

  // A private-use code point, to which Unicode assigns no character.
  Layout("\U0010FFF0");
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("No font")));
}

}  // namespace
}  // namespace torqlet
