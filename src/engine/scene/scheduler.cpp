/*
 * Steps coroutines, each held in a Task with a stack of the routines awaiting one another. Start
 * runs a task to its first wait; after that RunFrame and RunEndOfFrame resume those that are due.
 * Awaiting a Wait stores it in the running task, and awaiting a Routine pushes its frame for
 * Resume to run. Stopping only marks a task, and RunEndOfFrame releases the ended ones.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

using detail::frameClock;
using detail::Task;

namespace {
std::vector<std::shared_ptr<Task>> tasks;
Task* running = nullptr;
bool inEndOfFrame = false;

// Frames of 1/60 s must add up to whole seconds despite their rounding.
constexpr double kTimeSlack = 1e-6;

void ReportFault(Task& task, const std::exception& fault) {
  task.stopped = true;
  Faults::Report("a routine of " + (task.host.IsReadable() ? task.host->Describe() : "a freed object"), fault);
}

void RunDue(bool endOfFrame) {
  inEndOfFrame = endOfFrame;
  // Tasks started during the pass lie beyond the count and are left for a later one. The index
  // survives the list growing, as an iterator would not.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    try {
      if (task.IsDue(endOfFrame)) task.Resume();
    } catch (const std::exception& fault) {
      ReportFault(task, fault);
    }
  }
  inEndOfFrame = false;
}

bool IsCallOf(const Task& task, const Component& host) { return task.isDelayedCall && task.host == &host; }
}  // namespace

Wait NextFrame() { return {Wait::Kind::Frame, 0, {}}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
Wait Seconds(float seconds) { return {Wait::Kind::GameSeconds, seconds, {}}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds, {}}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

void Wait::await_suspend(std::coroutine_handle<>) {
  const bool endsThisFrame = kind == Kind::EndOfFrame && !inEndOfFrame;
  // IsDue refuses a wait begun in the current frame. Asked for in frame 10, an end-of-frame wait
  // stores 9 and ends in that frame; asked for during the end-of-frame pass, it stores 10 and
  // lasts until frame 11.
  running->waitingSince = frameClock.frame - (endsThisFrame ? 1 : 0);
  running->wakeTime = (kind == Kind::RealSeconds ? frameClock.realNow : frameClock.now) + seconds - kTimeSlack;
  running->wait = std::move(*this);
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

// Nothing is resumed here: control returns to Task::Resume, which finds the new top of the stack
// and runs it.
void Routine::await_suspend(std::coroutine_handle<>) { running->stack.push_back(frame); }

// Carries a fault from the finished routine into the one that awaited it, which may catch it.
void Routine::await_resume() const {
  if (frame.promise().fault) std::rethrow_exception(frame.promise().fault);
}

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<Task> held = task.lock();
  return held && !held->HasEnded();
}

void RoutineHandle::Stop() const {
  if (const std::shared_ptr<Task> held = task.lock()) held->stopped = true;
}

Wait RoutineHandle::operator co_await() const {
  return Until([*this] { return !IsRunning(); });
}

// The stack reads the frame from root, so root must stay declared before it.
Task::Task(Component& host, Routine routine)
    : host(&host), epoch(host.routineEpoch), root(std::move(routine)), stack{root.frame} {}

bool Task::HasEnded() const {
  return stopped || stack.empty() || !host || (!isDelayedCall && host->routineEpoch != epoch);
}

bool Task::IsDue(bool endOfFrame) {
  if (HasEnded() || waitingSince == frameClock.frame) return false;
  if (endOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) return false;

  // A routine whose own object is gone ends, and whoever awaited it goes on.
  for (size_t depth = 0; depth < stack.size(); ++depth) {
    const Handle self = stack[depth].promise().self;
    if (self.IsSet() && !self.IsReadable()) {
      // Everything the dead routine was awaiting goes with it, and so does the current wait. With
      // the second of three gone, one remains and is due at once; with the first gone, the task
      // has ended.
      stack.resize(depth);
      return depth > 0;
    }
  }

  switch (wait.kind) {
    case Wait::Kind::GameSeconds: return frameClock.now >= wakeTime;
    case Wait::Kind::RealSeconds: return frameClock.realNow >= wakeTime;
    case Wait::Kind::Condition: return wait.condition();
    default: return true;
  }
}

void Task::Resume() {
  // A routine may start another as it runs, so the outer task is put back afterwards.
  Task* const outer = std::exchange(running, this);
  while (!stack.empty()) {
    const Routine::Frame frame = stack.back();
    frame.resume();
    if (frame.done()) {
      stack.pop_back();
      // A fault still has to travel up to be reported.
      if (frame.promise().fault) continue;
    } else if (frame == stack.back()) {
      break;
    }
    if (HasEnded()) break;
  }
  running = outer;
  // Hands a fault that no routine caught to Start or RunDue, which report it.
  if (stack.empty()) root.await_resume();
}

RoutineHandle detail::Scheduler::Start(std::shared_ptr<Task> task) {
  // Listed before its first step, so that HasCall and CancelCalls can already find it.
  tasks.push_back(task);
  try {
    task->Resume();
  } catch (const std::exception& fault) {
    ReportFault(*task, fault);
  }
  return RoutineHandle(task);
}

void detail::Scheduler::CancelCalls(const Component& host, const MethodKey* method) {
  for (const auto& task : tasks) {
    if (IsCallOf(*task, host) && (!method || task->method == *method)) task->stopped = true;
  }
}

bool detail::Scheduler::HasCall(const Component& host, MethodKey method) {
  return std::ranges::any_of(
      tasks, [&](const auto& task) { return IsCallOf(*task, host) && task->method == method && !task->HasEnded(); });
}

void detail::Scheduler::RunFrame() { RunDue(false); }

void detail::Scheduler::RunEndOfFrame() {
  RunDue(true);
  // Ended frames are released after the list is whole again: their locals may do anything.
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : tasks) {
    // Moving leaves a null entry behind, which the erase below drops without disturbing the order.
    if (task->HasEnded()) ended.push_back(std::move(task));
  }
  std::erase(tasks, nullptr);
}

// The list is already empty when the old tasks are freed, so their destructors never meet it half
// cleared.
void detail::Scheduler::Clear() { std::exchange(tasks, {}); }
