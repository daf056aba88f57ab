/*
 * Carries a tower from the moment it joins a side until it is destroyed: its health, merge level,
 * pod, neighbours and bars. Init comes first and relies on the dragon's type, levels and unit data
 * being set. After that, OnUpdate runs poison, status effects, abilities and the attack in that
 * order, and stops as soon as currentPod is null. TowerPod sets and clears that pointer. Bars are
 * borrowed from pools of the match and have to be handed back.
 */
#include "battle/towers/tower.h"

#include "abilities/active/active_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/fx/vfx.h"
#include "abilities/passive/ability.h"
#include "abilities/passive/team_abilities.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/match/current_match.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/tween_manager.h"
#include "battle/towers/tower_bars.h"
#include "battle/towers/tower_pod.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(Tower, Character) {
  FIELDS(unitObject, useAnimationTrigger, innerShape, borderShape, sortingGroup, towerRotationPoint, ovalUnit,
         shootingPoint, mergeAnim, manaIcon, attackAnim, activeAbilityAnim, animLevelUp, mergeStars, ice,
         neighbourDistance, neighboutIncludeSelf);
  METHODS(Shoot);
}

namespace {
constexpr float kStarSpacing = 0.19f;
}  // namespace

void Tower::Init(Ref<PlayerManager> side) {
  playerManager = side;
  isPlayer = side->isPlayer;
  unitElement = unitData->element;
  poisonTime = 0;
  isPoisoned = false;
  cardLevel = side->cardLevels.GetOr(unitObject, cardLevel);
  defaultSortingGroup = sortingGroup->order;
  attributes = &unitData->GetAttributes();
  health = maxHealth = ToInt(GetAttribute(unitData->stats.health, AttributeType::DragonHealth, cardLevel));
  canChargeActiveAbility = true;
  targeting = &unitObject->targeting;
  shootingPointParent = shootingPoint->Parent();
  // A captured dragon fights at its owner's card level, though its health is settled already.
  if (const Ref<PlayerManager> other = side->OtherSide(); isOpponentUnit && other)
    cardLevel = other->cardLevels.GetOr(unitObject, cardLevel);

  projectileTemplate = unitObject->projectile;
  side->projectileManager->AddProjectilePool(projectileTemplate);
  oldTowerPosition = Position();
  if (unitObject->ability) abilityTimer = AbilityPeriod();

  innerShape->color = unitData->backgroundColor;
  borderShape->color = unitData->darkColor;
  ShowMergeStars();
  // A merge level set before Init could not fire its trigger. It is fired once here, now that the
  // side, card level and attributes are in place.
  if (std::exchange(mergeTriggerDue, false)) TriggerAbility(SpecialEffectTrigger::MergeLevelChanged);
}

void Tower::OnStart() {
  // UpdateAttack speeds the animation up when the attack interval is shorter than this. The first
  // state is the one measured, so the animator needs at least one.
  if (attackAnim) attackAnimationLength = attackAnim->states.begin()->second.length;
}

// A tower without a pod has died or been merged away, and only waits for the end of the frame.
void Tower::OnUpdate() {
  // Poison and status effects can both kill the tower, and death sets currentPod to null through
  // TowerPod::ClearPod. That is why the pointer is tested again after each of these steps.
  if (currentPod) TickPoison();
  if (currentPod) StatusEffectsManager().UpdateEffects(Time::Delta());
  if (!currentPod) return;
  if (isStunned) return UpdateStun();

  TriggerAbility(SpecialEffectTrigger::Alawys);
  TimelyAbilityTrigger();
  // ChargeActiveAbility reads an amount of 0 as a full chargeAmount, so a frame in which no time
  // has passed must not reach it, or a paused game would charge the ability.
  if (const ActiveAbility* active = unitObject->activeAbility; active && Time::Delta() > 0)
    ChargeActiveAbility(TriggeringCriteria::Time, Time::Delta() * active->chargeAmount);
  UpdateBossWave();
  if (currentPod) UpdateAttack();
}

