#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

class Component;

namespace detail {
// One started routine with the routines it is awaiting, innermost last.
struct Task {
  Task(Component& host, Routine routine);

  // Runs to the next wait.
  void Resume();
  bool IsDue(bool endOfFrame);
  bool HasEnded() const;

  Ref<Component> host;
  // The host's count of "stop all" when this began; a newer count means it was stopped.
  uint32_t epoch;
  Routine root;
  std::vector<Routine::Frame> stack;
  Wait wait;
  double wakeTime = 0;
  int64_t waitingSince = 0;
  bool stopped = false;
  // Delayed calls ride on tasks, but only cancelling or the host's destruction ends them.
  bool isDelayedCall = false;
  MethodKey method{};
};

// Steps routines and delayed calls, in the order they were started.
namespace Scheduler {
RoutineHandle Start(std::shared_ptr<Task> task);
// With a method, only the calls of that method; else all of the host's.
void CancelCalls(const Component& host, const MethodKey* method);
bool HasCall(const Component& host, MethodKey method);
void RunFrame();
void RunEndOfFrame();
void Clear();
}  // namespace Scheduler
}  // namespace detail
