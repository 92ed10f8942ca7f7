/*
 * Checks the Util helpers and CSVParser on plain values and, for labels, colliders and scissors,
 * on small scenes. Many cases sit at the edges: empty input, ranges beyond the end, characters of
 * several bytes, numbers that don't parse. One test scripts the random numbers, so its results are
 * exact.
 */
#include "engine/core/Random.h"
#include "engine/draw/TextBlock.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Camera.h"
#include "engine/widgets/Label.h"
#include "framework/extras/Arrays.h"
#include "framework/extras/CSVParser.h"
#include "framework/extras/Colliders.h"
#include "framework/extras/ListCells.h"
#include "framework/extras/Requests.h"
#include "framework/extras/SceneObjects.h"
#include "framework/extras/Texts.h"
#include "framework/extras/Vectors.h"
#include "tests/support/SceneTest.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using ExtrasTest = SceneTest;

TEST_F(ExtrasTest, AnglesGoAllTheWayRound) {
  EXPECT_FLOAT_EQ(Util::ContAngle({0, 0, 1}, {1, 0, 0}), 90);
  EXPECT_FLOAT_EQ(Util::CalcAngle({0, 5, 1}, {-1, 2, 0}, 1), 270);
  EXPECT_EQ(Util::CalcYZAngle({0, 0, 0}, {-1, -1, -1}), 0);
  EXPECT_FLOAT_EQ(Util::getAngle(1, 1, 2, 1), 90);
}

TEST_F(ExtrasTest, NoArrayIsReadOutsideItsBounds) {
  // Takes two items from index 1 on; three from there would run past the end and throw.
  EXPECT_THAT(Util::ArraySlice(std::vector{1, 2, 3}, 2, 1), ElementsAre(2, 3));
  EXPECT_THROW(Util::ArraySlice(std::vector{1, 2, 3}, 3, 1), std::out_of_range);
  EXPECT_THAT(Util::getRandString({}, -3, 40), testing::MatchesRegex("[a-z]{40}"));
  for (std::vector<int> items : {std::vector<int>{}, {1}, {1, 2, 3, 4}}) {
    const std::vector<int> before = items;
    EXPECT_THAT(Util::Shuffle(items), testing::UnorderedElementsAreArray(before));
  }
  ScriptedRandom::Install().QueueValues({0.2f, 0.25f, 1});
  const std::vector rates{0.25f, 0.25f, 0.25f};
  // 0.2 lies in the first quarter, 0.25 already opens the second, and 1 is beyond the sum of 0.75
  // and falls to the last index. No rates give 0. Braces evaluate from left to right, which keeps
  // the draws in order.
  EXPECT_THAT((std::vector{Util::Random(rates), Util::Random(rates), Util::Random(rates), Util::Random({})}),
              ElementsAre(0, 1, 2, 0));
}

TEST_F(ExtrasTest, TextsAreCutBetweenCharacters) {
  EXPECT_EQ(Util::CutLongText("abcde", 3), "abc...");
  // A Hangul syllable counts as two: 가나 makes 4, so a limit of 3 leaves room for one and 4 for
  // both.
  EXPECT_EQ(Util::CutLongText("가나", 3), "가...");
  EXPECT_EQ(Util::CutLongText("가나", 4), "가나");
  // Here bytes count, three to a syllable. Bytes 1 to 7 hold only 나 whole, and the cut syllables
  // on either side are dropped.
  EXPECT_EQ(Util::SubStringB("가나다", 1, 7), "나");
  EXPECT_EQ(Util::SubStringB("가나다", 1, 1), "");
  EXPECT_EQ(Util::SubStringB("abc", -5, 99), "abc");
}

TEST_F(ExtrasTest, DigestsScramblesAndEscapes) {
  EXPECT_EQ(Util::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // 한 is hashed as a question mark, so texts that differ there share a digest.
  EXPECT_EQ(Util::MD5("a한"), Util::MD5("a?"));
  const std::string name = "A name that is longer than the key is long 한🏁";
  EXPECT_NE(Util::GetPlainToEnc64(name), Util::Base64Encode(name));
  EXPECT_EQ(Util::GetEnc64ToPlain(Util::GetPlainToEnc64(name)), name);
  Util::SendMail("a?cc=b@c.org", "x&bcc=y", "1\n2");
  EXPECT_THAT(Device::Instance().OpenedLinks(), ElementsAre("mailto:a%3Fcc%3Db@c.org?subject=x%26bcc%3Dy&body=1%0A2"));
}

TEST_F(ExtrasTest, ReadsPairsListsAndCommaSeparatedLines) {
  Util::ParseData("a=1&b=");
  EXPECT_EQ(Util::GetParseData("a"), "1");
  EXPECT_THROW(Util::ParseData("a=1&b"), std::invalid_argument);

  const JSONObject row{{"grid", "1/x|3"}, {"empty", ""}};
  // Bars part the groups and slashes the numbers; x is no number and becomes 0.
  EXPECT_EQ(Util::ParseIntList2d(row, "grid"), (Util::Groups<int>{{1, 0}, {3}}));
  // An empty text is no list of ints, but a list of floats with one 0.
  EXPECT_FALSE(Util::ParseIntList(row, "empty"));
  EXPECT_EQ(Util::ParseFloatList(row, "empty"), std::vector{0.f});

  struct Reader : CSVParser {
    bool VarifyKey(std::string_view key) override { return key != "#"; }
    void Parse(const Fields& fields) override { seen += _Header[1] + fields[1]; }
    std::string seen;
  } reader;
  reader.LoadText("id,v\r\n1,a\r\n#,b\n2,c\n");
  // Each row kept adds the heading v and its own value; VarifyKey turns the row # away, and both
  // kinds of line end are read.
  EXPECT_EQ(reader.seen, "vavc");
}

TEST_F(ExtrasTest, ALongTextIsClampedToItsLabel) {
  Label& label = *Build(R"(<label size="120 50" wrap="true"/>)").Get<Label>();
  Util::ClampContentForLabel(label, "Short", "...");
  EXPECT_EQ(label.Text(), "Short");
  Util::ClampContentForLabel(label, "A much longer text than two short lines can hold", "...");
  EXPECT_THAT(label.Text(), testing::AllOf(testing::StartsWith("A much long"), testing::EndsWith("...")));
  EXPECT_EQ(label.Block().FontSize(), label.fontSize);
  EXPECT_THAT(Problems(), ElementsAre());
}

TEST_F(ExtrasTest, ASolidColliderCatchesThePointerWithinTheScissor) {
  SceneObject& view = Build(R"(<camera><texture size="40 40" at="100 0"/></camera>)");
  SceneObject& box = Util::SetBoxCollider(*view.Children().front(), false, 1, "box");
  EXPECT_EQ(Input::HitTest({100, 0}), &box);
  // The rectangle is in shares of the screen: its right edge at 0.5 leaves out x 100, right of the
  // middle.
  Util::SetScissorRect(*view.Get<Camera>(), {{-1, 0}, {0.5f, 1}});
  EXPECT_FALSE(Input::HitTest({100, 0}));
  Util::SetScissorRect(*view.Get<Camera>(), {{0.5f, 0}, {2, 1}});
  EXPECT_EQ(Input::HitTest({100, 0}), &box);
  Util::SetBoxCollider(box, true, 1);
  EXPECT_FALSE(Input::HitTest({100, 0}));
  EXPECT_EQ(box.Get<Collider>()->tag, "box");
}

}  // namespace
}  // namespace torqlet
