/*
 * Reports when a moving trigger enters an area. Triggers with a radius above 0 are movers, the
 * others areas. ReportEntries tests the path a mover has covered since the last check, not just
 * its end, so a fast one is not carried past a thin area unnoticed.
 */
#include "engine/scene/Trigger.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Bind.h"

namespace torqlet {
namespace {

// Narrows the path's span from 0 to 1 by one axis after the other. From (-10, 0) to (10, 0), a box
// reaching 2 each way is met from 0.4 to 0.6. Stopping at (-5, 0) gives 1.6 against 1, a miss.
bool Crosses(Vec2 from, Vec2 to, const Rect& box) {
  float enter = 0, leave = 1;
  for (const int axis : {0, 1}) {
    const float way = to[axis] - from[axis];
    if (way == 0) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
      continue;
    }
    const float a = (box.min[axis] - from[axis]) / way, b = (box.max[axis] - from[axis]) / way;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave;
}

}  // namespace

TQ_DESCRIBE(Trigger, type) {
  type.AttachmentTag("trigger");
  type.Add<&Trigger::size>("size");
  type.Add<&Trigger::radius>("radius");
}

void Trigger::Jump() {
  m_lastPosition = Object().ToScreen().origin;
}

void Trigger::HandleEnabled() {
  auto& list = radius > 0 ? Triggers::Instance().m_movers : Triggers::Instance().m_areas;
  auto& otherList = radius > 0 ? Triggers::Instance().m_areas : Triggers::Instance().m_movers;
  std::erase_if(otherList, [this](const Ref<Trigger>& each) { return each.Get() == this; });
  if (std::ranges::find(list, this, &Ref<Trigger>::Get) == list.end()) list.emplace_back(this);
  // With nothing remembered, an area that the trigger is enabled within counts as a new entry.
  m_inside.clear();
  Jump();
}

Triggers& Triggers::Instance() {
  return Runtime::Get<Triggers>();
}

void Triggers::ReportEntries() {
  for (auto* list : {&m_movers, &m_areas}) {
    std::erase_if(*list, [](const Ref<Trigger>& trigger) { return !trigger || !trigger->IsRunning(); });
  }
  if (m_movers.empty()) return;

  std::vector<Affine> toArea;
  for (const auto& area : m_areas) toArea.push_back(area->Object().ToScreen().Inverse());

  // Collected first and reported after the loops, because a handler may enable triggers and so
  // change the lists being walked.
  std::vector<std::pair<Trigger*, Trigger*>> entries;
  for (const auto& mover : m_movers) {
    const Vec2 to = mover->Object().ToScreen().origin;
    const Vec2 from = std::exchange(mover->m_lastPosition, to);
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
      Trigger* area = m_areas[i];
      // The mover is treated as a point and the area grown instead, in the area's own scale: at
      // scale 2, a radius of 10 adds 5 on each side.
      const Rect box = Rect::Around({0, 0}, area->size + 2 * mover->radius * Length(toArea[i].x));
      const bool wasInside =
          std::erase_if(mover->m_inside, [area](const auto& each) { return each.Get() == area; }) > 0;
      if (!wasInside && Crosses(toArea[i] * from, toArea[i] * to, box)) entries.emplace_back(mover, area);
      if (box.Contains(toArea[i] * to)) mover->m_inside.emplace_back(area);
    }
  }

  const auto notify = [](Trigger& receiver, Trigger& other) {
    for (const auto& component : std::vector(receiver.Object().Components())) {
      if (component->IsRunning() && other.IsRunning()) component->HandleTriggerEnter(other.Object());
    }
  };
  for (const auto& [mover, area] : entries) {
    notify(*area, *mover);
    notify(*mover, *area);
  }
}

}  // namespace torqlet
