/*
 * Plays a running game by chance: each call of Act draws one weighted move, carries it out as
 * input, a clock change, a server fault or a restart, and then lets a few steps pass. The moves
 * share one Installation, which holds the game and its server, and one Dice. Points to touch come
 * mostly from Touchables. After a restart FindWayBack usually skips the opening screens, and
 * ReturnToGarage insists on the garage before an errand.
 */
#include "tools/endure/RandomPlayer.h"

#include <fmt/format.h>

#include "data/records/Car.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Stage.h"
#include "game/garage/CarSlot.h"
#include "tools/endure/Errands.h"
#include "tools/endure/Touchables.h"
#include "tools/endure/WayBack.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

using Kind = InputEvent::Kind;

Vec2 Centre(const SceneObject& object) {
  return object.WorldPosition() * kPixelsPerUnit;
}

}  // namespace

void RandomPlayer::Act() {
  struct Move {
    std::string_view name;
    /// How often in a thousand actions.
    int share;
    void (RandomPlayer::*make)();
  };
  static constexpr Move kMoves[] = {
      {"tap", 543, &RandomPlayer::TapTouchable},
      {"tap repeatedly", 40, &RandomPlayer::TapRepeatedly},
      {"tap anywhere", 70, &RandomPlayer::TapAnywhere},
      {"hold", 8, &RandomPlayer::Hold},
      {"drag a car", 150, &RandomPlayer::DragCar},
      {"drag anywhere", 30, &RandomPlayer::DragAnywhere},
      {"wheel", 30, &RandomPlayer::TurnWheel},
      {"type", 10, &RandomPlayer::Type},
      {"back", 60, &RandomPlayer::PressBack},
      {"wait", 12, &RandomPlayer::Wait},
      {"away", 8, &RandomPlayer::GoAway},
      {"set the clock", 6, &RandomPlayer::SetClock},
      {"network", 10, &RandomPlayer::ChangeNetwork},
      {"errand", 8, &RandomPlayer::RunErrand},
      {"way back", 2, &RandomPlayer::ReturnToGarage},
      {"restart", 1, &RandomPlayer::Restart},
      {"kill", 2, &RandomPlayer::Kill},
      {"draw", 10, &RandomPlayer::Draw},
  };
  const Move* move = kMoves;
  // The shares add up to 1000, so a draw below that ends within the table. A draw of 600 passes
  // "tap" (57 left) and "tap repeatedly" (17 left) and stops at "tap anywhere", whose share is 70.
  for (int draw = m_dice.Range(0, 1000); draw >= move->share; ++move) draw -= move->share;

  Log::Debug("{} in {} [{}]", move->name, Game().SceneName(), fmt::join(Game().Popups(), " "));
  (this->*move->make)();
  for (int steps = m_dice.Range(0, 4); steps > 0; --steps) Game().Step();
  // Any move may have made the game quit, and the next Act needs a running one.
  if (Stage::Instance().IsQuitting()) Restart();
}

void RandomPlayer::ReturnToGarage() {
  // The faults go first, since FindWayBack throws when its time runs out and a dead server could
  // hold it up that long.
  m_installation.Server().mode = ServerFaults::Mode::Working;
  m_installation.Server().affects = nullptr;
  Device::Instance().forcedReachability.reset();
  FindWayBack(Game(), m_dice);
  // FindWayBack also returns when the game has quit on the way; then a new start and another try
  // follow.
  if (!Stage::Instance().IsQuitting()) return;
  Restart();
  ReturnToGarage();
}

void RandomPlayer::RunErrand() {
  ReturnToGarage();
  // Qualified, since the member of the same name hides the free function.
  Log::Debug("The errand was: {}", torqlet::RunErrand(Game(), m_installation.Server(), m_dice));
}

Vec2 RandomPlayer::AnyPoint() {
  // A little beyond the screen, as in a window with bars.
  const Vec2 reach = kScreenSize * 0.55f;
  // The origin is the screen's centre, so its edges lie at 0.5 of its size: a width of 1000 gives
  // -550 to 550.
  return {m_dice.Range(-reach.x, reach.x), m_dice.Range(-reach.y, reach.y)};
}

Vec2 RandomPlayer::TouchablePoint() {
  auto targets = Touchables();
  // A popup covers all below it and has few buttons, one of which closes it: half the taps pass over that one, or
  // popups opened from popups would seldom pile up.
  if (!PopupUI::popupStack().empty() && m_dice.OneIn(2)) {
    std::vector<Touchable> staying;
    std::ranges::copy_if(targets, std::back_inserter(staying),
                         [](const Touchable& target) { return target.object->name != "Close"; });
    // With nothing but Close buttons to tap, the full list stays.
    if (!staying.empty()) targets = std::move(staying);
  }
  if (targets.empty()) return AnyPoint();
  const Touchable target = m_dice.Pick(targets);
  Log::Debug("  at {} {}: {}", target.point.x, target.point.y, target.object->name);
  return target.point;
}

TimeSpan RandomPlayer::AnySpan() {
  constexpr float kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  // The ceiling is picked first and the span then drawn below it. One even draw up to 400 days
  // would hardly ever fall under an hour.
  constexpr float kLongest[] = {kMinute, kMinute, kHour, kHour, kDay, kDay, 10 * kDay, 400 * kDay};
  return TimeSpan::FromSeconds(m_dice.Range(0.f, m_dice.Pick(kLongest)));
}

void RandomPlayer::TapTouchable() {
  TapAt(Game(), TouchablePoint());
}

