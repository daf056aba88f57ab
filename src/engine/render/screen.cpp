/*
 * Fits a picture of fixed width and limited height into the window; SetWindowSize settles the
 * height that Size and ToPixels then use.
 */
#include "engine/render/screen.h"

#include "engine/base/process_state.h"

namespace {
Vec2 windowSize{540, 960};
float height = Screen::kMinHeight;
[[maybe_unused]] const bool kKept = ProcessState::Keep(windowSize, height);
}  // namespace

Vec2 Screen::Size() { return {kWidth, height}; }
Vec2 Screen::WindowSize() { return windowSize; }

void Screen::SetWindowSize(Vec2 pixels) {
  windowSize = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
  height = Clamp(kWidth * windowSize.y / windowSize.x, kMinHeight, kMaxHeight);
}

Affine Screen::ToPixels() {
  const float scale = std::min(windowSize.x / kWidth, windowSize.y / height);
  const Vec2 margin = (windowSize - Size() * scale) / 2;
  // Pixels count downwards, so the y axis is negated and the origin put at the window's bottom,
  // above the lower bar.
  return {{scale, 0}, {0, -scale}, {std::floor(margin.x), windowSize.y - std::floor(margin.y)}};
}
