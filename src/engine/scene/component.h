#pragma once

#include <string>

#include "engine/base/arena.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"

class SceneObject;
class World;

// The few kinds of component that drawing, layout and hit-testing must find without a cast.
enum class Role : uint8_t { None, Graphic, Canvas, CanvasGroup, Mask, SortingGroup, Control, Layout, Fitter, Collider };

// One piece of behaviour or look on a scene object. Subclasses override the callbacks they need.
class Component : public Tracked {
 public:
  ALLOCATED_IN_ARENA
  Component() = default;
  Component(const Component&) = delete;

  // The object that carries this component.
  SceneObject* object = nullptr;

  // Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  // After every update, routine and tween of the frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only if OnCreate has run.
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // The pointer went down on the object's Collider, and came up again (anywhere).
  virtual void OnPressed() {}
  virtual void OnReleased() {}
  // The authored fields are in place. Other components may not be ready, nor the object active.
  virtual void OnAuthored() {}
  // Lower numbers are created, started and updated first.
  virtual int ExecutionOrder() const { return 0; }

  bool Enabled() const { return enabledFlag; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return liveFlag; }
  Role GetRole() const { return componentRole; }

  // Runs the routine to its first wait. It ends when this object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  // Calls a member function or lambda after some game time, even if the object is inactive by then.
  RoutineHandle CallAfter(float seconds, Action action) { return Delay(seconds, 0, std::move(action), {}); }
  template <class T>
  RoutineHandle CallAfter(float seconds, void (T::*method)()) {
    return CallRepeating(seconds, 0, method);
  }
  template <class T>
  RoutineHandle CallRepeating(float first, float interval, void (T::*method)()) {
    return Delay(first, interval, [this, method] { (static_cast<T*>(this)->*method)(); }, detail::KeyOf(method));
  }
  void CancelCalls();
  template <class T>
  void CancelCalls(void (T::*method)()) {
    CancelCallsOf(detail::KeyOf(method));
  }
  template <class T>
  bool IsCallPending(void (T::*method)()) const {
    return HasCallOf(detail::KeyOf(method));
  }

  // The object's world position.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  // "Path/Of/Object (Type)", for the log.
  std::string Describe() const;

 protected:
  explicit Component(Role role) : componentRole(role) {}

 private:
  friend class SceneObject;
  friend class World;
  friend struct detail::Task;

  RoutineHandle Delay(float first, float interval, Action action, detail::MethodKey method);
  void CancelCallsOf(detail::MethodKey method);
  bool HasCallOf(detail::MethodKey method) const;

  bool enabledFlag = true;
  bool createdFlag = false;
  // Between OnEnable and OnDisable.
  bool liveFlag = false;
  bool startedFlag = false;
  bool doomedFlag = false;
  Role componentRole = Role::None;
  // Bits for the per-frame callbacks that the type overrides, and for the lists that hold it now.
  uint8_t wantedPhases = 0;
  uint8_t listedPhases = 0;
  uint32_t routineEpoch = 0;
  // Execution order, then order of creation.
  std::pair<int, uint64_t> callOrder;
};

namespace detail {
enum Phase : uint8_t { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4 };

template <class Method>
concept Inherited = std::is_same_v<Method, void (Component::*)()>;

// A component costs nothing in a phase whose callback it does not override.
template <class T>
constexpr uint8_t PhasesOf() {
  uint8_t phases = 0;
  if (!requires { requires Inherited<decltype(&T::OnFixedUpdate)>; }) phases |= kFixedPhase;
  if (!requires { requires Inherited<decltype(&T::OnUpdate)>; }) phases |= kUpdatePhase;
  if (!requires { requires Inherited<decltype(&T::OnLateUpdate)>; }) phases |= kLatePhase;
  return phases;
}
}  // namespace detail
