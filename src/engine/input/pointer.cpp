#include "engine/input/pointer.h"

#include "engine/base/process_state.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace {
constexpr float kDragThreshold = 22;

struct Press {
  PointerEvent event;
  Ref<SceneObject> hit;
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragged;
  Ref<SceneObject> inWorld;
};
Press press;
[[maybe_unused]] const bool kKept = ProcessState::Keep(press);

PointerHandler* AsHandler(Component* component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component) : nullptr;
}

template <class Takes>
Ref<SceneObject> NearestThat(Ref<SceneObject> object, Takes takes) {
  for (; object; object = object->Parent()) {
    for (Component* component : object->AllComponents()) {
      if (PointerHandler* handler = AsHandler(component); handler && std::invoke(takes, *handler)) return object;
    }
  }
  return nullptr;
}

template <class Method, class Argument>
void Send(Ref<SceneObject> object, Method method, const Argument& argument) {
  if (!object) return;
  // Chosen first: a click that hides its button is still heard by the button's other components.
  std::vector<std::pair<Component*, PointerHandler*>> hearers;
  for (Component* component : object->AllComponents()) {
    if (PointerHandler* handler = AsHandler(component)) hearers.emplace_back(component, handler);
  }
  for (const auto& [component, handler] : hearers) {
    if (component->IsAlive()) World::Guard(*component, [&](Component&) { (handler->*method)(argument); });
  }
}

void SendToWorld(Ref<SceneObject> object, void (Component::*method)()) {
  if (!object) return;
  for (Component* component : object->AllComponents()) {
    if (component->IsActiveAndEnabled()) World::Guard(*component, method);
  }
}

void Begin(Vec2 position) {
  press = {.event = {position, {}, position}, .hit = Pointer::Raycast(position)};
  if (press.hit) {
    press.pressed = Pointer::PressTarget(press.hit);
    return Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
  }
  const std::vector<Ref<Collider>> colliders = Collider::AllAt(Camera::ScreenToWorld(position));
  if (!colliders.empty()) press.inWorld = colliders.front()->object;
  SendToWorld(press.inWorld, &Component::OnPressed);
}

void Move(Vec2 position) {
  press.event.delta = position - press.event.position;
  press.event.position = position;
  const Vec2 movement = position - press.event.pressPosition;
  if (!press.dragged && movement.Length() > kDragThreshold) {
    press.dragged = NearestThat(press.hit, [&](const PointerHandler& handler) { return handler.TakesDrag(movement); });
    if (press.dragged && press.dragged != press.pressed) {
      Send(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, press.event);
    }
    Send(press.dragged, &PointerHandler::OnBeginDrag, press.event);
  }
  Send(press.dragged, &PointerHandler::OnDrag, press.event);
}

void End() {
  const Press ended = std::exchange(press, {});
  const bool clicked = ended.pressed && Pointer::PressTarget(Pointer::Raycast(ended.event.position)) == ended.pressed;
  Send(ended.pressed, &PointerHandler::OnPointerUp, ended.event);
  if (clicked) Send(ended.pressed, &PointerHandler::OnPointerClick, ended.event);
  Send(ended.dragged, &PointerHandler::OnEndDrag, ended.event);
  SendToWorld(ended.inWorld, &Component::OnReleased);
}
}  // namespace

std::vector<Ref<SceneObject>> Pointer::RaycastAll(Vec2 point) {
  std::vector<Ref<SceneObject>> hits;
  for (const DrawItem& item : BuildDrawList()) {
    if (!item.graphic->raycastTarget || !item.takesPointer || !item.placement.underCanvas) continue;
    if (!item.clip.Contains(point) || item.toScreen.Bounds(item.placement.rect).IsEmpty()) continue;
    if (item.placement.rect.Contains(item.toScreen.Inverse() * point)) hits.insert(hits.begin(), item.graphic->object);
  }
  return hits;
}

Ref<SceneObject> Pointer::Raycast(Vec2 point) {
  const std::vector<Ref<SceneObject>> hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

bool Pointer::IsOverInterface() { return bool(Raycast(Input::PointerPosition())); }

Ref<SceneObject> Pointer::PressTarget(Ref<SceneObject> hit) { return NearestThat(hit, &PointerHandler::TakesPresses); }

Vec2 Pointer::ToLocal(const SceneObject& object, Vec2 point) {
  return object.ToLocal(object.Place().onScreen ? point : Camera::ScreenToWorld(point));
}

void Pointer::Dispatch() {
  const Vec2 position = Input::PointerPosition();
  if (Input::PointerPressed()) {
    Begin(position);
  } else if (Input::PointerHeld() || Input::PointerReleased()) {
    Move(position);
  }
  if (Input::PointerReleased()) End();
  if (Input::Wheel() != 0) {
    Send(NearestThat(Raycast(position), &PointerHandler::TakesWheel), &PointerHandler::OnWheel, Input::Wheel());
  }
}
