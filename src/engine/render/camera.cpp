/*
 * Keeps the enabled cameras in a list and derives the world's transform to the screen from the
 * last one. Disabling that one hands the view back to the camera enabled before it.
 */
#include "engine/render/camera.h"

#include "engine/assets/reflect.h"
#include "engine/base/process_state.h"
#include "engine/render/screen.h"

REGISTER(Camera) { FIELDS(orthographicSize, minHalfWidth, background); }

namespace {
std::vector<Ref<Camera>> cameras;
[[maybe_unused]] const bool kKept = ProcessState::Keep(cameras);

Affine ToScreen(const Placement& placement) {
  return placement.onScreen ? placement.toWorld : Camera::WorldToScreen() * placement.toWorld;
}
}  // namespace

Ref<Camera> Camera::Main() { return cameras.empty() ? nullptr : cameras.back(); }

Affine Camera::WorldToScreen() {
  const Vec2 half = Screen::Size() / 2;
  const Ref<Camera> camera = Main();
  if (!camera) return Affine::From(half, 0, Vec2{1, 1} * Screen::kUnitsPerWorldUnit);
  // With a half screen of 360 by 640, size 7.2 and minHalfWidth 5, the sides need a half height of
  // 8.9, so the scale is 72 rather than 89.
  const float scale = half.y / std::max(camera->orthographicSize, camera->minHalfWidth * half.y / half.x);
  return Affine::From(half - camera->Position() * scale, 0, {scale, scale});
}

Vec2 Camera::ScreenPosition(const SceneObject& object) { return ToScreen(object.Place()).origin; }

Rect Camera::ScreenRect(const SceneObject& object) {
  const Placement placement = object.Place();
  return ToScreen(placement).Bounds(placement.rect);
}

void Camera::OnEnable() { cameras.push_back(this); }
void Camera::OnDisable() { RemoveFirst(cameras, this); }
