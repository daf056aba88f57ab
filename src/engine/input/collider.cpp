#include "engine/input/collider.h"

#include "engine/assets/reflect.h"
#include "engine/base/process_state.h"

REGISTER(Collider) { FIELDS(size, radius, offset, priority); }

namespace {
std::vector<Ref<Collider>> colliders;
[[maybe_unused]] const bool kKept = ProcessState::Keep(colliders);
}  // namespace

bool Collider::Contains(Vec2 worldPoint) const {
  const Affine toWorld = object->Place().toWorld;
  if (toWorld.Scale().x * toWorld.Scale().y == 0) return false;
  const Vec2 local = toWorld.Inverse() * worldPoint;
  return radius > 0 ? Distance(local, offset) <= radius : Rect::Around(offset, size).Contains(local);
}

std::vector<Ref<Collider>> Collider::AllAt(Vec2 worldPoint) {
  std::vector<Ref<Collider>> hits = colliders;
  std::erase_if(hits, [&](const Ref<Collider>& collider) { return !collider->Contains(worldPoint); });
  std::ranges::stable_sort(hits, {}, [&](const Ref<Collider>& collider) {
    return std::pair(-collider->priority, Distance(collider->object->ToWorld(collider->offset), worldPoint));
  });
  return hits;
}

void Collider::OnEnable() { colliders.push_back(this); }
void Collider::OnDisable() { RemoveFirst(colliders, this); }
