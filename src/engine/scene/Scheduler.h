#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace torqlet {

/// Keeps the delayed calls and routines of all components. Use it through Component.
class Scheduler {
 public:
  static Scheduler& Instance();

  void Schedule(Component& owner, std::string_view name, float seconds, std::optional<float> interval, Action action);
  /// Without a name, all of the owner's calls.
  void Cancel(const Component& owner, std::optional<std::string_view> name);
  bool IsScheduled(const Component& owner, std::string_view name) const;

  RoutineId Start(Component& owner, Routine routine);
  /// Without an id, all of the owner's routines.
  void Stop(const Component& owner, std::optional<RoutineId> id);

  void RunDueCalls();
  void ResumeRoutines();
  void ResumeEndOfFrameRoutines();
  /// Frees what has ended. Called between steps, when none of it can be running.
  void Sweep();

 private:
  struct Call {
    Ref<Component> owner;
    std::string name;
    std::int64_t dueStep;
    DateTime dueOnDevice;
    std::optional<float> interval;
    Action action;
  };

  struct Task {
    const Component* owner;
    RoutineId id;
    Routine routine;
    std::int64_t dueStep = 0;
    bool ended = false;
  };

  void Arm(Call& call, float seconds);
  static void Resume(Task& task);

  std::vector<std::unique_ptr<Call>> m_calls;
  std::vector<std::unique_ptr<Task>> m_tasks;
  std::int64_t m_earliestStep = std::numeric_limits<std::int64_t>::max();
  unsigned long m_lastRoutine = 0;
  bool m_callsEnded = false;
};

}  // namespace torqlet
