#pragma once

#include <array>

#include "abilities/status/status_effects_manager.h"
#include "engine/scene/scene_object.h"

class PlayerManager;
class VFX;
enum class UnitElement;

enum class ProjectileEffectOnHit { None = 0, Shock = 1, Ice = 2, Plague = 3 };

// Anything that fights: a dragon on a pod, a zombie or a campaign boss.
class Character : public Component {
 public:
  // Where damage numbers and the stars of a stun appear.
  static constexpr Vec2 kOverhead{0, 0.5f};

  int health = 0;
  // The share of a hit that is stopped, less the hit's penetration.
  float armor = 0;
  float armorPenetration = 0;
  // How near a tap must come to pick it as a target; 0 leaves that to the picker.
  float customSelectionRange = 0.3f;
  // The standing glow of its own ability.
  Ref<VFX> StaticAbilityVFX;
  UnitElement unitElement{};
  // For each element, the one that counters it.
  std::array<int, 5> elementalCounterIDs{1, 2, 0, 4, 3};
  Ref<PlayerManager> playerManager;
  Vec2 lastPosition;
  bool isPlayer = false;
  Callback<> OnDie;

  // One store for the character's whole life. It reports to the two operations below.
  ::StatusEffectsManager& StatusEffectsManager() { return statusEffects; }
  virtual void OnStatusEffectTick() {}
  virtual void OnStatusEffectComplete(const Effect&) {}

  virtual void ReceiveDamage(int damage, ProjectileEffectOnHit effectOnHit, bool critical);
  // 1 when this character's element counters the target's, -1 when it is countered, else 0.
  int ElementRelation(UnitElement target) const;
  // Hides an effect that is showing: the standing one unless another is given.
  void HideVFX(Ref<VFX> effect = nullptr);

 private:
  // Kept in the character itself, where a crowd's every frame finds it beside what else it reads.
  ::StatusEffectsManager statusEffects{[this] { OnStatusEffectTick(); },
                                       [this](Effect& effect) { OnStatusEffectComplete(effect); }};
};