void Tower::OnDestroy() {
  SetIsStunned(false);
  if (const Ref<BaseMatchManager> match = BaseMatchManager::Instance; match && match->towersBarsManager) {
    if (healthBar) match->towersBarsManager->FreeBar(match->towersBarsManager->healthPool, healthBar);
    FreeAbilityBar();
  }
  StatusEffectsManager().ClearEffects();
  Dismiss(cooldownVFX);
  RemoveNeighbourBuffs();
  // During a drag the point has no parent, so it is destroyed separately from the tower.
  Destroy(shootingPoint);
}

void Tower::RemoveNeighbourBuffs() {
  if (!dynamic_cast<NeightbourBuff*>(unitObject->ability)) return;
  // The list holds pods, not towers, so the buff is taken from whoever stands there now.
  for (const Ref<TowerPod>& pod : neighbourPods) {
    if (pod && pod->tower) pod->tower->StatusEffectsManager().RemoveStatus(unitObject->ability->id);
  }
}

float Tower::GetAttribute(float stat, AttributeType type, int level) const {
  const UpgradeAttribute* row = attributes ? attributes->Find(type) : nullptr;
  return row ? row->GetAttrValue(stat, level) : stat;
}

// The list has an entry for level 0 as well, so 7 entries make 6 the highest level.
int Tower::MaxMergeLevel() const { return Count(unitObject->mergeDamageBonus) - 1; }

void Tower::SetMergeLevel(int level) {
  const int before = std::exchange(mergeLevel, Clamp(level, 0, MaxMergeLevel()));
  // The result of a merge gets its level before it has a side or a card for its ability to work with.
  if (playerManager) {
    TriggerAbility(SpecialEffectTrigger::MergeLevelChanged);
  } else {
    mergeTriggerDue = true;
  }
  // A tower that stays at level 0 skips the merge animation, but a drop from 2 to 0 is still
  // redrawn.
  if (mergeLevel != 0 || before != 0) UpdateMergeLevel();
}

void Tower::UpdateMergeLevel() {
  const MatchConfig& config = *Match().config;
  mergeAnim->Restart();
  innerShape->sprite = config.innerLevelSprites.at(mergeLevel);
  borderShape->sprite = config.borderLevelSprites.at(mergeLevel);
  ShowMergeStars();
}

void Tower::ShowMergeStars() {
  for (int i = 0; i < Count(mergeStars); ++i) {
    mergeStars[i]->SetActive(i <= mergeLevel);
    // Keeps the row centred: at level 2 three stars show, at -0.19, 0 and 0.19.
    mergeStars[i]->anchoredPosition.x = (i - mergeLevel / 2.f) * kStarSpacing;
  }
}

void Tower::SetIsOpponentUnit(bool value) {
  isOpponentUnit = value;
  if (value) manaIcon->SetActive(true);
}

void Tower::ReceiveDamage(int damage, ProjectileEffectOnHit effectOnHit, bool) {
  // A tower that has left its pod takes no more damage, which keeps it from dying twice in one
  // frame.
  if (damage <= 0 || !currentPod) return;
  health -= damage;
  ShowDamageNumber(damage);
  if (effectOnHit == ProjectileEffectOnHit::Ice && ice && !ice->isInUse)
    ice->ShowFX(nullptr, {}, /*blockScreen=*/false, {}, /*hideAuto=*/true);
  if (!healthBar) healthBar = Match().towersBarsManager->GetHealthBar(currentPod->object);
  if (health < maxHealth) healthBar->SetValue(health, maxHealth);
  // Listeners hear of the hit while the tower is still on its pod, before Die takes it off.
  OnReceiveDamage(this);

  if (health <= 0) return Die();
  Sounds::PlayCached("DragonHit");
}

