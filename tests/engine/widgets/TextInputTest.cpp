/*
 * Posts text, compositions, keys and taps to a TextInput and checks its text, its label and how
 * often Changed was raised. The constructor taps the field first, so that it receives what
 * follows.
 */
#include "engine/widgets/TextInput.h"

#include "engine/widgets/Label.h"
#include "tests/engine/widgets/Gallery.h"

namespace torqlet {
namespace {

using Key = InputEvent::Key;

/// The field takes eight characters.
class TextInputTest : public Gallery {
 protected:
  TextInputTest() {
    input.Changed.Connect([this] { ++changes; });
    Tap(PlaceOf("input"));
  }

  static void Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }
  static void Compose(std::string text) { Send({.kind = Kind::Composition, .text = std::move(text)}); }
  static void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) Send({.kind = Kind::Key, .key = key});
  }

  TextInput& input = *Named("input").Get<TextInput>();
  int changes = 0;
};

TEST_F(TextInputTest, EditsWholeCharactersAtTheCaret) {
  Type("a차ü");
  Press({Key::Left, Key::Backspace});
  Type("车");
  Press({Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete});
  EXPECT_EQ(input.Text(), "车ü");
  // Typing a차ü, removing 차, typing 车 and deleting a make four; Backspace at the start and Delete
  // at the end change nothing.
  EXPECT_EQ(changes, 4);

  Tap(input.TextLabel()->ScreenRect().min + Vec2{1, 10});
  Type("x");
  EXPECT_EQ(input.Text(), "x车ü");
}

TEST_F(TextInputTest, APasteIsCleanedCutToTheLimitAndNeverMarkup) {
  Type("[ff\r\n0000]\tand more");
  Type("x");
  // Without its line break and tab, the paste is cut to the first eight characters, which leaves
  // no room for the x.
  EXPECT_EQ(input.Text(), "[ff0000]");
  EXPECT_EQ(changes, 1);
  EXPECT_GT(input.TextLabel()->PrintedSize().x, 0);

  input.SetText("");
  EXPECT_EQ(input.TextLabel()->Text(), "Nickname");
}

TEST_F(TextInputTest, ACompositionShowsButCountsOnlyOnceItEnds) {
  Compose("ㅈ");
  Compose("자");
  EXPECT_EQ(input.TextLabel()->Text(), "자");
  EXPECT_EQ(input.Text(), "");

  Type("자");
  Compose("동");
  // Leaves the finished 자 alone while 동 is being composed; the tap elsewhere then ends the
  // composition and keeps 동.
  Press({Key::Backspace});
  Tap(PlaceOf("toggle"));
  Type("unheard");
  EXPECT_EQ(input.Text(), "자동");
}

}  // namespace
}  // namespace torqlet
