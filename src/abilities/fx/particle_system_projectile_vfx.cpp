#include "abilities/fx/particle_system_projectile_vfx.h"

#include "engine/engine.h"

REGISTER(ParticleSystemProjectileVFX) { FIELDS(particleSystems, sizeOffset); }

// A particle is drawn around its centre, so each system stands halfway along its beam.
void ParticleSystemProjectileVFX::StretchTo(Vec2 target, bool useRotation) {
  const Vec2 origin = Position();
  const float length = sizeOffset + Distance(origin, target) / object->scale.x;
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (useRotation) {
      system->object->SetWorldRotation((origin - target).Angle());
      system->SetPosition((origin + target) / 2);
    } else {
      system->object->SetLocalPosition({length / 2, 0});
    }
    system->object->scale.x = length / system->size.x;
  }
}
