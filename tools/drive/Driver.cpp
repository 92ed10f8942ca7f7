/*
 * Plays the engine by sending input events and stepping a virtual clock. Step is the one place
 * where the stage advances, and waits, taps, drags and keys are all built from it. A gesture first
 * finds its object, asks CanTap whether a pointer would reach it, checks the screen, and then
 * sends its events one step apart. Failures are thrown as DriveError, which On prefixes with the
 * selector that was being handled. A window is made only when a picture is asked for.
 */
#include "tools/drive/Driver.h"

#include <fmt/format.h>

#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/draw/Window.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/loop/RunInWindow.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace torqlet {
namespace {

using Kind = InputEvent::Kind;

void CheckScreen() {
  DrawList(Stage::Instance().Root(), DrawList::Purpose::Drawing).Check();
}

/// Has `act` say which selector it failed on.
template <class Act>
void On(std::string_view selector, Act act) {
  // Outside the try block, since Select names the selector in its own errors.
  SceneObject& object = Select(selector);
  try {
    act(object);
  } catch (const DriveError& error) {
    throw DriveError(fmt::format("{}: {}", selector, error.what()));
  }
}

}  // namespace

// m_runtime is declared before m_clock, so the runtime exists by the time the clock is installed.
Driver::Driver(DateTime now, std::uint64_t seed) : m_clock(VirtualClock::Install(now)) {
  Random::Seed(seed);
}

void Driver::Step() {
  Stage& stage = Stage::Instance();
  // Transfers are waited for before the clock moves, so their real duration costs no virtual time.
  Web::Instance().WaitForTransfers();
  m_clock.AdvanceSeconds(1.0 / kStepsPerSecond);
  stage.Step();
  // On the step that quits, afterStep is not called.
  if (stage.IsQuitRequested()) {
    stage.Quit();
  } else if (afterStep) {
    afterStep();
  }
}

void Driver::Wait(double seconds) {
  // Rounds to whole steps; zero seconds take none, which is what makes Hold with 0 a tap.
  for (auto steps = std::llround(seconds * kStepsPerSecond); steps > 0; --steps) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the first step and once more after the last, so one that
  // already holds costs no step, even with a limit of 0.
  for (auto steps = std::llround(limitSeconds * kStepsPerSecond); !condition(); --steps) {
    if (steps <= 0) throw DriveError(fmt::format("still waiting after {} s", limitSeconds));
    Step();
  }
}

void Driver::Send(InputEvent event) {
  Input::Instance().Post(std::move(event));
  Step();
}

Rect Driver::Bounds(const SceneObject& object) {
  const auto* area = object.Get<TouchArea>();
  const auto* widget = object.Get<Widget>();
  // A touch area may differ in size from the picture, so it comes first. An object with neither
  // gives an empty rectangle at its own origin.
  return object.ToScreen().Bounds(area ? area->LocalRect() : widget ? widget->LocalRect() : Rect{});
}

bool Driver::CanTap(const SceneObject& object) const {
  const Vec2 point = Bounds(object).Centre();
  if (!Input::Instance().IsTouchEnabled() || !Rect::Around({0, 0}, kScreenSize).Contains(point)) return false;
  // Starts at the parent, as an object's own clip does not hide the object itself. One clip that
  // leaves the point out is enough to refuse.
  for (const SceneObject* outer = object.Parent(); outer; outer = outer->Parent()) {
    const Widget* widget = outer->Get<Widget>();
    const auto clip = widget ? widget->ClipRect() : std::nullopt;
    if (clip && !outer->ToScreen().Bounds(*clip).Contains(point)) return false;
  }
  const SceneObject* hit = Input::HitTest(point);
  // A locked button lets the pointer through to whatever lies behind it.
  const auto* area = object.Get<TouchArea>();
  if (area && area->IsRunning()) return hit && hit->IsWithin(object);
  // Without a running area the hit may be an ancestor: a locked button on a panel passes when the
  // panel is hit, but not when a popup beside that panel is.
  return !hit || hit->IsWithin(object) || object.IsWithin(*hit);
}

Vec2 Driver::Press(SceneObject& object) {
  if (!CanTap(object)) throw DriveError("it is covered, or touch is off");
  CheckScreen();
  const Vec2 point = Bounds(object).Centre();
  Send({Kind::PointerDown, point});
  // The point is handed back because the press may move or remove the object, and the release has
  // to happen where the press did.
  return point;
}

