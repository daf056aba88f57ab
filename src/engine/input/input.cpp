#include "engine/input/input.h"

#include <deque>
#include <functional>

#include "engine/base/process_state.h"

namespace {
struct FrameState {
  bool pressed = false;
  bool released = false;
  bool back = false;
  float wheel = 0;
  std::string text;
};

std::deque<std::function<void()>> queue;
FrameState frame;
Vec2 pointer;
bool held = false;
std::vector<Touch> touches;
[[maybe_unused]] const bool kKept = ProcessState::Keep(queue, frame, pointer, held, touches);
}  // namespace

Vec2 Input::PointerPosition() { return pointer; }
bool Input::PointerHeld() { return held; }
bool Input::PointerPressed() { return frame.pressed; }
bool Input::PointerReleased() { return frame.released; }
bool Input::BackPressed() { return frame.back; }
float Input::Wheel() { return frame.wheel; }
const std::vector<Touch>& Input::Touches() { return touches; }
const std::string& Input::TypedText() { return frame.text; }

void Input::FeedMove(Vec2 position) {
  queue.push_back([position] { pointer = position; });
}

void Input::FeedButton(Vec2 position, bool down) {
  queue.push_back([position, down] {
    pointer = position;
    if (held != down) (down ? frame.pressed : frame.released) = true;
    held = down;
  });
}

void Input::FeedBack() {
  queue.push_back([] { frame.back = true; });
}

void Input::FeedWheel(float notches) {
  queue.push_back([notches] { frame.wheel += notches; });
}

void Input::FeedText(std::string text) {
  queue.push_back([text] { frame.text += text; });
}

void Input::FeedTouch(int64_t id, Vec2 position, bool down) {
  queue.push_back([=] {
    const auto touch = std::ranges::find(touches, id, &Touch::id);
    if (touch == touches.end()) {
      if (down) touches.push_back({id, position, {}});
    } else if (down) {
      *touch = {id, position, touch->delta + position - touch->position};
    } else {
      touches.erase(touch);
    }
  });
}

void Input::BeginFrame() {
  frame = {};
  for (Touch& touch : touches) touch.delta = {};
  while (!queue.empty() && !frame.pressed && !frame.released && !frame.back) {
    queue.front()();
    queue.pop_front();
  }
}
