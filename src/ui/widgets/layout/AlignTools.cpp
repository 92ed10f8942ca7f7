/*
 * Lays out a group at the end of the frame, one axis at a time. SetAllign replaces a pending
 * request with a new routine, which gathers the active members and hands them to LineUp.
 */
#include "ui/widgets/layout/AlignTools.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "ui/widgets/layout/AlignItem.h"

namespace torqlet {
namespace {

void LineUp(const std::vector<SceneObject*>& members, int axis, AlignTools::Align type, float interval) {
  // Starts one interval short because n members have n - 1 gaps. Sizes 20 and 30 with interval 10
  // make 60, so Center starts at -30.
  float length = -interval;
  for (const SceneObject* member : members) length += AlignItem::Measure(*member).Size()[axis] + interval;

  float edge = type == AlignTools::Align::Left ? 0 : type == AlignTools::Align::Right ? -length : -length / 2;
  for (SceneObject* member : members) {
    const Rect room = AlignItem::Measure(*member);
    // The room is relative to the member's position: one that reaches from -10 to 10 is placed 10
    // past the edge, so that its near side touches it.
    member->position[axis] = edge - room.min[axis];
    edge += room.Size()[axis] + interval;
  }
}

}  // namespace

TQ_BIND(AlignTools, AlignItems, defaultAlign, margin, alignHorizontal, alignVerticle, OnChangeLang);

void AlignTools::SetAllign(Align type, float interval, bool /*isUniform*/) {
  // The last request of a frame wins, with its own type and interval.
  StopAllRoutines();
  StartRoutine(LayOutAtEndOfFrame(type, interval));
}

Routine AlignTools::LayOutAtEndOfFrame(Align type, float interval) {
  co_await EndOfFrame{};
  const std::vector<SceneObject*> members = ActiveMembers();
  if (alignHorizontal) LineUp(members, 0, type, interval);
  if (alignVerticle) LineUp(members, 1, type, interval);
}

std::vector<SceneObject*> AlignTools::ActiveMembers() {
  std::vector<SceneObject*> members = AlignItems.empty() ? Object().Children() : std::vector<SceneObject*>();
  for (AlignItem* item : AlignItems) {
    if (item) members.push_back(&item->Object());
  }
  for (const SceneObject* member : members) {
    // Hidden members are linked to the group too, which is why they are dropped only afterwards.
    if (auto* item = member->Get<AlignItem>()) item->alignTools = this;
  }
  std::erase_if(members, [](const SceneObject* member) { return !member->IsActive(); });
  return members;
}

}  // namespace torqlet
