/*
 * Flies one side's shots and settles what they do on landing. Each frame OnUpdate sends every shot
 * to TargetPath or TargetEnemy, which return true while it flies and false once it has gone back
 * to its pool. Land copies the shot into a Hit, frees it, and from that copy deals the direct,
 * splash or chain damage and credits the tower. A projectile's pool must have been added before a
 * shot with that ID is freed.
 */
#include "battle/projectiles/projectile_manager.h"

#include "abilities/active/active_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/fx/vfx.h"
#include "abilities/passive/ability.h"
#include "abilities/passive/trap.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/projectiles/projectile.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "collection/card.h"
#include "collection/unit.h"
#include "core/sound/sound_events.h"
#include "core/util/zarvo_log.h"
#include "engine/engine.h"

REGISTER(ProjectileManager) { FIELDS(playerManager, container); }

namespace {
constexpr int kPreloadedShots = 15;
constexpr float kZombieReach = 0.03f;
constexpr float kPointReach = 0.02f;
constexpr float kChainReach = 2.5f;
constexpr float kTrapsOwnLifetime = -1;
}  // namespace

// A shot that has landed. It keeps what the projectile knew, as that is back in its pool by now.
struct ProjectileManager::Hit {
  Ref<Tower> source;
  Ref<Enemy> target;
  // Where the target stood: killed, it may be on the other side's path a moment later.
  Vec2 position;
  // Refers to the targeting rule itself and not to the shot, so it stays valid once the shot is
  // freed.
  const Targeting& targeting;
  ProjectileEffectOnHit effect = ProjectileEffectOnHit::None;
  // Before armour and critical hits.
  int damage = 0;
  float armorFactor = 1;
  bool critical = false;

  // What a zombie takes that far toward the edge of the splash, or the end of the chain.
  int ShareAt(float distance) const {
    // With falloff 0.5 and size 2, a distance of 1 gives 0.75. Damage 100 then becomes 75, or 37
    // when an armour factor of 0.5 applies. That factor was worked out from the armour of the
    // zombie first hit.
    const float falloff = Lerp(1, targeting.AOE_Falloff, distance / targeting.AOE_Size);
    return FloorToInt(falloff * static_cast<float>(damage) * (targeting.AOE_ArmorPenetration ? armorFactor : 1));
  }

  // Returns the amount so that callers can add up what the whole hit dealt.
  int Strike(Ref<Enemy> zombie, int amount) const {
    zombie->ReceiveDamage(amount, effect, critical);
    source->ChargeActiveAbility(TriggeringCriteria::DamageDealt, static_cast<float>(amount));
    if (source->isPlayer && ZarvoLog::IsDubuggingOn)
      Log::Info("{}: {}{}", source->unitObject->unitName, amount, critical ? " <color=red>[Critical]</color>" : "");
    return amount;
  }
};

void ProjectileManager::AddProjectilePool(const Template<Projectile>& projectile) {
  // One pool for each ID: a later template with the same ID adds nothing.
  if (!projectilesPool.contains(projectile->ID))
    projectilesPool[projectile->ID] = ObjectPool<Projectile>(projectile, kPreloadedShots, container);
}

const std::vector<Ref<Enemy>>& ProjectileManager::Enemies() const { return playerManager->enemySpawner->enemies; }

void ProjectileManager::OnUpdate() {
  for (int i = 0; i < ProjectileCount();) {
    Projectile& shot = *projectiles[i];
    // The index moves on only past a shot that is still flying. When one is freed, the next takes
    // its place at the same index and must not be skipped.
    if (shot.targeting->targetingType == TargetingType::Path ? TargetPath(shot) : TargetEnemy(shot)) ++i;
  }
}

void ProjectileManager::Free(Projectile& shot) {
  RemoveFirst(projectiles, &shot);
  projectilesPool.at(shot.ID).FreeObject(&shot);
}

bool ProjectileManager::TargetPath(Projectile& shot) {
  shot.FlyStraight(shot.targetPos);
  if (Distance(shot.Position(), shot.targetPos) > kPointReach) return true;
  Free(shot);
  // The shot is still read after being freed, which works because OnDisable leaves pathObj,
  // targetPos and damage alone. Clearing them there would break this.
  InstantiateAt(shot.pathObj, shot.targetPos)->Init(playerManager->enemySpawner, shot.damage, kTrapsOwnLifetime);
  return false;
}

bool ProjectileManager::TargetEnemy(Projectile& shot) {
  const bool hasTarget =
      shot.target && !shot.target->IsDead && shot.target->enemySpawner == playerManager->enemySpawner;
  // A shot also vanishes without damage when its tower is gone or no longer has a pod.
  if (!hasTarget || !shot.source || !shot.source->currentPod) {
    Free(shot);
    return false;
  }
  shot.Advance();
  if (Distance(shot.Position(), shot.TargetPosition) > kZombieReach) return true;
  Land(shot);
  return false;
}

