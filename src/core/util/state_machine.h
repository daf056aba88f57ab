#pragma once

#include <any>
#include <map>

#include "engine/assets/reflect.h"

class StateMachineHandler;

// Names, in a state machine's constructor, the members that serve its states. They may be private.
#define STATE_MEMBERS(...) REFLECT_EACH(STATE_MEMBER, __VA_ARGS__) static_assert(true)
#define STATE_MEMBER(name) Declare(#name, &std::remove_pointer_t<decltype(this)>::name);

// Base of a component whose behaviour depends on a state, a value of a registered enumeration. Each
// of the engine's events goes to the method "<State>_<Event>", if there is one: Idle_OnUpdate,
// Idle_OnFixedUpdate, Idle_OnLateUpdate, and for the pointer on the object's Collider
// Idle_OnPointerEnter, _OnPointerOver, _OnPointerExit, _OnPressed, _OnDragged and _OnReleased.
class StateMachineBase : public Component {
 public:
  Ref<StateMachineHandler> stateMachineHandler;

  // Nothing before the first state and during a change.
  template <class Enum>
  std::optional<Enum> CurrentState() const {
    const Enum* state = std::any_cast<Enum>(&_currentState);
    return state ? std::optional(*state) : std::nullopt;
  }
  // At once, without the exit and enter routines.
  template <class Enum>
  void SetCurrentState(Enum state) {
    Install(state, EnumName(state));
  }
  void ClearCurrentState() { Install({}, ""); }

  // The method "<state>_<root>": the fallback when there is none, empty when it is of another kind.
  template <class Handler>
  Handler ConfigureDelegate(const std::string& state, const std::string& root, Handler fallback) const {
    const auto found = members.find(state + "_" + root);
    if (found == members.end()) return fallback;
    const Handler* handler = std::any_cast<Handler>(&found->second);
    return handler ? *handler : Handler();
  }
  // The value of the field "<state>_<root>", else the fallback.
  template <class T>
  T ConfigureField(const std::string& state, const std::string& root, T fallback) const {
    const T* field = ConfigureDelegate<const T*>(state, root, nullptr);
    return field ? *field : fallback;
  }

  void OnCreate() override;
  void OnFixedUpdate() override { Send("OnFixedUpdate"); }
  void OnUpdate() override;
  void OnLateUpdate() override { Send("OnLateUpdate"); }
  void OnPressed() override;
  void OnReleased() override;

 protected:
  StateMachineBase() = default;

  template <class Class, class Result>
  void Declare(const char* name, Result (Class::*method)()) {
    members[name] = std::function<Result()>([self = static_cast<Class*>(this), method] { return (self->*method)(); });
  }
  template <class Class, class T>
    requires(!std::is_function_v<T>)
  void Declare(const char* name, T Class::* field) {
    members[name] = &(static_cast<const Class*>(this)->*field);
  }

 private:
  friend class StateMachineHandler;

  void Install(std::any state, std::string name);
  void Send(const char* event) const;

  std::map<std::string, std::any> members;
  std::any _currentState;
  std::string currentStateName;
  bool pointerOver = false;
  bool pressed = false;
};

// Changes a state machine's state by way of the routines "<Old>_ExitState" and "<New>_EnterState".
// While they run, the machine is in no state.
class StateMachineHandler : public Component {
 public:
  struct GameState {
    static Routine DoNothing();

    std::function<Routine()> EnterState = DoNothing;
    std::function<Routine()> ExitState = DoNothing;
  };

  template <class Enum>
  void SetState(Enum state, Ref<StateMachineBase> machine) {
    StartRoutine(ChangeState(state, EnumName(state), machine));
  }

 private:
  Routine ChangeState(std::any state, std::string name, Ref<StateMachineBase> machine);

  const GameState _emptyState;
  GameState _currentState;
};
