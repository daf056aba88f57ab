/*
 * Abilities that move mana between the sides, undo upgrades or send a zombie across. Amounts start
 * from the ability's level tables or the dragon's attributes, become whole numbers and go through
 * the side's ResourcesManager. Some abilities find the other side from the dragon's own, while
 * others go straight to the match's `opponent`, so check which one a change relies on.
 */
#include "abilities/passive/mana_abilities.h"

#include "abilities/fx/fx_manager.h"
#include "abilities/status/status_effects_manager.h"
#include "abilities/targets.h"
#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/text_manager.h"
#include "battle/towers/tower.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "collection/unit_item_data.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(IncreasePlayerMana, Ability) { FIELDS(showVfxOnZombie); }
REGISTER(DecreaseOpponentMana, Ability) {}
REGISTER(StealOpponentMana, Ability) {}
REGISTER(ReduceManaUpgradeLevel, Ability) {}
REGISTER(ReduceMergeLevel, Ability) {}
REGISTER(IncreaseManaOnKillMonster, Ability) { FIELDS(statusEffect, MonsterToSpwan); }

namespace {
// Made whole twice: once before the card growth, so that growth works on a whole base, and again
// after it.
int GrownMana(const Tower& tower, float mana) {
  return ToInt(tower.GetAttribute(ToInt(mana), AttributeType::AbilityValue, tower.cardLevel));
}

void LoseMana(PlayerManager& side, int mana) { side.resourcesManager->RemoveResources(mana, true); }
}  // namespace

void IncreasePlayerMana::Trigger(Ref<Tower> tower) {
  const int mana = GrownMana(*tower, Scaled(effectParam, *tower));
  tower->playerManager->resourcesManager->AddResources(mana);
  Sounds::Play("SFX_Priestess");
  // Falls back to the dragon itself when the option is off or it has no target, so the number has
  // a place to appear.
  const Ref<Enemy> zombie = showVfxOnZombie ? AbilityTargets::CurrentZombie(*tower) : nullptr;
  FxManager::ShowManaGain(mana, zombie ? zombie->object : tower->object);
}

// A period of 10 with 1 off for the mana level and 2 off for the merge level leaves 7. Unlike
// EffectParamCalc, `at` does not clamp: a level beyond the table throws.
float IncreasePlayerMana::GetAbilityTime(int mergeLevel, int manaLevel) const {
  return triggerTime - ManaLevelTime().at(manaLevel) - MergeLevelTime().at(mergeLevel);
}

float IncreasePlayerMana::GetAbilityValue(int mergeLevel, int manaLevel) const {
  return EffectParamCalc(effectParam, mergeLevel, manaLevel);
}

void DecreaseOpponentMana::Trigger(Ref<Tower> tower) {
  const Ref<PlayerManager> opponent = BaseMatchManager::Instance->opponent;
  if (opponent) LoseMana(*opponent, GrownMana(*tower, Scaled(effectParam, *tower)));
}

// All or nothing: with 30 to take and 29 in stock, no mana moves. What one side loses is exactly
// what the other gains. The target is not looked at.
void StealOpponentMana::Trigger(Ref<Tower> source, Ref<Tower>) {
  const int mana = ToInt(source->GetAttribute(0, AttributeType::ActiveAbilityValue, source->cardLevel));
  const Ref<PlayerManager> victim = source->playerManager->OtherSide();
  if (!victim || victim->resourcesManager->resources < mana) return;
  LoseMana(*victim, mana);
  source->playerManager->resourcesManager->AddResources(mana);
}

void ReduceManaUpgradeLevel::Trigger(Ref<Tower>) {
  const Ref<PlayerManager> opponent = BaseMatchManager::Instance->opponent;
  if (!opponent) return;
  const UnitItemData* dragon = CollectionExtensions::Random(opponent->playerUnits);
  // A reference, so that the decrement below changes the stored level. `at` requires the picked
  // dragon to have an entry already.
  int& level = opponent->towerLevels.at(dragon->unitData);
  // A dragon at level 0 may be picked too, and then no upgrade is lost.
  if (level > 0) --level;
  opponent->textManager->UpdateText();
}

// The target only tells which side is hit. It must be set, since it is read without a test.
void ReduceMergeLevel::Trigger(Ref<Tower>, Ref<Tower> target) {
  for (const Ref<Tower>& dragon : target->playerManager->Towers()) dragon->SetMergeLevel(dragon->mergeLevel - 1);
}

void IncreaseManaOnKillMonster::Trigger(Ref<Tower> tower) {
  if (effects != Effects::SummonZombie) return;
  BaseMatchManager& match = *BaseMatchManager::Instance;
  // The pool for this kind of zombie is made ready before one is spawned from it.
  match.GeneratePool(MonsterToSpwan);
  // The flag is the reverse of the dragon's own side, which sends the zombie to the other one.
  const Ref<Enemy> zombie = match.SpawnEnemy(MonsterToSpwan, !tower->isPlayer);
  if (!zombie) return;
  // Being sent over counts as its one crossing. Another would wipe the bounty unpaid.
  zombie->secondPath = true;
  // The bounty's size is fixed by the dragon's levels at this moment.
  zombie->StatusEffectsManager().AddStatusEffect(tower, statusEffect, Scaled(statusEffect.amount, *tower));
}

// The same sum that Trigger puts on the zombie, so the figure shown matches the bounty as it is
// added.
float IncreaseManaOnKillMonster::GetAbilityValue(int mergeLevel, int manaLevel) const {
  return EffectParamCalc(statusEffect.amount, mergeLevel, manaLevel);
}
