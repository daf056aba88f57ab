/*
 * Compares the pointer's place with where it went down, frame by frame, and raises one callback
 * for each change.
 */
#include "core/ui/mouse_events.h"

#include "core/util/helper.h"
#include "core/util/singleton.h"
#include "engine/engine.h"

REGISTER(MouseEvents) {}

namespace {
// In world units.
constexpr float kDragThreshold = 0.02f;
}  // namespace

void MouseEvents::OnCreate() { KeepFirstInstance(Instance, this); }

void MouseEvents::SetDragging(bool value) {
  dragging = value;
  (dragging ? OnDrag : OnDrop)();
}

void MouseEvents::OnUpdate() {
  // Handled before the movement check, so a release ends the drag known from earlier frames, or
  // else counts as a click.
  if (Input::PointerReleased()) dragging ? SetDragging(false) : OnClicked();

  mouseDown = Input::PointerHeld();
  if (mouseDown) mousePos = Helper::MousePosition();
  if (Input::PointerPressed()) startMousePos = Helper::MousePosition();
  if (mouseDown && !dragging && Distance(mousePos, startMousePos) > kDragThreshold) SetDragging(true);
}
