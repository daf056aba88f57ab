#pragma once

#include "engine/base/math.h"

// The game's picture, measured in screen units: always 1080 wide, from 1920 to 2520 high, with the
// origin at the bottom left. A window of another shape gets bars.
namespace Screen {
inline constexpr float kWidth = 1080;
inline constexpr float kMinHeight = 1920;
inline constexpr float kMaxHeight = 2520;
// What a world unit measures on the reference screen, and so the natural size of a sprite in the world.
inline constexpr float kUnitsPerWorldUnit = kMinHeight / 14.4f;

Vec2 Size();

// The window, in pixels from its top left.
Vec2 WindowSize();
void SetWindowSize(Vec2 pixels);
Affine ToPixels();
}  // namespace Screen
