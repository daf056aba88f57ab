#pragma once

#include "engine/scene/scene_object.h"

class Camera;

// Aiming, arcs and the pointer in the world.
namespace Helper {
Ref<Camera> MainCam();
// Degrees from the x axis, plus `offset`.
float GetRotationAngle(Vec2 source, Vec2 target, float offset);
void LookAtAngle(Ref<SceneObject> source, Vec2 target, float offset);
void LookAtAngle(Ref<SceneObject> source, Ref<SceneObject> target, float offset);
// This frame's point on an arc that travels along y and bulges along x. Between level ends it is a
// straight line.
Vec2 ParabolaMovement(Vec2 startPosition, Vec2 currentPosition, Vec2 endPosition, float arcHeight, float speed);
Vec2 MousePosition();
}  // namespace Helper
