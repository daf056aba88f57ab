// How a tower picks its targets, and how fast and how hard it shoots.

#include "abilities/active/active_ability.h"
#include "abilities/passive/ability.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/sound/sound_events.h"
#include "core/util/helper.h"
#include "engine/engine.h"

namespace {
constexpr int kPoolGrowth = 5;
constexpr float kLowestPitch = 0.85f;
constexpr float kHighestPitch = 1.15f;

int Modified(const StatusEffectsManager& store, int stat, StatusEffectType type) {
  return ToInt(store.ModifyStat(static_cast<float>(stat), type));
}

void PlayShotSound(const Unit& dragon) {
  Sounds::PlayCached(dragon.shootSFX, Random::Cosmetic().Range(kLowestPitch, kHighestPitch));
}
}  // namespace

void Tower::UpdateAttack() {
  if (!currentTarget || currentTarget->IsDead) SetCurrentTarget(FindTarget());
  // The new choice is tested as well: a zombie that is dead or belongs to another side's spawner
  // is dropped.
  if (currentTarget && (currentTarget->IsDead || currentTarget->enemySpawner != playerManager->enemySpawner))
    currentTarget = nullptr;
  // A tower that shoots at the path also waits here until it has a target, though it does not aim
  // at that zombie.
  if (!currentTarget) return;

  const float interval = currentStats.fireRate = AttackInterval();
  if (cooldownTimer >= 0) cooldownTimer -= Time::Delta();
  const TargetingType kind = targeting->targetingType;
  if (interval <= 0 || cooldownTimer > 0 || kind == TargetingType::None) return;
  if (kind != TargetingType::Path)
    Helper::LookAtAngle(towerRotationPoint, currentTarget->Position(), Projectile::kNose);
  if (Time::Now() - lastShotTime < interval) return;

  if (kind == TargetingType::Path) {
    ShootOnPath();
  } else if (!useAnimationTrigger) {
    Shoot();
  } else if (attackAnim) {
    PlayAnimation("Attack");
    // Shoot comes later, when the animation calls it. Without this time stamp the trigger would be
    // set again at each update until then.
    lastShotTime = Time::Now();
  }
  // An animation of 1 second with an interval of 0.5 plays at speed 2, so that it ends by the time
  // the next shot is due.
  if (attackAnim && interval < attackAnimationLength) attackAnim->speed = attackAnimationLength / interval;
}

float Tower::AttackInterval() {
  // A reduction larger than the fire rate still gives a positive interval: 0.5 - 0.3 - 0.3 becomes
  // 0.1. The steps below each work on the result of the one before.
  const float base = std::abs(unitData->stats.fireRate - unitObject->attackInterval.at(mergeLevel) -
                              unitObject->bonusInterval.at(towerLevel));
  float interval = GetAttribute(base, AttributeType::AttackInterval, cardLevel);
  interval = playerManager->StatusEffectsManager().ModifyStat(interval, StatusEffectType::IncreaseAttackSpeed);
  interval = StatusEffectsManager().ModifyStat(interval, StatusEffectType::DecreaseAttackSpeedOfOpponent);
  return StatusEffectsManager().ModifyStat(interval, StatusEffectType::IncreaseAttackSpeed);
}

int Tower::BaseDamage() const {
  // The bonuses are added before the card level is applied, so it grows them too: 20 + 10 + 5 is
  // grown as 35.
  const int attack = unitData->stats.attack + unitObject->mergeDamageBonus.at(mergeLevel) +
                     unitObject->manaUpgradeDamageBonus.at(towerLevel);
  return ToInt(GetAttribute(attack, AttributeType::Damage, cardLevel));
}

int Tower::AimedDamage() {
  const ::StatusEffectsManager& own = StatusEffectsManager();
  int damage = Modified(playerManager->StatusEffectsManager(), BaseDamage(), StatusEffectType::IncreaseDamage);
  damage = Modified(own, damage, StatusEffectType::IncreaseDamage);
  // The gain of one hit is multiplied, not compounded: damage of 100 modified to 110, with 3 hits
  // in a row, becomes 130. The next step does the same with the side's count of this dragon,
  // starting from 130.
  damage += (Modified(own, damage, StatusEffectType::IncreaseDamagePerHit) - damage) * hitsInRow;
  damage += (Modified(own, damage, StatusEffectType::IncreaseDamagePerUnitsNo) - damage) *
            playerManager->unitsCount.GetOr(unitObject, 0);
  damage = WithConnectionBonus(damage);
  // Stored before the boss bonus, which currentStats therefore leaves out.
  currentStats.damage = damage;

  const Ability* passive = unitObject->ability;
  const bool huntsBosses = passive && passive->effects == Effects::IncreaseDamageOnBossAndMiniBoss;
  if (huntsBosses && currentTarget && currentTarget->creepObject->type != CreepType::Normal)
    return Modified(own, damage, StatusEffectType::IncreaseDamageOnBossAndMiniBoss);
  return damage;
}

