#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Skeleton.h"
#include "engine/core/Assets.h"
#include "engine/scene/Trigger.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/extras/layout/Anchors.h"
#include "ui/extras/layout/BackGroundCamera.h"
#include "ui/extras/layout/SkeletonRenderSize.h"
#include "ui/extras/layout/znUIWidgetAlign.h"
#include "ui/widgets/layout/AlignItem.h"

namespace torqlet {
namespace {

using PlacementTest = WidgetTest;

TEST_F(PlacementTest, AnchorsPlaceTheirObjectsWhenTheyStart) {
  Make<CameraAnchor>(R"(<camera name="camera" at="20 0">
      <object component="znHorizontalAnchor" side="Right" at="0 7"/>
      <object component="znVerticalAnchor" side="Bottom"/>
      <object component="HalfPositionY" field="m_container" size="10 90"/>
      <object component="CameraAnchor" side="TopLeft" m_camera="#camera"/>
      <object component="CameraAnchor" side="TopLeft"/>
    </camera>)");
  Wait(0.1);
  EXPECT_THAT(Places(Root(), 0), testing::Pointwise(testing::FloatEq(), {548.f, 0.f, 0.f, -340.f, 0.f}));
  EXPECT_THAT(Places(Root(), 1), testing::Pointwise(testing::FloatEq(), {7.f, -320.f, 45.f, 320.f, 0.f}));
}

TEST_F(PlacementTest, TheBackgroundCameraOutlivesAScene) {
  const Ref<BackGroundCamera> camera = BackGroundCamera::Instance();
  EXPECT_FALSE(IsVisible("Texture"));
  WriteAsset("scenes/Other.xml", "<object/>");
  Stage::Instance().LoadScene("Other");
  Step();
  BackGroundCamera::HideBackGround();
  EXPECT_EQ(camera.Get(), &BackGroundCamera::Instance());
  EXPECT_TRUE(IsVisible("Texture"));
}

TEST_F(PlacementTest, ARepeatedWidgetFollowsEveryCountAlsoThroughZero) {
  auto& stars = Make<znUIWidgetAlign>(R"(<grid component="znUIWidgetAlign AlignItem" field="m_alignItem" cell="100 40">
      <sprite field="m_item" image="sign_star"/></grid>)");
  for (const int count : {3, 1, 0, 2}) {
    stars.Show(count);
    EXPECT_EQ(std::ssize(Images()), count);
    EXPECT_EQ(Root().Get<AlignItem>()->Width(), 100 * count);
  }
}

TEST_F(PlacementTest, AModelsCircleFollowsItsPoseScaleAndFlip) {
  Assets::Instance().AddOverride(ProgramFolder() / "fixtures/widgets");
  auto& size = Make<SkeletonRenderSize>(
      R"(<skeleton component="SkeletonRenderSize" model="Test/arm" animation="wave" at="64 0"/>)");
  const Rect pose = Root().Get<Skeleton>()->PoseBounds();
  ASSERT_NE(pose.Centre().x, 0);
  size.SetInfo(*Root().Get<Skeleton>());
  EXPECT_NEAR(size.rightXPos() * kPixelsPerUnit, 64 + pose.max.x, 0.01);

  size.SetScale(2, true);
  size.SetScale(1, true);
  const Trigger& circle = *Root().GetInChildren<Trigger>();
  EXPECT_NEAR(circle.radius, pose.Size().x * 0.8, 0.01);
  EXPECT_NEAR(circle.Object().position.x, -2 * pose.Centre().x, 0.01);
}

}  // namespace
}  // namespace torqlet