void RandomPlayer::TapRepeatedly() {
  const Vec2 point = TouchablePoint();
  // The point stays while the screen may change, so later taps can land on whatever the first one
  // opened.
  for (int taps = m_dice.Range(2, 6); taps > 0; --taps) TapAt(Game(), point);
}

void RandomPlayer::TapAnywhere() {
  TapAt(Game(), AnyPoint());
}

void RandomPlayer::Hold() {
  const Vec2 point = TouchablePoint();
  TapAt(Game(), point, m_dice.Range(0.2f, 1.5f));
}

void RandomPlayer::Drag(Vec2 from, const std::function<Vec2()>& to) {
  Game().Send({Kind::PointerDown, from});
  Game().Send({Kind::PointerMove, from + Vec2{12, 12}});
  // Asked for only now, so that the target fits the screen as the press and the first move have
  // left it.
  const Vec2 end = to();
  if (m_dice.OneIn(20)) {
    constexpr void (RandomPlayer::*kInterruptions[])() = {&RandomPlayer::PressBack, &RandomPlayer::GoAway,
                                                          &RandomPlayer::Wait, &RandomPlayer::TurnWheel};
    (this->*m_dice.Pick(kInterruptions))();
  }
  // Without this move the release comes at a point that the pointer never moved to.
  if (m_dice.OneIn(2)) Game().Send({Kind::PointerMove, end});
  Game().Send({Kind::PointerUp, end});
}

void RandomPlayer::DragCar() {
  std::vector<Vec2> slots, twins;
  std::multimap<int, Vec2> byKind;
  for (const Touchable& target : Touchables()) {
    const auto* slot = target.object->GetInParents<CarSlot>();
    if (slot) slots.push_back(target.point);
    if (slot && slot->car()) byKind.emplace(slot->car()->Data->id, target.point);
  }
  // Each car's point is also in slots, so past this line neither list is empty when picked from.
  if (byKind.empty()) return TapTouchable();

  const auto [kind, from] = m_dice.Pick(byKind);
  for (const auto& [otherKind, point] : byKind) {
    // Compared by point, so that the dragged car is not its own twin.
    if (otherKind == kind && point != from) twins.push_back(point);
  }
  Drag(from, [&] {
    // With a twin on screen two drags in three go to one, as a merge needs. The rest go to a zone,
    // if it shows, or to some slot, which may be the car's own.
    if (!twins.empty() && !m_dice.OneIn(3)) return m_dice.Pick(twins);
    const char* zone = m_dice.OneIn(5) ? "GameUI.m_sellTrans" : "StartingPointUI";
    return m_dice.OneIn(2) && Game().IsVisible(zone) ? Centre(Select(zone)) : m_dice.Pick(slots);
  });
}

void RandomPlayer::DragAnywhere() {
  Drag(TouchablePoint(), [this] { return AnyPoint(); });
}

void RandomPlayer::TurnWheel() {
  Game().Send({Kind::Wheel, TouchablePoint(), m_dice.Range(-6.f, 4.f)});
}

void RandomPlayer::Type() {
  using enum InputEvent::Key;
  constexpr const char* kTexts[] = {"Redline", "a",     " ",     "WWWWWWWWWWWWWWWWWWWWWWWW",
                                    "토크렛",  "赛车",  "รถแข่ง", "[ff0000]x[-]",
                                    "{0}%s",   "\"\\'", "ß\n\t"};
  constexpr InputEvent::Key kKeys[] = {Backspace, Delete, Left, Right, Home, End, Enter};
  Game().Send({.kind = m_dice.OneIn(5) ? Kind::Composition : Kind::Text, .text = m_dice.Pick(kTexts)});
  Game().Send({.kind = Kind::Key, .key = m_dice.Pick(kKeys)});
}

void RandomPlayer::PressBack() {
  Game().Send({.kind = Kind::Key, .key = InputEvent::Key::Back});
}

void RandomPlayer::Wait() {
  Game().Wait(m_dice.Range(0.f, m_dice.OneIn(10) ? 12.f : 1.5f));
}

void RandomPlayer::GoAway() {
  Game().Away(AnySpan().TotalSeconds());
}

void RandomPlayer::SetClock() {
  const double seconds = AnySpan().TotalSeconds();
  Game().DeviceClock().AdvanceSeconds(m_dice.OneIn(2) ? seconds : -seconds);
}

void RandomPlayer::ChangeNetwork() {
  using enum ServerFaults::Mode;
  // Half the entries are Working, so that an outage often ends with the next change.
  constexpr ServerFaults::Mode kModes[] = {Working, Working, Working, Working, Refusing, Down, Mute, Resent};
  m_installation.Server().mode = m_dice.Pick(kModes);
  m_installation.Server().affects = nullptr;
  // Drawn apart from the mode, so a dead server can go with a network that seems up. The value
  // stays forced until ReturnToGarage resets it or another change replaces it.
  Device::Instance().forcedReachability = !m_dice.OneIn(10);
}

void RandomPlayer::Draw() {
  Game().Draw();
}

void RandomPlayer::Kill() {
  // Now and then on a device whose clock has been set back meanwhile.
  const TimeSpan away = AnySpan();
  m_installation.Restart(m_dice.OneIn(3) ? -away : away, true);
  if (!m_dice.OneIn(4)) FindWayBack(Game(), m_dice);
}

void RandomPlayer::Restart() {
  m_installation.Restart(AnySpan());
  // Few actions are spent on the splash and the title.
  if (!m_dice.OneIn(4)) FindWayBack(Game(), m_dice);
}

}  // namespace torqlet
