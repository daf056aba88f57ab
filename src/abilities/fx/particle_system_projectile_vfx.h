#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

// A beam of particles, such as lightning, that reaches from a projectile to its target.
class ParticleSystemProjectileVFX : public Component {
 public:
  std::vector<Ref<ParticleSystem>> particleSystems;
  float sizeOffset = 0.01f;

  // Without `useRotation` the beam runs along this object's own x axis, which must face the target.
  template <class Projectile>
  void SetParticles(const Projectile& projectile, bool useRotation) {
    if (projectile.target) StretchTo(projectile.target->Position(), useRotation);
  }

 private:
  void StretchTo(Vec2 target, bool useRotation);
};
