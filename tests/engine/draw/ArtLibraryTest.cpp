/*
 * Looks up sprites and textures, rasterises them to a few pixels and checks the colours and the
 * problems reported. LibraryWith adds a fixture folder before it asks for the library, so the
 * fixture's art is in place when the library is used. The last test adds none and goes through the
 * game's own art.
 */
#include "engine/draw/ArtLibrary.h"

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

using testing::HasSubstr;

class ArtLibraryTest : public testing::Test {
 protected:
  static const ArtLibrary& LibraryWith(std::string_view fixture) {
    Assets::Instance().AddOverride(ProgramFolder() / "fixtures" / fixture);
    return ArtLibrary::Instance();
  }

  Runtime runtime;
};

TEST_F(ArtLibraryTest, FindsSpritesByNameAndTexturesByFolder) {
  const ArtLibrary& art = LibraryWith("widgets");

  EXPECT_EQ(art.Find("test_borders")->slices, (Slices{10, 6, 0, 0}));
  EXPECT_EQ(art.Find("AnotherAtlas", "test_dot")->size, Vec2(48, 48));
  // The same short name stands for a 48 x 48 sprite in one atlas and a 90 x 60 texture in a
  // folder, so atlas or path decides.
  EXPECT_EQ(art.FindTexture("UITexture/Test/test_dot")->size, Vec2(90, 60));
  EXPECT_EQ(art.FindTexture("UITexture/Other/test_dot"), nullptr);
  EXPECT_EQ(art.Find("test-tile"), nullptr);
  EXPECT_EQ(art.Attribute(*art.Find("test_quarters"), "route", "d"), "M0 0H20V20H0Z");
}

TEST_F(ArtLibraryTest, SharedPiecesTakeTheColoursOfWhoeverUsesThem) {
  const ArtLibrary& art = LibraryWith("widgets");

  // Pixels are 0xAARRGGBB, row by row from the top left: red and green above blue and white.
  EXPECT_THAT(art.Rasterise(*art.Find("test_quarters"), 2, 2).pixels,
              testing::ElementsAre(0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff));
  // Only the first quarter takes the user's colour; the others keep their own.
  EXPECT_THAT(art.Rasterise(*art.Find("test_recoloured"), 2, 2).pixels,
              testing::ElementsAre(0xff141a33, 0xff00ff00, 0xff0000ff, 0xffffffff));
}

TEST_F(ArtLibraryTest, ReportsMistakesAndSurvivesCycles) {
  const ArtLibrary& art = LibraryWith("broken-art");
  // The picture is dropped: drawing is done for the problems it reports, and it has to return at
  // all.
  art.Rasterise(*art.Find("broken_references"), 8, 8);

  for (const char* mention : {"unclosed.svg:3", "broken_box", "broken_twin", "#nowhere", "--nothing"}) {
    EXPECT_THAT(Problems::All(), testing::Contains(HasSubstr(mention)));
  }
}

TEST_F(ArtLibraryTest, EverySpriteOfTheGameDrawsWithoutProblems) {
  const ArtLibrary& art = ArtLibrary::Instance();
  for (const SpriteInfo& sprite : art.All()) art.Rasterise(sprite, 16, 16);
  // Without this, an empty library would pass, as the loop would draw nothing.
  EXPECT_FALSE(art.All().empty());
  EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

}  // namespace
}  // namespace torqlet
