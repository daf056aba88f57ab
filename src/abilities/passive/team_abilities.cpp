/*
 * Heals or buffs neighbours or the whole side, adds a twin, raises a merge level or sets off
 * further abilities, each from its own Trigger. Healing and buffing take their strength from the
 * triggering dragon, through Scaled, and `effects` picks between them where a class can do both.
 * Buffs go through each receiver's StatusEffectsManager, which turns down an id that is already
 * running.
 */
#include "abilities/passive/team_abilities.h"

#include "abilities/fx/fx_manager.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "collection/units_inventory.h"
#include "engine/engine.h"

REGISTER(NeightbourBuff, Ability) { FIELDS(statusEffect, numberOfCreeps, neightbourDistance); }
REGISTER(ApplyEffectOnAll, Ability) { FIELDS(statusEffect); }
REGISTER(ApplyOnAllUnits, Ability) {}
REGISTER(Copy, Ability) {}
REGISTER(IncreaseMergeLevel, Ability) {}
REGISTER(MultipleAbilitiesTrigger, Ability) { FIELDS(abilities); }

void NeightbourBuff::Trigger(Ref<Tower> tower) {
  // The pods are looked up only while the tower's list is empty; a filled list is used as it
  // stands.
  if (tower->neighbourPods.empty()) tower->GetNeightbour(neightbourDistance, false);
  // With numberOfCreeps at 3, the heal runs at 3, 6 and 9 kills and stops here at 4; 0 turns the
  // count off and keeps the remainder from dividing by zero.
  if (effects == Effects::Heal && numberOfCreeps != 0 && tower->creepsKilled % numberOfCreeps != 0) return;
  for (const Ref<TowerPod>& pod : tower->neighbourPods) {
    if (!pod->occupied) continue;
    if (effects == Effects::Heal) {
      Heal(*pod->tower, ToInt(Scaled(effectParam, *tower)));
    } else if (effects == Effects::AddBuff) {
      // The source is this dragon, so the buff runs under its passive's id and a neighbour already
      // holding that id is left as it is.
      pod->tower->StatusEffectsManager().AddStatusEffect(tower, statusEffect, Scaled(statusEffect.amount, *tower));
    }
  }
  PlaySFX();
}

float NeightbourBuff::GetAbilityValue(int mergeLevel, int manaLevel) const {
  return EffectParamCalc(effects == Effects::Heal ? effectParam : statusEffect.amount, mergeLevel, manaLevel);
}

void ApplyEffectOnAll::Trigger(Ref<Tower> tower) {
  // Any other value of `effects` would fall into the buff branch below.
  if (effects != Effects::None && effects != Effects::Heal) return;
  for (const Ref<Tower>& dragon : tower->playerManager->Towers()) {
    if (effects == Effects::Heal) {
      Heal(*dragon, ToInt(Scaled(effectParam, *tower)));
    } else {
      dragon->StatusEffectsManager().AddStatusEffect(dragon, statusEffect, Scaled(statusEffect.amount, *tower));
    }
    FxManager::Show(VFXname, dragon->currentPod->object);
  }
}

void ApplyOnAllUnits::Trigger(Ref<Tower> tower) {
  if (effects != Effects::Heal) return;
  for (const Ref<Tower>& dragon : tower->playerManager->Towers()) Heal(*dragon, ToInt(Scaled(effectParam, *tower)));
}

float ApplyOnAllUnits::GetAbilityValue(int mergeLevel, int manaLevel) const {
  return EffectParamCalc(effectParam, mergeLevel, manaLevel);
}

void Copy::Trigger(Ref<Tower> tower) {
  PlayerManager& side = *tower->playerManager;
  // The place in the whole collection, not in the side's deck, which may lack this dragon.
  const int type = IndexOf(BaseMatchManager::Instance->unitsInventory->items, tower->unitData);
  // The twin of a dragon that only the other side's deck holds needs that side's card too.
  const bool borrowed = !Contains(side.playerUnits, tower->unitData);
  side.AddTower(type, {}, true, borrowed, PlayerManager::kAnyPod);
}

void IncreaseMergeLevel::Trigger(Ref<Tower> tower) {
  if (tower->mergeLevel < tower->MaxMergeLevel()) tower->SetMergeLevel(tower->mergeLevel + 1);
}

void MultipleAbilitiesTrigger::Trigger(Ref<Tower> tower) {
  for (Ability* ability : abilities) ability->CheckAbility(tower, SpecialEffectTrigger::OnAbilityTriggered);
}
