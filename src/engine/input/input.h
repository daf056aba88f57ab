#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct Touch {
  int64_t id = 0;
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
};

// This frame's raw input, which nothing blocks. The mouse and the first finger are one pointer.
// Positions are in screen units.
namespace Input {
Vec2 PointerPosition();
bool PointerHeld();
// True only in the frame in which it happened.
bool PointerPressed();
bool PointerReleased();
// Escape, or the phone's back key.
bool BackPressed();
// Notches turned away from the player.
float Wheel();
const std::vector<Touch>& Touches();
// Backspace arrives as '\b' and Enter as '\n'.
const std::string& TypedText();

// For the window and for playtest. A frame takes at most one press, release or back key from the
// queue, so even the quickest tap is seen as both.
void FeedMove(Vec2 position);
void FeedButton(Vec2 position, bool down);
void FeedBack();
void FeedWheel(float notches);
void FeedText(std::string text);
void FeedTouch(int64_t id, Vec2 position, bool down);
void BeginFrame();
}  // namespace Input