void Driver::Hold(std::string_view selector, double seconds) {
  On(selector, [&](SceneObject& object) { Hold(object, seconds); });
}

void Driver::Hold(SceneObject& object, double seconds) {
  const Vec2 point = Press(object);
  Wait(seconds);
  // With the step below, a tap takes three: down, up and one more.
  Send({Kind::PointerUp, point});
  Step();
}

void Driver::Drag(std::string_view from, std::string_view to) {
  On(from, [&](SceneObject& object) { Drag(object, [to] { return Bounds(Select(to)).Centre(); }); });
}

void Driver::Drag(SceneObject& from, const std::function<Vec2()>& to) {
  constexpr Vec2 kFirstMove{0, 12};
  constexpr int kMoves = 4;
  const Vec2 start = Press(from) + kFirstMove;
  Send({Kind::PointerMove, start});
  Vec2 end = start;
  try {
    // Asked once, after the first small move has begun the drag. The end is then fixed, and a
    // target that moves later is not followed.
    end = to();
  } catch (const DriveError&) {
    // Lets go before passing the error on, so the pointer does not stay down for the commands that
    // follow.
    Send({Kind::PointerUp, start});
    throw;
  }
  for (int move = 1; move <= kMoves; ++move)
    Send({Kind::PointerMove, Lerp(start, end, static_cast<float>(move) / kMoves)});
  Step();
  Send({Kind::PointerUp, end});
  Step();
}

void Driver::Reveal(std::string_view selector) {
  constexpr int kMostNotches = 200;
  for (int notch = 0; notch < kMostNotches; ++notch) {
    // Looked up anew after each notch, since scrolling can change which object the selector names.
    const SceneObject& object = Select(selector);
    const auto* view = object.GetInParents<ScrollView>();
    // An object outside any scroll view ends the search without an error, even when it cannot be
    // tapped.
    if (!view || CanTap(object)) return;
    const Vec2 centre = view->Object().ToScreen().Bounds(*view->ClipRect()).Centre();
    const Vec2 offset = Bounds(object).Centre() - centre;
    // The y axis points up, so an object below the centre has a negative offset, and the sign is
    // turned to make it lie ahead.
    const float ahead = view->movement == ScrollView::Movement::Horizontal ? offset.x : -offset.y;
    Send({Kind::Wheel, centre, ahead > 0 ? -1.f : 1.f});
    Wait(0.6);
  }
  throw DriveError(fmt::format("{} cannot be scrolled into view", selector));
}

void Driver::Type(std::string_view text) {
  if (!Input::Instance().Focus()) throw DriveError("no field has the focus");
  Send({.kind = Kind::Text, .text = std::string(text)});
}

void Driver::Back() {
  CheckScreen();
  Send({.kind = Kind::Key, .key = InputEvent::Key::Back});
  Step();
}

void Driver::Away(double seconds) {
  Stage::Instance().SetBackground(true);
  // The clock jumps in one go while the stage is in the background, with no steps in between.
  m_clock.AdvanceSeconds(seconds);
  Stage::Instance().SetBackground(false);
  Step();
}

bool Driver::IsVisible(std::string_view selector) const {
  try {
    Select(selector);
    return true;
  } catch (const DriveError&) {
    // A selector with an unknown class or member also counts as not visible.
    return false;
  }
}

std::string Driver::Text(std::string_view selector) const {
  for (const Label* label : Select(selector).GetAllInChildren<Label>()) {
    if (label->Object().IsActiveInTree()) return label->Text();
  }
  throw DriveError(fmt::format("{} has no label", selector));
}

const std::vector<std::string>& Driver::Problems() const {
  // Runs first, so faults of the present screen are in the list that is returned.
  CheckScreen();
  return torqlet::Problems::All();
}

void Driver::Shot(const std::filesystem::path& file) const {
  Screen().SavePng(file, DrawStage);
}

void Driver::Draw() const {
  Screen().Draw(DrawStage);
}

Window& Driver::Screen() {
  if (!Runtime::Find<Window>()) Runtime::Install(std::make_unique<Window>(Window::Offscreen{}));
  return Runtime::Get<Window>();
}

}  // namespace torqlet
