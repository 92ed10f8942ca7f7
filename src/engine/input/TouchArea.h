#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

/// Makes its object catch the pointer, within its widget's rectangle or within `touchSize`. While it is disabled the
/// pointer reaches what lies behind. A template adds one to any element with `click`, `press`, `release`,
/// `drag-start`, `give` or `touch`.
class TouchArea : public Component {
  TQ_COMPONENT(TouchArea, Component);

 public:
  Signal<> Clicked, Pressed, Released;
  /// Only raised once TakeDrags has been called, which a template's `drag-start` does.
  Signal<> DragStarted;

  std::optional<Vec2> touchSize;
  /// The scale that the object is drawn at while pressed.
  float give = 1;

  Rect LocalRect() const;
  /// Keeps drags that start here from a scroll view around the object.
  void TakeDrags() { m_takesDrags = true; }

  /// The driver finds a button by the handler that its template bound it to.
  void RecordHandler(Component& receiver, const Member& handler);
  bool Calls(const Component& receiver, const Member& handler) const;

 protected:
  void HandleDisabled() override;
  void HandlePress(bool pressed) override;
  void HandleClick() override;
  bool HandleDragStart(Vec2 moved) override;

 private:
  Routine Squeeze(float target);

  std::vector<std::pair<const Component*, const Member*>> m_handlers;
  bool m_takesDrags = false;
};

}  // namespace torqlet
