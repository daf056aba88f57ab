/*
 * Start adds a shake to a list on the main camera, making the component the first time. OnUpdate
 * then throws the camera about its resting point until the list runs out.
 */
#include "abilities/fx/screen_shake.h"

#include "engine/engine.h"

void ScreenShake::Start(Ref<Component> source, float duration, float magnitude) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Ref<ScreenShake> shaker = camera->object->GetComponent<ScreenShake>();
  if (!shaker) shaker = camera->object->AddComponent<ScreenShake>();
  // Read only while no shake is running, since a shaking camera stands away from its resting
  // place.
  if (shaker->shakes.empty()) shaker->rest = camera->Position();
  shaker->shakes.push_back({source, duration, magnitude});
}

void ScreenShake::OnUpdate() {
  if (shakes.empty()) return;
  std::erase_if(shakes, [](const Shake& shake) { return shake.timeLeft <= 0 || !shake.source; });
  if (shakes.empty()) return SetPosition(rest);
  for (Shake& shake : shakes) shake.timeLeft -= Time::Delta();
  RandomStream& random = Random::Cosmetic();
  // The newest shake alone sets the strength: with magnitudes 3 and then 1 running, the camera
  // strays by at most 1 on each axis.
  SetPosition(rest + Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} * shakes.back().magnitude);
}
