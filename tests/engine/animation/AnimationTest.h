/*
 * Lets animation tests build components from XML, step the stage by hand and inspect the result as
 * data instead of pixels. Write puts files into an asset folder that overrides the game's own,
 * Build instantiates a template under the stage's root, Steps moves time on, and Frame draws the
 * stage into a DrawnFrame. Assets have to be written before whatever loads them is built.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/SpriteInfo.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/templates/Template.h"

namespace torqlet {

/// One frame as a list of what was drawn where on the screen.
struct DrawnFrame : Canvas {
  // Centre and size are in screen space. The size is that of the upright box around the sprite, so
  // turning a sprite can enlarge it.
  struct Picture {
    std::string name;
    Vec2 centre, size;
    Color color;
  };

  // In drawing order, which tests rely on when they pick a picture by index.
  std::vector<Picture> pictures;
  std::vector<StripVertex> strip;

  void DrawSprite(const SpriteInfo& sprite, const Affine& world, const Rect& rect, Color tint,
                  const SpriteStyle&) override {
    pictures.push_back({sprite.name, world * rect.Centre(), world.Bounds(rect).Size(), tint});
  }
  void DrawStrip(std::span<const StripVertex> vertices, const Affine& world, Blend) override {
    // The vertices of successive strips run together in one list, with no mark between them.
    for (const StripVertex& vertex : vertices) strip.push_back({world * vertex.position, vertex.color});
  }
  void DrawBitmap(const std::shared_ptr<const Bitmap>&, const Affine&, const Rect&, Color) override {}
  void DrawText(const TextBlock&, const Affine&, Vec2, float) override {}
  // Clips are not recorded, so a sprite outside its clip still appears in pictures.
  void SetClip(std::optional<Rect>) override {}
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << " " << arg.y;
  // The tolerance absorbs the rounding that many small steps add up.
  return Length(arg - Vec2(x, y)) < 0.05f;
}

/// A stage, assets that a test writes itself, and the 10 x 10 sprites test_a and test_b.
class AnimationTest : public testing::Test {
 protected:
  AnimationTest() {
    Assets::Instance().AddOverride(m_folder);
    for (const std::string name : {"test_a", "test_b"})
      Write("art/Test/" + name + ".svg", R"(<svg viewBox="0 0 10 10"/>)");
  }

  void Write(const std::string& path, std::string_view text) {
    std::filesystem::create_directories((m_folder / path).parent_path());
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before anything reads it.
    std::ofstream(m_folder / path) << text;
  }

  template <class T>
  T& Build(std::string_view xml) {
    Write("templates/Test.xml", xml);
    return Template::Load("Test").Instantiate<T>(Stage::Instance().Root());
  }

  static void Steps(int count) {
    while (count-- > 0) Stage::Instance().Step();
  }

  static DrawnFrame Frame() {
    DrawnFrame frame;
    DrawList(Stage::Instance().Root(), DrawList::Purpose::Drawing).Draw(frame);
    return frame;
  }

 private:
  // Must stay above m_folder, whose initialiser asks the runtime for the data folder.
  Runtime m_runtime;
  std::filesystem::path m_folder = Runtime::Get<DataFolder>().Path() / "assets";
};

}  // namespace torqlet