int Tower::WithConnectionBonus(int damage) const {
  if (GroupSize() < 2) return damage;
  const int linked = ToInt(unitObject->ability->ConnectionBuffModifyStat(damage, ConnectBuffType::Damage));
  // Each tower beyond the first adds the gain once: in a group of 3, with 100 raised to 120, the
  // result is 140. From two towers on, the dragon must have an ability.
  return damage + (GroupSize() - 1) * (linked - damage);
}

Ref<Enemy> Tower::FindTarget() {
  // This relies on the order of the enum: Random and the kinds after it get null while they hold a
  // target. UpdateAttack may call with a dead target still set; for these kinds that clears it,
  // and the next update finds a new one.
  if (targeting->targetingType >= TargetingType::Random && currentTarget) return nullptr;
  return playerManager->enemySpawner->GetEnemy(targeting->targetingType, Position());
}

void Tower::SetCurrentTarget(Ref<Enemy> target) {
  currentTarget = target;
  amountOfShots = targeting->amountOfShots;
}

Ref<Projectile> Tower::LoadProjectile() {
  const Ref<Projectile> shot =
      playerManager->projectileManager->projectilesPool.at(projectileTemplate->ID).GetObject(kPoolGrowth);
  shot->SetPosition(shootingPoint->Position());
  playerManager->projectileManager->AddProjectile(shot);
  lastShotTime = Time::Now();
  return shot;
}

void Tower::Shoot() {
  if (!useAnimationTrigger) PlayAnimation("Attack");
  PlayShotSound(*unitObject);
  if (GroupSize() > 1) {
    ShowVFX();
  } else if (unitObject->ability && unitObject->ability->connectBuff) {
    HideVFX();
  }

  const int damage = AimedDamage();
  const float penetration =
      StatusEffectsManager().ModifyStat(unitObject->armorPenetration, StatusEffectType::IncreaseArmorPenetration);
  const Ref<Projectile> shot = LoadProjectile();
  // An animation calls Shoot in its own time, when the target may already be gone.
  if (currentTarget) Helper::LookAtAngle(shot->object, currentTarget->Position(), Projectile::kNose);
  shot->SetDamage(this, targeting, currentTarget, damage, penetration);

  if (!Retarget()) return;
  // Counts how long the choice stays the same: if one new zombie is chosen again after each of
  // three shots, this reads 0, 1 and 2. The damage above used the count from before this shot.
  hitsInRow = currentTarget && currentTarget == lastTarget ? hitsInRow + 1 : 0;
  lastTarget = currentTarget;
  ChargeActiveAbility(TriggeringCriteria::NumberOfShots, 0);
}

// False for a focus-fire tower that never lets go: its shots count toward nothing.
bool Tower::Retarget() {
  const TargetingType kind = targeting->targetingType;
  // GetEnemy is called directly because FindTarget gives these kinds null while they hold a
  // target.
  const auto chooseAgain = [&] { SetCurrentTarget(playerManager->enemySpawner->GetEnemy(kind, Position())); };
  switch (kind) {
    case TargetingType::Random: chooseAgain(); return true;
    case TargetingType::RandomFocusFire:
    case TargetingType::MostHealth:
    case TargetingType::LeastHealth:
      if (targeting->amountOfShots == 0) return false;
      if (amountOfShots-- <= 0) chooseAgain();
      return true;
    default: SetCurrentTarget(FindTarget()); return true;
  }
}

// Of the bonuses, only the tower's own and its group's reach a shot at the path.
void Tower::ShootOnPath() {
  PlayAnimation("Attack");
  PlayShotSound(*unitObject);
  const Vec2 point = PathTarget();
  const int base = BaseDamage();
  const int perHit = Modified(StatusEffectsManager(), base, StatusEffectType::IncreaseDamagePerHit) - base;
  // The gain per hit is left out here and added at the end, so the group bonus does not multiply
  // it.
  const int damage = WithConnectionBonus(Modified(StatusEffectsManager(), base, StatusEffectType::IncreaseDamage));

  const Ref<Projectile> shot = LoadProjectile();
  Helper::LookAtAngle(shot->object, point, Projectile::kNose);
  Helper::LookAtAngle(towerRotationPoint, point, Projectile::kNose);
  shot->SetDamage(this, targeting, point, damage + perHit * hitsInRow, unitObject->armorPenetration);
}

Vec2 Tower::PathTarget() const {
  const std::vector<Ref<SceneObject>>& path = playerManager->enemySpawner->enemyPath;
  // A leg runs from one point to the next, so 5 points make legs 0 to 3, and the path needs at
  // least two points.
  const int leg = Random::Range(0, Count(path) - 1);
  const Vec2 from = path.at(leg)->Position();
  const Vec2 to = path.at(leg + 1)->Position();
  Vec2 point;
  // A leg is expected to run along x or y: from (0, 2) to (4, 2), a fraction of 0.25 gives (1, 2).
  // On a slanted leg neither branch applies, and the point keeps its default and is logged.
  if (Approximately(from.x, to.x)) {
    point = {from.x, Lerp(from.y, to.y, Random::Fraction())};
  } else if (Approximately(from.y, to.y)) {
    point = {Lerp(from.x, to.x, Random::Fraction()), from.y};
  }
  if (point == Vec2{}) Log::Error("index {} || {}, {} | {}, {}", leg, from.x, from.y, to.x, to.y);
  return point;
}
