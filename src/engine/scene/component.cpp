/*
 * Connects a component to the World, which is told when its enabled flag changes, and to the
 * Scheduler, which runs its routines and delayed calls as tasks. Delayed calls are routines too,
 * built from CallLater.
 */
#include "engine/scene/component.h"

#include "engine/assets/type_info.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace {
// An interval of 0 makes a single call; otherwise it repeats until the task is stopped.
Routine CallLater(float first, float interval, Action action) {
  co_await Seconds(first);
  action();
  while (interval > 0) {
    co_await Seconds(interval);
    action();
  }
}
}  // namespace

void Component::SetEnabled(bool enabled) {
  enabledFlag = enabled;
  // Before the component is attached there is only the flag to set; SceneObject::Attach does the
  // first refresh.
  if (object) World::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !object->IsActive()) {
    if (!Application::IsQuitting()) Log::Warning("[Engine] A routine cannot start on the inactive {}", Describe());
    return {};
  }
  return detail::Scheduler::Start(std::make_shared<detail::Task>(*this, std::move(routine)));
}

// Unlike StartRoutine, this does not ask whether the object is active. The key lets CancelCallsOf
// and HasCallOf pick out the calls of one method.
RoutineHandle Component::Delay(float first, float interval, Action action, detail::MethodKey method) {
  auto task = std::make_shared<detail::Task>(*this, CallLater(first, interval, std::move(action)));
  task->isDelayedCall = true;
  task->method = method;
  return detail::Scheduler::Start(std::move(task));
}

void Component::CancelCalls() { detail::Scheduler::CancelCalls(*this, nullptr); }
void Component::CancelCallsOf(detail::MethodKey method) { detail::Scheduler::CancelCalls(*this, &method); }
bool Component::HasCallOf(detail::MethodKey method) const { return detail::Scheduler::HasCall(*this, method); }

Vec2 Component::Position() const { return object->Position(); }
void Component::SetPosition(Vec2 position) { object->SetPosition(position); }

std::string Component::Describe() const { return fmt::format("{} ({})", object->Path(), TypeName(typeid(*this))); }
