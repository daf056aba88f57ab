/*
 * Runs a boss that slimes dragons and splits when killed. Each king carries a part component with
 * its generation and a reference to division data that the whole family shares. The first king
 * creates that data when he spawns, MakePart hands it down, and OnDieTrigger counts every loss in
 * it, so the count covers all generations.
 */
#include "abilities/bosses/boss_zombie_king.h"

#include "abilities/bosses/boss_blows.h"
#include "abilities/bosses/boss_targets.h"
#include "abilities/bosses/divisible_enemy.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/projectiles/projectile_zombie.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "collection/unit.h"
#include "engine/engine.h"

REGISTER(Boss_ZombieKing, EnemyAbility) {
  FIELDS(targetCount, attackSpeedReduction, miniZombie, miniZombieSpeedMult, miniZombiesPerDivision,
         miniZombieSpreadDistance, numberOfDivisions, divisibleEnemyDataHolder, divisionUnitScale);
}

namespace {
constexpr int kSlimeDamage = 30;
constexpr int kPartCastleDamage = 1;

Divisible_Enemey_Part& PartOf(Ref<Enemy> king) { return *king->object->GetComponent<Divisible_Enemey_Part>(); }

// Unlike the dragon's own shooting, this leaves its base fire rate out.
float SlimedInterval(Tower& dragon) {
  // Starts from the interval for the merge level less the tower level's bonus, then applies the
  // card, the side's effects and the dragon's own. With 1.2 seconds and a reduction of 4,
  // TriggerAbility makes the slime's amount 0.3.
  const Unit& unit = *dragon.unitObject;
  float interval = unit.attackInterval.at(dragon.mergeLevel) - unit.bonusInterval.at(dragon.towerLevel);
  interval = dragon.GetAttribute(interval, AttributeType::AttackInterval, dragon.cardLevel);
  interval = dragon.playerManager->StatusEffectsManager().ModifyStat(interval, StatusEffectType::IncreaseAttackSpeed);
  interval = dragon.StatusEffectsManager().ModifyStat(interval, StatusEffectType::DecreaseAttackSpeedOfOpponent);
  return dragon.StatusEffectsManager().ModifyStat(interval, StatusEffectType::IncreaseAttackSpeed);
}
}  // namespace

void Boss_ZombieKing::OnSpawnEffect(Ref<Enemy> king) {
  Divisible_Enemey_Part& part = PartOf(king);
  // Only generation 0 creates the data. Doing so for a part would cut it off from the family's
  // count.
  if (part.divisionGeneration == 0) part.divisionData = Instantiate(divisibleEnemyDataHolder);
}

void Boss_ZombieKing::TriggerAbility(Ref<Enemy> king) {
  const BossTargets::Pods pods = BossTargets::OccupiedPods(king);
  if (PartOf(king).divisionGeneration == numberOfDivisions || pods.empty()) return;
  for (int i = 0; i < targetCount; ++i) {
    const Ref<TowerPod> pod = BossTargets::DrawUnaffected(pods, king->towersAffectedByAbility);
    // Mana upgrades can take that interval below 0, and slime must never speed a dragon up.
    statusEffect.amount = std::max(SlimedInterval(*pod->tower), 0.f) / attackSpeedReduction;
    BossBlows::Throw(king, projectile, pod, kSlimeDamage);
  }
}

void Boss_ZombieKing::OnDieTrigger(Ref<Enemy> king) {
  const Divisible_Enemey_Part& part = PartOf(king);
  if (part.divisionGeneration > 0) {
    const Ref<SceneObject> group = king->object->Parent();
    // Parts live inside a group object. The king is detached first so that he does not go with the
    // group while the rest of this method still uses him and his part.
    king->object->SetParent(nullptr);
    Destroy(group);
  }

  // One that got through takes the parts it would have made with it.
  const bool escaped = king->health > 0;
  // A killed king counts only himself, as his parts are counted when their own turn comes.
  part.divisionData->partsKilled += escaped ? FamilySize(part.divisionGeneration) : 1;
  if (escaped || part.divisionGeneration >= numberOfDivisions) return;
  for (int i = 0; i < miniZombiesPerDivision; ++i) {
    // The first part goes to one side and the rest to the other, so two parts end up on either
    // side of the parent.
    MakePart(king, i == 0 ? -miniZombieSpreadDistance : miniZombieSpreadDistance);
  }
}

// With two divisions of two parts each, generation 2 counts 1, generation 1 counts 1 + 2 * 1 = 3
// and generation 0 counts 1 + 2 * 3 = 7.
int Boss_ZombieKing::FamilySize(int generation) const {
  return generation >= numberOfDivisions ? 1 : 1 + miniZombiesPerDivision * FamilySize(generation + 1);
}

void Boss_ZombieKing::MakePart(Ref<Enemy> parent, float spread) const {
  const Divisible_Enemey_Part& parentPart = PartOf(parent);
  const Vec2 offset = parent->waypointIndex % 2 == 0 ? Vec2{spread, 0} : Vec2{0, spread};
  const Ref<SceneObject> group = InstantiateAt(miniZombie, parent->Position() + offset);
  const Ref<Enemy> king = group->Find("MiniZombieKing")->GetComponent<Enemy>();
  PartOf(king).SetData(parentPart.divisionGeneration + 1, parentPart.divisionData);
  // Taken from the full health, because a killed parent has none left: 1000 becomes 500.
  king->health = ToInt(parent->FullHealth() / 2);
  king->damage = kPartCastleDamage;
  king->speed *= miniZombieSpeedMult;

  // The health label keeps its size while the body shrinks.
  const float scale = divisionUnitScale.at(parentPart.divisionGeneration);
  // Index 0 of the scales is generation 1, so the parent's generation is the right index. Going
  // from a scale of 1 to 0.5 doubles the label, which cancels out. The old scale must be read
  // before SetScale replaces it.
  king->healthText->object->scale *= group->scale.x / scale;
  group->SetScale(scale);

  const Ref<EnemySpawner> spawner = parent->enemySpawner;
  king->Init(spawner->enemyPath, nullptr, spawner);
  // Set after Init, so that the part goes on from the parent's place on the path whatever index
  // Init leaves.
  king->waypointIndex = parent->waypointIndex;
  spawner->AddEnemy(king);
}
