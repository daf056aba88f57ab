#pragma once

#include <stdexcept>
#include <string>

#include "battle/towers/character.h"
#include "engine/base/containers.h"

class Enemy;
class Tower;
struct StatusEffect;
struct Targeting;

enum class ProjectileTrajectory { StraightLine = 0, Parabola = 1, Snap = 2, Homing = 3, DirectHit = 4 };

// What every projectile has, whatever it flies at. Subclasses of ProjectileBase register with this as
// their base.
class ProjectileBody : public Component {
 public:
  // Names the template's pool.
  int ID = 0;
  float speed = 0;
  ProjectileTrajectory projectileTrajectory = ProjectileTrajectory::StraightLine;
  float snapTime = 0;
  // How far a parabola bulges sideways.
  float arcHeight = 0;
  float rotationSpeed = 0;
  // The share of the turn to its target that a homing shot makes in a frame, by seconds in flight.
  OrderedMap<float, float> rotationSpeedOverLifetime;
  std::string VFX_Name = "Zombie_Hit";
  std::string SFX_Name;
  ProjectileEffectOnHit effectOnHit = ProjectileEffectOnHit::None;

  Ref<Tower> source;
  int damage = 0;
  float timeAlive = 0;
  float targetDistance = 0;
  Vec2 StartPosition;
  Vec2 TargetPosition;
  std::string statusEffectID;
  const StatusEffect* statusEffect = nullptr;
  bool applyStatusEffectOnHit = false;
  Callback<> OnHit;

  void OnEnable() override { StartPosition = Position(); }
  void OnDisable() override;

  // Nothing happens without an effect.
  void SetStatusEffect(const StatusEffect* se, std::string id);
  // One frame of flight.
  void FlyStraight(Vec2 to);
  void FlyParabola(Vec2 from, Vec2 to);
};

// A projectile that flies at a T. Each kind can be armed in some of these four ways.
template <class T>
class ProjectileBase : public ProjectileBody {
 public:
  Ref<T> target;

  virtual void SetDamage(Ref<Tower>, const Targeting*, Ref<T>, int /*dmg*/, float /*armorPenetration*/) { Refuse(); }
  virtual void SetDamage(Ref<Tower>, const Targeting*, Vec2, int /*dmg*/, float /*armorPenetration*/) { Refuse(); }
  virtual void SetDamage(Ref<Tower>, Ref<Tower>, int /*dmg*/, float /*armorPenetration*/) { Refuse(); }
  virtual void SetDamage(Ref<Tower>, Ref<Character>, int /*dmg*/, float /*armorPenetration*/) {}

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error("this kind of projectile cannot be armed that way"); }
};
