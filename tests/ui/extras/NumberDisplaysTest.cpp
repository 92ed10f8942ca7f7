#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Format.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/extras/numbers/FPSLabel.h"
#include "ui/extras/numbers/SpriteNumber.h"
#include "ui/extras/numbers/SpriteTable.h"
#include "ui/extras/numbers/UINumberLabel.h"
#include "ui/extras/numbers/UINumberUVLabel.h"
#include "ui/extras/numbers/znLabelRolling.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

class NumberDisplaysTest : public WidgetTest {
 protected:
  /// The digits d0 to d9 are 20 wide.
  NumberDisplaysTest() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="comma" viewBox="0 0 10 30"/>)";
    for (int digit = 0; digit < 10; ++digit) svg += Format(R"(<symbol id="d{0}" viewBox="0 0 20 30"/>)", digit);
    WriteAsset("art/Digits/digits.svg", svg + "</svg>");
  }

  Vec2 CellOf(int child) const { return Root().Children()[child]->Get<Sprite>()->style.uv.min; }
};

TEST_F(NumberDisplaysTest, ALabelRollsFromTheNumberItShowsAndANewTargetReplacesTheOld) {
  auto& rolling = Make<qvLabelRolling>(
      R"(<label component="qvLabelRolling" field="m_Label" m_isComma="true" text="1,200/3,000"/>)");
  rolling.MoveToTime(0, 1501);
  rolling.MoveToTime(5, 1);
  Wait(0.5);
  EXPECT_EQ(Shown(), "1,350");
  rolling.MoveToTime(0, 1000);
  Step();
  EXPECT_EQ(Shown(), "1,344");
  Wait(1.1);
  EXPECT_EQ(Shown(), "1,000");
}

TEST_F(NumberDisplaysTest, TheFrameRateIsMeasuredByTheDeviceClock) {
  Make<FPSLabel>(R"(<label component="FPSLabel" nbDecimal="0"/>)");
  Wait(1.2);
  EXPECT_EQ(Shown(), "60 FPS");
}

TEST_F(NumberDisplaysTest, ASpriteNumberHidesOnlyItsLeadingZeros) {
  auto& number = Make<SpriteNumber>(R"(<object component="SpriteNumber" imgName="d{0}">
      <repeat count="5"><sprite field="numberSprite"/></repeat></object>)");
  number.SetValue(305);
  EXPECT_THAT(Images(), ElementsAre("d5", "d0", "d3"));
  number.SetValue(0);
  EXPECT_THAT(Images(), ElementsAre("d0"));
}

TEST_F(NumberDisplaysTest, ASpriteTableShowsASeparatorOnlyBetweenDigits) {
  auto& table = Make<SpriteTable>(R"(<object component="SpriteTable" strSpriteNumNamePrefix="d">
      <repeat count="3"><sprite component="SpriteTableItem"/></repeat>
      <sprite component="SpriteTableItem" Type="Comma" image="comma"/>
      <sprite component="SpriteTableItem"/>
      <sprite component="SpriteTableItem" Type="Icon" image="comma" FixedMargin="true" RightMargin="25"/>
    </object>)");
  table.SetNumber(1234);
  Step();
  EXPECT_THAT(Images(), ElementsAre("d4", "d3", "d2", "comma", "d1", "comma"));
  EXPECT_THAT(Places(Root()), ElementsAre(-10, -30, -50, -65, -80, -115));
  EXPECT_EQ(Root().position.x, 60);

  table.SetNumber(123);
  table.SetNumber(-1);
  Step();
  EXPECT_THAT(Images(), ElementsAre("d3", "d2", "d1", "comma"));
  table.ShowIcon(0);
  table.ShowIcon(2);
  EXPECT_THAT(Images(), ElementsAre("d3", "d2", "d1"));
}

TEST_F(NumberDisplaysTest, SpinningDigitsSettleOneByOne) {
  auto& table = Make<SpriteTable>(R"(<object component="SpriteTable" strSpriteNumNamePrefix="d" IsPlayAnimation="true">
      <repeat count="2">
        <sprite component="SpriteTableItem AutoSpriteAnim" prefix="d" spriteList="0 1 2 3 4 5 6 7 8 9" speed="20"/>
      </repeat></object>)");
  table.SetNumber(47);
  Wait(0.9);
  EXPECT_TRUE(table.IsScoring());
  EXPECT_EQ(Images().front(), "d7");
  WaitUntil([&] { return !table.IsScoring(); });
  Wait(0.1);
  EXPECT_THAT(Images(), ElementsAre("d7", "d4"));
}

TEST_F(NumberDisplaysTest, ASheetLabelKernsItsDigitsAndDropsThoseWithoutAQuad) {
  auto& label =
      Make<UINumberLabel>(R"(<object component="UINumberLabel"><sprite/><sprite/><sprite name="third"/></object>)");
  label.SetValue(15);
  Step();
  EXPECT_EQ(Places(Root())[1], -(32 - 4) + 9);
  EXPECT_EQ(CellOf(0), (Vec2{0.21875f, 0.5f}));
  EXPECT_EQ(CellOf(1), (Vec2{0.21875f, 0.75f}));
  EXPECT_EQ(Named("third").scale.x, 0);
  EXPECT_EQ(Root().position.x, -14);
}

TEST_F(NumberDisplaysTest, AStyledSheetLabelFindsItsCellsAfterTheIconsAndEarlierStyles) {
  auto& label =
      Make<UINumberUVLabel>(R"(<object component="UINumberUVLabel" colCnt="8" rowCnt="4" typeCnt="2" prefixCnt="1"
      IsUseBackIcon="true" IsUseFrontIcon="true"><repeat count="3"><sprite/></repeat></object>)");
  label.SetValue(2, 1);
  EXPECT_THAT(Places(Root()), ElementsAre(0, -34, -68));
  EXPECT_THAT((std::array{CellOf(0), CellOf(1), CellOf(2)}),
              ElementsAre(Vec2{0.625f, 0.5f}, Vec2{0, 0.25f}, Vec2{0, 0}));

  UINumberUVLabel::SetAlpha(0.5f);
  Step();
  EXPECT_TRUE(Images().empty());
}

}  // namespace
}  // namespace torqlet
