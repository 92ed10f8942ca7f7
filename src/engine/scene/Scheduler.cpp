/*
 * Runs delayed calls and routines, timed in steps counted from the one in which the wait begins.
 * Stage::Step drives it: due calls, then routines, then those waiting for the end of the frame,
 * then Sweep. Cancel and Stop only mark entries; the memory stays until Sweep, because the code
 * being ended may be the code that is running. Entries sit behind unique_ptr so that references to
 * them survive growth of the vectors.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/Stage.h"

namespace torqlet {
namespace {

/// Steps that catch up after a slow frame run ahead of the device clock by less than this. A larger gap means that
/// the clock was set back, which must not hold up the game.
constexpr double kLongestCatchUpSeconds = 0.5;

// Rounds up to whole steps, at least one, so a delay of 0 comes due in the next step. The slack
// absorbs float error: 0.05f seconds is a hair over 3 steps and would otherwise become 4.
std::int64_t StepAfter(float seconds) {
  constexpr double kRoundingSlack = 1e-3;
  const double steps = std::ceil(static_cast<double>(seconds) * kStepsPerSecond - kRoundingSlack);
  return Stage::Instance().StepCount() + std::max<std::int64_t>(1, static_cast<std::int64_t>(steps));
}

}  // namespace

Scheduler& Scheduler::Instance() {
  return Runtime::Get<Scheduler>();
}

void Scheduler::Arm(Call& call, float seconds) {
  call.dueStep = StepAfter(seconds);
  call.dueOnDevice = DateTime::UtcNow().AddSeconds(seconds);
  m_earliestStep = std::min(m_earliestStep, call.dueStep);
}

void Scheduler::Schedule(Component& owner, std::string_view name, float seconds, std::optional<float> interval,
                         Action action) {
  Arm(*m_calls.emplace_back(std::make_unique<Call>(Call{owner, std::string(name), 0, {}, interval, std::move(action)})),
      seconds);
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
  for (const auto& call : m_calls) {
    if (call->owner.Get() == &owner && (!name || call->name == *name)) {
      call->owner = nullptr;
      m_callsEnded = true;
    }
  }
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(m_calls,
                             [&](const auto& call) { return call->owner.Get() == &owner && call->name == name; });
}

void Scheduler::RunDueCalls() {
  const std::int64_t step = Stage::Instance().StepCount();
  if (step < m_earliestStep) return;
  m_earliestStep = std::numeric_limits<std::int64_t>::max();
  m_callsEnded = true;

  const DateTime now = DateTime::UtcNow();
  for (std::size_t i = 0; i < m_calls.size(); ++i) {
    Call& call = *m_calls[i];
    if (!call.owner) continue;
    const double early = (call.dueOnDevice - now).TotalSeconds();
    // A call waits for its step and for the device clock. With 20 ms left on the clock it is
    // looked at again next step; with 0.5 s or more left the clock is disregarded and the step
    // count decides.
    if (call.dueStep > step || (early > 0 && early < kLongestCatchUpSeconds)) {
      m_earliestStep = std::min(m_earliestStep, call.dueStep);
      continue;
    }
    // Settled before the action runs, so that the action can cancel its own repetition, or find
    // its name free when it was a single call.
    if (call.interval) {
      Arm(call, *call.interval);
    } else {
      call.owner = nullptr;
    }
    call.action();
  }
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  Task& task =
      *m_tasks.emplace_back(std::make_unique<Task>(Task{&owner, RoutineId{++m_lastRoutine}, std::move(routine)}));
  Resume(task);
  return task.id;
}

void Scheduler::Stop(const Component& owner, std::optional<RoutineId> id) {
  for (const auto& task : m_tasks) task->ended |= task->owner == &owner && (!id || task->id == *id);
}

void Scheduler::Resume(Task& task) {
  const auto handle = task.routine.m_handle;
  try {
    handle.resume();
  } catch (...) {
    task.ended = true;
    throw;
  }
  // `|=` keeps a Stop that the routine called on itself while it ran. The promise can still be
  // read after the last resume, because the routine suspends at its end.
  task.ended |= handle.done();
  task.dueStep = StepAfter(handle.promise().wait.seconds);
}

void Scheduler::ResumeRoutines() {
  const std::int64_t step = Stage::Instance().StepCount();
  for (std::size_t i = 0; i < m_tasks.size(); ++i) {
    Task& task = *m_tasks[i];
    const Routine::Wait& wait = task.routine.m_handle.promise().wait;
    if (task.ended || wait.endOfFrame || task.dueStep > step) continue;
    if (!wait.until || wait.until->condition()) Resume(task);
  }
}

void Scheduler::ResumeEndOfFrameRoutines() {
  // Those started from here wait for the next step.
  for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
    Task& task = *m_tasks[i];
    if (!task.ended && task.routine.m_handle.promise().wait.endOfFrame) Resume(task);
  }
}

void Scheduler::Sweep() {
  if (std::exchange(m_callsEnded, false)) std::erase_if(m_calls, [](const auto& call) { return !call->owner; });
  std::erase_if(m_tasks, [](const auto& task) { return task->ended; });
}

}  // namespace torqlet
