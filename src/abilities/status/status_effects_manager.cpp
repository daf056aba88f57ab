/*
 * Runs timed and permanent effects on one owner and folds their amounts into a stat on request.
 * AddStatusEffect wraps a definition in an Effect and files it twice, in a slot of `effectsList`
 * and by id in `keys`; the two must change together, since UpdateEffects looks up a slot for each
 * key without testing for -1. The owner has to keep calling UpdateEffects, or nothing ticks or
 * runs out. An effect whose time is up is first removed through its own completion callback, and
 * only then are the manager's and the caller's callbacks run.
 */
#include "abilities/status/status_effects_manager.h"

#include "abilities/fx/fx_manager.h"
#include "abilities/passive/ability.h"
#include "battle/towers/tower.h"
#include "collection/unit.h"
#include "engine/engine.h"

REGISTER_ENUM(StatusEffectType, IncreaseAttackSpeed, IncreaseCriticalChance, IncreaseDamagePerHit, IncreaseDamage,
              DecreaseTargetMovementSpeed, DecreaseTargetHealth, DecreaseAttackSpeedOfOpponent,
              DeacreaseCriticalChanceOfOpponent, Poisoned, Exposed, SpawnPoisonCloudOnKill, IncreaseArmorPenetration,
              DecreaseDefense, IncreaseDamagePerUnitsNo, IncreaseDamageOnBossAndMiniBoss, IncreaseManaOnKillMonster,
              LockActiveAbility);
REGISTER(StatusEffect) { FIELDS(type, isPercent, amount, duration, vfx, finalAmount); }

namespace {
constexpr float kTickPeriod = 1;
}

Effect::Effect(std::string id, const StatusEffect& statusEffect, float amount)
    : id(std::move(id)),
      statusEffect(statusEffect),
      amount(amount),
      duration(statusEffect.duration),
      isPermanent(statusEffect.duration == 0) {}

Effect::~Effect() { Discard(); }

void Effect::Update(float deltaTime) {
  // The timer starts at a full second, so a new effect does not tick when it is added.
  if (tickTime > 0) {
    tickTime -= deltaTime;
  } else {
    Tick();
  }
  // The tick may have killed the owner, which clears its effects.
  if (isPermanent || discarded) return;
  if (duration > 0) {
    duration -= deltaTime;
  } else if (onComplete) {
    onComplete(*this);
  }
}

void Effect::Tick() {
  tickTime = kTickPeriod;
  if (onTick) onTick();
}

float Effect::ModifyStat(float stat, StatusEffectType type) const {
  if (statusEffect.type != type) return stat;
  // With an amount of -20, a stat of 50 becomes 40 as a percentage and 30 as a plain amount.
  return statusEffect.isPercent ? stat * (1 + amount / 100) : stat + amount;
}

void Effect::Discard() {
  discarded = true;
  // The exchange empties `vfx`, so a second call, such as the destructor's, does not hide the look
  // again.
  if (const Ref<VFX> look = std::exchange(vfx, nullptr)) look->HideFX();
}

StatusEffectsManager::StatusEffectsManager(Action onTick, Effect::Completion onComplete)
    : onTick(std::move(onTick)), onComplete(std::move(onComplete)) {}

bool StatusEffectsManager::AddStatusEffect(Ref<Tower> source, const StatusEffect& definition, float amount,
                                           const std::string& vfxName, Effect::Completion onComplete) {
  const Ability* ability = source->unitObject->ability;
  if (!ability) return false;
  if (!AddStatusEffect(ability->id, definition, amount, vfxName, source->object, std::move(onComplete))) return false;
  Find(ability->id)->tower = source;
  return true;
}

bool StatusEffectsManager::AddStatusEffect(const std::string& id, const StatusEffect& definition, float amount,
                                           const std::string& vfxName, Ref<SceneObject> position,
                                           Effect::Completion onEffectComplete) {
  if (Contains(id)) return false;
  const auto effect = std::make_shared<Effect>(id, definition, amount);
  if (position) effect->vfx = FxManager::ShowHeld(vfxName, position);
  effect->onTick = onTick;
  // Removing comes first, so that a callback can add the same id again without being refused.
  effect->onComplete = [this, onEffectComplete](Effect& completed) {
    RemoveStatus(completed.id);
    if (onComplete) onComplete(completed);
    if (onEffectComplete) onEffectComplete(completed);
  };

  if (vacatedSlots.empty()) {
    effectsList.push_back(effect);
  } else {
    effectsList[vacatedSlots.back()] = effect;
    vacatedSlots.pop_back();
  }
  keys.push_back(id);
  return true;
}

void StatusEffectsManager::ChangeAmount(const std::string& id, float amount) {
  if (Effect* effect = Find(id)) effect->amount = amount;
}

void StatusEffectsManager::UpdateEffects(float deltaTime) {
  // Most have none, and a crowd's every frame should then not even write.
  if (keys.empty()) return;
  // The place moves on before the update, so RemoveStatus can correct it from inside a callback;
  // effects added meanwhile join the end and are reached in this same pass.
  for (nextKey = 0; nextKey < Count(keys);) {
    // Held here, because its own callbacks may remove it.
    const std::shared_ptr<Effect> effect = effectsList[SlotOf(keys[nextKey++])];
    effect->Update(deltaTime);
  }
}

void StatusEffectsManager::RemoveStatus(const std::string& id) {
  const int slot = SlotOf(id);
  if (slot < 0) return;
  // `id` may be the effect's own string, as it is on completion, so this pointer must keep the
  // effect alive until the end.
  const std::shared_ptr<Effect> effect = std::move(effectsList[slot]);
  vacatedSlots.push_back(slot);
  const int key = IndexOf(keys, id);
  keys.erase(keys.begin() + key);
  // With keys a, b, c and b advancing, nextKey is 2; removing a or b shifts c to place 1, and
  // without this step c would be skipped.
  if (key < nextKey) --nextKey;
  effect->Discard();
}

void StatusEffectsManager::RemoveStatus(StatusEffectType type) {
  if (const Effect* effect = Find(type)) RemoveStatus(effect->id);
}

void StatusEffectsManager::ClearEffects() {
  vacatedSlots.clear();
  keys.clear();
  // With no keys left and the place at 0, an UpdateEffects loop that led here ends.
  nextKey = 0;
  for (const auto& effect : std::exchange(effectsList, {})) {
    if (effect) effect->Discard();
  }
}

int StatusEffectsManager::SlotOf(const std::string& id) const {
  for (int slot = 0; slot < Count(effectsList); ++slot) {
    if (effectsList[slot] && effectsList[slot]->id == id) return slot;
  }
  return -1;
}

Effect* StatusEffectsManager::Find(const std::string& id) const {
  const int slot = SlotOf(id);
  return slot < 0 ? nullptr : effectsList[slot].get();
}

Effect* StatusEffectsManager::Find(StatusEffectType type) const {
  for (const auto& effect : effectsList) {
    if (effect && effect->statusEffect.type == type) return effect.get();
  }
  return nullptr;
}

float StatusEffectsManager::ModifyStat(float stat, StatusEffectType type) const {
  for (const auto& effect : effectsList) {
    // For a stat of 100, +50% in an earlier slot than +10 gives 160; the other way round it gives
    // 165.
    if (effect) stat = effect->ModifyStat(stat, type);
  }
  return stat;
}
