/*
 * Sends engine events to the members declared for the current state, and changes states in a
 * routine. Send finds a handler by the state's name and does nothing while no state is set.
 * ChangeState clears the state first, awaits the old exit and then the new enter routine, and only
 * then installs the new state.
 */
#include "core/util/state_machine.h"

#include "core/util/helper.h"
#include "engine/engine.h"

void StateMachineBase::OnCreate() { stateMachineHandler = object->AddComponent<StateMachineHandler>(); }

void StateMachineBase::Install(std::any state, std::string name) {
  _currentState = std::move(state);
  currentStateName = std::move(name);
}

void StateMachineBase::Send(const char* event) const {
  if (!_currentState.has_value()) return;
  if (const Action handler = ConfigureDelegate<Action>(currentStateName, event, nullptr)) handler();
}

void StateMachineBase::OnUpdate() {
  const Ref<Collider> collider = object->GetComponent<Collider>();
  const bool over = collider && collider->Contains(Helper::MousePosition());
  // The exchange stores the new value and yields the old one, so only a crossing sends an event.
  // The flag is stored even during a change of state, so an enter missed then is not sent later.
  if (std::exchange(pointerOver, over) != over) Send(over ? "OnPointerEnter" : "OnPointerExit");
  if (over) Send("OnPointerOver");
  if (pressed) Send("OnDragged");
  Send("OnUpdate");
}

void StateMachineBase::OnPressed() {
  pressed = true;
  Send("OnPressed");
}

void StateMachineBase::OnReleased() {
  pressed = false;
  Send("OnReleased");
}

Routine StateMachineHandler::GameState::DoNothing() { co_await NextFrame(); }

Routine StateMachineHandler::ChangeState(std::any state, std::string name, Ref<StateMachineBase> machine) {
  const GameState old = std::exchange(_currentState, _emptyState);
  machine->ClearCurrentState();
  GameState next;
  next.EnterState = machine->ConfigureDelegate(name, "EnterState", next.EnterState);
  next.ExitState = machine->ConfigureDelegate(name, "ExitState", next.ExitState);

  if (old.ExitState) co_await old.ExitState();
  // The machine may go away during a wait, so it is tested again after each one.
  if (machine && next.EnterState) co_await next.EnterState();
  if (!machine) co_return;
  machine->Install(std::move(state), std::move(name));
  _currentState = std::move(next);
}