void ProjectileManager::Land(Projectile& shot) {
  Hit hit{shot.source, shot.target, shot.TargetPosition, *shot.targeting, shot.effectOnHit, shot.damage};
  Tower& source = *hit.source;
  // Shown first, since an ability may kill the zombie and so send it to the other path.
  FxManager::Show(shot.VFX_Name, hit.target->object);
  // Abilities run before the armour and the critical chance are read, so whatever they change
  // there already counts for this hit.
  source.TriggerAbility(SpecialEffectTrigger::OnHit);
  source.ChargeActiveAbility(TriggeringCriteria::NumberOfHits, 0);

  // Penetration cancels armour but never adds damage. Penetration 0.25 against armour 0.5 gives
  // 0.75, so 50 damage becomes 37 after rounding down, and 74 with a critical multiplier of 2.
  hit.armorFactor = std::min(1.f, shot.armorPenetration - hit.target->armor + 1);
  hit.critical = CriticalCalc(source);
  int damage = FloorToInt(hit.armorFactor * static_cast<float>(hit.damage));
  if (hit.critical)
    damage = FloorToInt(source.cardData->SavedData->baseStats.critMultiplier * static_cast<float>(damage));
  if (!shot.SFX_Name.empty()) Sounds::PlayCached(shot.SFX_Name);
  // Everything needed from the shot has been read by now. Past this point use only hit, since the
  // pool may hand the object out again.
  Free(shot);

  int total = hit.Strike(hit.target, damage);
  if (hit.targeting.AOE == AOEType::Splash) total += Splash(hit);
  if (hit.targeting.AOE == AOEType::Chain) {
    // A chain that has emptied the path earns nothing more.
    if (Enemies().empty()) return;
    total += Chain(hit);
  }
  // A tower whose unit has no entry in the table is left out of the totals.
  if (int* dealt = playerManager->totalDamage.Find(source.unitObject)) *dealt += total;

  // Only the zombie that was hit directly counts as a kill here, not those that fall to the splash
  // or chain.
  if (!hit.target->IsDead) return;
  ++source.creepsKilled;
  source.TriggerAbility(SpecialEffectTrigger::OnKill);
  source.ChargeActiveAbility(TriggeringCriteria::NumberOfKills, 0);
}

bool ProjectileManager::CriticalCalc(Tower& source) {
  const StatusEffectsManager& effects = source.StatusEffectsManager();
  float chance = source.unitObject->criticalDamageChance;
  chance = effects.ModifyStat(chance, StatusEffectType::DeacreaseCriticalChanceOfOpponent);
  chance = effects.ModifyStat(chance, StatusEffectType::IncreaseCriticalChance);
  // The chance is a percentage: at 25, rolls up to and including 25 are critical.
  return Random::Range(0.f, 100.f) <= chance;
}

int ProjectileManager::Splash(const Hit& hit) {
  int total = 0;
  // A copy, since the zombies that die leave the list.
  for (const Ref<Enemy>& zombie : std::vector(Enemies())) {
    const float distance = Distance(zombie->Position(), hit.position);
    // The direct target has already taken its full damage. The size test also means that ShareAt
    // is not reached with a size of 0.
    if (zombie != hit.target && distance < hit.targeting.AOE_Size) total += hit.Strike(zombie, hit.ShareAt(distance));
  }
  return total;
}

int ProjectileManager::Chain(const Hit& hit) {
  if (Count(Enemies()) < 2) return 0;
  std::vector<Ref<Enemy>> targeted{hit.target};
  std::vector<Vec2> points{hit.position};
  Ref<Enemy> current = hit.target;
  int total = 0;
  // The size counts zombies here, the first one included: size 4 allows links 1 to 3. With falloff
  // 0.5, link 1 of 4 takes 0.875 of the damage.
  for (int link = 1; link < hit.targeting.AOE_Size; ++link) {
    current = GetClosest(current, points.back(), targeted);
    if (!current || Distance(current->Position(), points.back()) > kChainReach) break;
    // Noted before the strike, since a zombie that dies from it may be moved at once, and the next
    // link is measured from this point.
    points.push_back(current->Position());
    total += hit.Strike(current, hit.ShareAt(static_cast<float>(link)));
  }
  // The damage is already done, so a missing effect costs only the picture.
  if (const Ref<VFX> bolt = FxManager::Show("LightningLine", nullptr))
    bolt->object->GetComponentInChildren<LineRenderer>()->points = std::move(points);
  return total;
}

// The oldest zombie is a candidate even when it has been struck, so a chain ends on reaching it.
Ref<Enemy> ProjectileManager::GetClosest(Ref<Enemy> current, Vec2 from, std::vector<Ref<Enemy>>& targeted) const {
  // Checked again for each link, because the chain's own strikes may have thinned the list since
  // Chain looked, and front needs an entry.
  if (Count(Enemies()) < 2) return nullptr;
  Ref<Enemy> closest = Enemies().front();
  for (const Ref<Enemy>& zombie : Enemies()) {
    if (!Contains(targeted, zombie) && Distance(zombie->Position(), from) < Distance(closest->Position(), from))
      closest = zombie;
  }
  targeted.push_back(closest);
  // Null ends the chain: the search has come back to the zombie it started from.
  return closest == current ? nullptr : closest;
}
