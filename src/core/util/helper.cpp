/*
 * Computes aiming angles, steps along an arc and the pointer's world position. Only the main
 * camera is kept between calls, and it is looked up again whenever the held reference is empty.
 */
#include "core/util/helper.h"

#include "engine/engine.h"

Ref<Camera> Helper::MainCam() {
  static Ref<Camera> mainCam;
  if (!mainCam) mainCam = Camera::Main();
  return mainCam;
}

float Helper::GetRotationAngle(Vec2 source, Vec2 target, float offset) { return offset + (target - source).Angle(); }

void Helper::LookAtAngle(Ref<SceneObject> source, Vec2 target, float offset) {
  source->SetWorldRotation(GetRotationAngle(source->Position(), target, offset));
}

void Helper::LookAtAngle(Ref<SceneObject> source, Ref<SceneObject> target, float offset) {
  LookAtAngle(source, target->Position(), offset);
}

Vec2 Helper::ParabolaMovement(Vec2 startPosition, Vec2 currentPosition, Vec2 endPosition, float arcHeight,
                              float speed) {
  constexpr float kLevel = 1e-4f;
  const float step = speed * Time::Delta();
  const float rise = endPosition.y - startPosition.y;
  // The arc below divides by the square of `rise`, so ends at nearly the same height take a
  // straight step instead.
  if (std::abs(rise) < kLevel) return MoveTowards(currentPosition, endPosition, step);

  const float y = MoveTowards(currentPosition.y, endPosition.y, step);
  const float straightX = Lerp(startPosition.x, endPosition.x, (y - startPosition.y) / rise);
  // Zero at both ends and `arcHeight` halfway: from y 0 to 4 with height 2, y 2 gives 2 * 2 * -2 /
  // -4 = 2.
  const float arc = arcHeight * (y - startPosition.y) * (y - endPosition.y) / (-0.25f * rise * rise);
  return {straightX + arc, y};
}

Vec2 Helper::MousePosition() { return Camera::ScreenToWorld(Input::PointerPosition()); }
