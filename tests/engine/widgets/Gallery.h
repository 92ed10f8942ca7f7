/*
 * Loads the fixture scene Gallery for each test and gives it helpers that find objects by name,
 * pass time and send input. Events sent through Send are followed by one step, so they have been
 * handled when the helper returns.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

namespace torqlet {

/// Runs the scene that holds every widget, and works it as a player would.
class Gallery : public testing::Test {
 protected:
  using Kind = InputEvent::Kind;

  Gallery() {
    Assets::Instance().AddOverride(ProgramFolder() / "fixtures/widgets");
    Stage::Instance().LoadScene("Gallery");
    Steps(1);
  }

  static SceneObject& Named(std::string_view name) { return *Stage::Instance().Root().Find(name); }
  static Vec2 PlaceOf(std::string_view name) { return Named(name).ToScreen().origin; }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) Stage::Instance().Step();
  }

  static void Send(InputEvent event) {
    Input::Instance().Post(std::move(event));
    Steps(1);
  }

  static void Tap(Vec2 point) {
    Send({Kind::PointerDown, point});
    Send({Kind::PointerUp, point});
  }

  // Ready before the constructor's body, which already uses Assets and Stage.
  Runtime runtime;
};

}  // namespace torqlet