void Tower::ShowDamageNumber(int damage) {
  const Ref<BaseMatchManager> match = BaseMatchManager::Instance;
  const Ref<TweenManager> number = match->damageTowerTextPool.GetObject(1);
  number->damageText->SetNumber(damage);
  // The callback holds the match and the number but not the tower, so the number returns to its
  // pool even if this hit kills the tower.
  number->FloatFrom(Position() + kOverhead, [match, number] { match->ReleaseTowerDamageText(number); });
}

void Tower::Die() {
  Sounds::PlayCached("DragonKill");
  if (const Ref<PlayerManager> other = playerManager->OtherSide()) ++other->killedUnits;
  FxManager::Show("FX_Dragon_Die", object);
  if (currentPod) currentPod->RemoveTower();
}

void Tower::SetCurrentPod(Ref<TowerPod> pod) {
  // IsOnAttackPod reads currentPod, so the new pod has to be stored first.
  currentPod = pod;
  if (!IsOnAttackPod()) {
    FreeAbilityBar();
  } else if (Match().config->useAttackSystem && !abilityBar) {
    // A borrowed bar starts empty, so charge gathered earlier is written into it at once.
    abilityBar = Match().towersBarsManager->GetAbilityBar(pod->object);
    abilityBar->SetValue(activeAbilityCharge, ActiveAbilityTriggerValue());
  }
  if (pod) lastPosition = pod->Position();
  // A full charge is lost on a pod that is not an attack pod, while a partial one is kept. A null
  // pod touches neither.
  if (pod && !pod->IsAttackPod() && activeAbilityCharged) {
    SetActiveAbilityCharged(false);
    SetActiveAbilityCharge(0);
  }
  OnPodChanged(this);
}

void Tower::FreeAbilityBar() {
  const Ref<TowersBarsManager> bars = Match().towersBarsManager;
  if (abilityBar) bars->FreeBar(bars->activeAbilityPool, std::exchange(abilityBar, nullptr));
}

void Tower::ChangeTowerPos() {
  // Being moved cures a poisoned tower.
  SetPoisonTime(0);
  oldTowerPosition = Position();
  if (healthBar) healthBar->SetPos(currentPod->object);
  if (abilityBar) abilityBar->SetPos(currentPod->object);
  GetNeightbour(neighbourDistance, neighboutIncludeSelf);
}

void Tower::GetNeightbour(float distance, bool includeSelf) {
  neighbourPods.clear();
  if (!currentPod) return;
  const Vec2 center = currentPod->Position();
  for (const Ref<TowerPod>& pod : playerManager->towerPods) {
    // The limit itself is excluded: with a distance of 1.2, a pod exactly 1.2 away is no
    // neighbour.
    if (Distance(pod->Position(), center) < distance && (includeSelf || pod != currentPod))
      neighbourPods.push_back(pod);
  }
}

bool Tower::IsOnAttackPod() const {
  return unitObject->useActiveAbility && unitObject->activeAbilityType == ActiveAbilityType::Attack && currentPod &&
         currentPod->IsAttackPod();
}

void Tower::OnDragStarted() { shootingPoint->SetParent(nullptr); }

void Tower::OnDragEnded() {
  shootingPoint->SetParent(shootingPointParent);
  shootingPoint->SetLocalPosition({});
  shootingPoint->rotation = 0;
}

void Tower::ShowVFX() {
  // Shoot calls this for each shot of a linked tower, so an effect that is still showing is left
  // to run.
  if (StaticAbilityVFX && !StaticAbilityVFX->isInUse) StaticAbilityVFX->ShowFX(object);
}

void Tower::StartPuff() { FxManager::Show("FX_Smoke", object); }

void Tower::PlayAnimation(const std::string& trigger) {
  if (attackAnim) attackAnim->SetTrigger(trigger);
}

void Tower::ToggleBar(Ref<TowerBar> bar, bool shown) {
  if (bar) bar->object->SetActive(shown);
}
