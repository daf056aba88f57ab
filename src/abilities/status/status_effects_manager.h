#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/status/status_effect.h"
#include "engine/base/callback.h"

class SceneObject;
class Tower;
class VFX;

// One status effect running on a dragon, zombie, boss or side.
class Effect {
 public:
  using Completion = std::function<void(Effect&)>;

  Effect(std::string id, const StatusEffect& statusEffect, float amount);
  Effect(const Effect&) = delete;
  ~Effect();

  std::string id;
  // The dragon whose passive ability added it, if one did.
  Ref<Tower> tower;
  StatusEffect statusEffect;
  Ref<VFX> vfx;
  float amount = 0;
  // Seconds left.
  float duration = 0;
  float tickTime = 1;
  bool isPermanent = false;
  Completion onComplete;
  Action onTick;

  void Update(float deltaTime);
  void Tick();
  float ModifyStat(float stat, StatusEffectType type) const;
  // Takes it out of play without a callback: its look is hidden and it advances no more.
  void Discard();
  bool operator==(const Effect& other) const { return statusEffect.type == other.statusEffect.type; }

 private:
  bool discarded = false;
};

// The effects running on one owner, each under its own id. Base stats never change: whoever uses a
// stat passes it through ModifyStat at that moment.
class StatusEffectsManager {
 public:
  // Every effect calls `onTick` once a second, and `onComplete` when its time has run out.
  explicit StatusEffectsManager(Action onTick = {}, Effect::Completion onComplete = {});
  StatusEffectsManager(const StatusEffectsManager&) = delete;

  // Both refuse an id that is running already, so an effect is never refreshed. This one goes under
  // the id of the source's passive ability, and shows its look at the source.
  bool AddStatusEffect(Ref<Tower> source, const StatusEffect& definition, float amount, const std::string& vfxName = {},
                       Effect::Completion onComplete = {});
  bool AddStatusEffect(const std::string& id, const StatusEffect& definition, float amount,
                       const std::string& vfxName = {}, Ref<SceneObject> position = nullptr,
                       Effect::Completion onComplete = {});
  void ChangeAmount(const std::string& id, float amount);
  void UpdateEffects(float deltaTime);
  // These three run no callback.
  void RemoveStatus(const std::string& id);
  void RemoveStatus(StatusEffectType type);
  void ClearEffects();

  bool Contains(const std::string& id) const { return Find(id) != nullptr; }
  bool Contains(StatusEffectType type) const { return Find(type) != nullptr; }
  // Null when there is none. Of several of a kind, the one that ModifyStat meets first.
  Effect* Find(const std::string& id) const;
  Effect* Find(StatusEffectType type) const;
  float ModifyStat(float stat, StatusEffectType type) const;

 private:
  Action onTick;
  Effect::Completion onComplete;
  std::vector<size_t> vacatedSlots;
  // The place in `keys` of the effect that UpdateEffects advances next.
  int nextKey = 0;
  // What every frame reads comes last, beside the owner's own fields that follow it in a character.
  // A new effect takes the slot vacated last. Stats fold in slot order, which matters when one kind
  // has both percentages and added amounts.
  std::vector<std::shared_ptr<Effect>> effectsList;
  // The ids, oldest first: the order in which effects advance.
  std::vector<std::string> keys;

  int SlotOf(const std::string& id) const;
};
