/*
 * Gives campaign bosses their triggered abilities. Most of them list the player's occupied pods,
 * play the cast animation and then act on drawn dragons, either directly, through a projectile or
 * through a routine that waits for the animation's wind-up. Since a dragon can die or be merged
 * during such a wait, the routines look again before they strike. CC_Boss_Grassland differs in
 * that it takes turns between three actions.
 */
#include "abilities/bosses/campaign_boss_abilities.h"

#include "abilities/bosses/boss_blows.h"
#include "abilities/bosses/boss_targets.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/status/status_effects_manager.h"
#include "abilities/targets.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "board/grid/grid_cell.h"
#include "campaign/match/campaign_boss.h"
#include "campaign/match/campaign_match_manager.h"
#include "campaign/model/opponent_boss.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(Boss_DamageUnits_Campaign, CampaignBossAbility) { FIELDS(damage); }
REGISTER(Boss_Grassland, CampaignBossAbility) { FIELDS(poisonKillTime, poisonCount); }
REGISTER(Boss_VolcanoCampaign, CampaignBossAbility) { FIELDS(dashSFX); }
REGISTER(CC_Boss_Grassland, CampaignBossAbility) {
  FIELDS(percentHeal, percentHPDamage, numberOfTowerToDamage, gridCellsToLock, timeUntilCellsUnlock);
}
REGISTER(GenericMB_Bolt, CampaignBossAbility) { FIELDS(damage); }
REGISTER(GenericMB_Stunner, CampaignBossAbility) { FIELDS(stunDuration, stunCount); }
REGISTER(GenericMB_Thunderer, CampaignBossAbility) { FIELDS(damage, targetCount); }
REGISTER(GenericMB_Viper, CampaignBossAbility) { FIELDS(targetCount); }

using namespace BossTargets;

namespace {
// Takes the pods and the sound by value, because the routine outlives the TriggerAbility call that
// starts it. Pods that empty during the wind-up are skipped by ScorchEverySecond.
Routine CutMergeLevels(Pods pods, std::string sound) {
  constexpr float kWindUp = 0.7f;
  co_await Seconds(kWindUp);
  Sounds::Play(sound);
  BossBlows::ScorchEverySecond(pods);
}

// On its pod: neither killed nor merged away, not even earlier in this frame.
bool IsStanding(Ref<Tower> dragon) { return dragon && dragon->currentPod && dragon->currentPod->tower == dragon; }

Routine Stare(Ref<Tower> dragon, float seconds) {
  constexpr float kWindUp = 0.5f;
  co_await Seconds(kWindUp);
  // Half a second has passed since the draw, so the dragon may have left its pod in the meantime.
  if (IsStanding(dragon)) AbilityTargets::StunFor(*dragon, seconds);
}

Routine Strike(Ref<Tower> dragon, int damage, std::string sound) {
  constexpr float kWindUp = 0.75f;
  co_await Seconds(kWindUp);
  // Heard even when the victim is gone by now; only the damage depends on the dragon.
  Sounds::Play(sound);
  if (IsStanding(dragon)) AbilityTargets::Hurt(*dragon, damage);
}

// Poisons whoever stands on the neighbouring pods after three seconds, not who stood there at the
// bite. The plain pointer relies on the ability asset lasting for the whole run.
Routine SpreadVenom(Ref<Tower> bitten, const CampaignBossAbility* viper) {
  constexpr float kIncubation = 3;
  co_await Seconds(kIncubation);
  Sounds::Play(viper->SFX_Name);
  for (const Ref<TowerPod>& pod : bitten->neighbourPods) {
    if (!pod->tower) continue;
    pod->tower->StatusEffectsManager().AddStatusEffect(viper->id, viper->statusEffect, viper->statusEffect.amount,
                                                       "Poison_Blast", pod->tower->object);
  }
}
}  // namespace

void Boss_DamageUnits_Campaign::TriggerAbility(Ref<CampaignBoss> boss) {
  constexpr float kWindUp = 0.5f;
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  boss->PlayCast();
  // A projectile set in the boss's config takes precedence over the one in the ability.
  const Template<Projectile_Zombie>& own = boss->config->overrideBaseProjectile;
  boss->StartRoutine(boss->SpawnProjectile(own ? own : projectile, Draw(pods), damage, kWindUp, {}, &statusEffect, id,
                                           projectileAppliesSE));
}

void Boss_Grassland::TriggerAbility(Ref<CampaignBoss> boss) {
  boss->PlayCast();
  Poison(boss);
}

void Boss_Grassland::Poison(Ref<CampaignBoss> boss) const {
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  Sounds::Play(SFX_Name);
  const auto isPoisoned = [](const Ref<TowerPod>& pod) { return pod->tower->isPoisoned; };
  // Pods stay in the list after a draw, so poisoned dragons are avoided only by redrawing. With
  // more poison than dragons, a poisoned one gets its time set again.
  for (int i = 0; i < poisonCount; ++i) DrawAvoiding(pods, isPoisoned)->tower->SetPoisonTime(poisonKillTime);
}

void Boss_VolcanoCampaign::TriggerAbility(Ref<CampaignBoss> boss) {
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  boss->PlayCast();
  boss->StartRoutine(CutMergeLevels(pods, SFX_Name));
}

void CC_Boss_Grassland::TriggerAbility(Ref<CampaignBoss> boss) {
  constexpr int kTurns = 3;
  boss->PlayCast();
  if (currentAbility == 0) {
    LockCells();
  } else if (currentAbility == 1) {
    DirectAttack(boss);
  } else {
    Heal(boss);
  }
  // The turns go lock, attack, heal and back to lock, as (2 + 1) % 3 = 0.
  currentAbility = (currentAbility + 1) % kTurns;
}

void CC_Boss_Grassland::LockCells() {
  const Ref<CampaignMatchManager> match = BaseMatchManager::Instance.As<CampaignMatchManager>();
  // A copy to draw from: each drawn cell leaves it, so one cast cannot lock the same cell twice,
  // and the draws do not touch the match's own list.
  std::vector<Ref<GridCell>> cells = match->playerCells;
  gridCellsToLock = std::min(gridCellsToLock, Count(cells));
  for (int i = 0; i < gridCellsToLock; ++i) {
    const Ref<GridCell> cell = DrawAndRemove(cells);
    cell->SetIsPlayerCell(false);
    match->lockedCells.push_back(cell);
  }
  // Runs on the match rather than on the boss, so the unlocking does not hang on the boss's own
  // routines.
  match->StartRoutine(match->UnlockCells(timeUntilCellsUnlock));
}

void CC_Boss_Grassland::DirectAttack(Ref<CampaignBoss> boss) const {
  Pods pods = OccupiedPods(boss);
  // Each drawn pod leaves the list, so no dragon is hit twice in one attack, and the loop ends
  // early when there are fewer dragons than hits.
  for (int i = 0; i < numberOfTowerToDamage && !pods.empty(); ++i) {
    const Ref<Tower> dragon = DrawAndRemove(pods)->tower;
    if (!dragon) continue;
    // The damage is a share of the dragon's full health, not of what is left: 0.25 of 120 is 30,
    // even for a wounded dragon.
    AbilityTargets::Hurt(*dragon, ToInt(percentHPDamage * static_cast<float>(dragon->maxHealth)));
  }
}

void CC_Boss_Grassland::Heal(Ref<CampaignBoss> boss) const {
  FxManager::Show("Fx_HealPod", boss->object);
  const int full = ToInt(boss->MaxHealth());
  // Capped at full health: at 900 of 1000, a heal of 0.2 would reach 1100 and stops at 1000.
  boss->SetHealth(std::min(full, boss->health + ToInt(percentHeal * static_cast<float>(full))));
}

void GenericMB_Bolt::TriggerAbility(Ref<CampaignBoss> boss) {
  constexpr int kDamage = 30;
  constexpr float kWindUp = 0.325f;
  constexpr Vec2 kRaisedHand{0.75f, 1.05f};
  Pods pods = OccupiedPods(boss);
  // Dragons off the attack pods are spared. Each of the others gets a projectile of its own, and
  // with none left the boss does not play his cast.
  std::erase_if(pods, [](const Ref<TowerPod>& pod) { return !pod->tower->IsOnAttackPod(); });
  for (const Ref<TowerPod>& pod : pods) {
    boss->StartRoutine(
        boss->SpawnProjectile(projectile, pod, kDamage, kWindUp, kRaisedHand, &statusEffect, id, projectileAppliesSE));
  }
  if (!pods.empty()) boss->PlayCast();
}

void GenericMB_Stunner::TriggerAbility(Ref<CampaignBoss> boss) {
  Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  // Comes after the empty check, so the boss still plays his cast when all the dragons are already
  // affected. Drawing with removal then keeps one cast from stunning a dragon twice.
  std::erase_if(pods, [&](const Ref<TowerPod>& pod) { return Contains(boss->towersAffectedByAbility, pod->tower); });
  boss->PlayCast();
  for (int i = 0; i < stunCount && !pods.empty(); ++i) {
    boss->StartRoutine(Stare(DrawAndRemove(pods)->tower, stunDuration));
  }
}

void GenericMB_Thunderer::TriggerAbility(Ref<CampaignBoss> boss) {
  constexpr Vec2 kDrum{-0.2f, -0.35f};
  Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  for (int i = 0; static_cast<float>(i) < targetCount; ++i) {
    if (pods.empty()) return;
    const Ref<Tower> dragon = DrawAndRemove(pods)->tower;
    // The damage is scaled now but lands after the wind-up of 0.75 seconds, while the blast below
    // shows at once.
    boss->StartRoutine(Strike(dragon, CampaignBoss::ScaledDamage(damage), SFX_Name));
    FxManager::Show("Thunderer_Blast", dragon->object);
  }
  boss->PlayCast();
  FxManager::Show("Thunderer_Lightning", boss->object, kDrum);
}

void GenericMB_Viper::TriggerAbility(Ref<CampaignBoss> boss) {
  constexpr int kDamage = 25;
  constexpr float kWindUp = 2.25f;
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  boss->PlayCast();
  for (int i = 0; i < targetCount; ++i) {
    const Ref<TowerPod> pod = DrawUnaffected(pods, boss->towersAffectedByAbility);
    // Captures the dragon rather than its pod, so a dragon that has taken over the pod does not
    // spread the venom in its place. The routine runs on the bitten dragon, which therefore has to
    // be standing and active.
    const auto spread = [this, dragon = pod->tower] {
      if (IsStanding(dragon) && dragon->object->IsActive()) dragon->StartRoutine(SpreadVenom(dragon, this));
    };
    boss->StartRoutine(boss->SpawnProjectile(projectile, pod, kDamage, kWindUp, {}, &statusEffect, "", true, spread));
  }
  // The list only spreads the bites of one cast over different dragons. Clearing it makes all of
  // them equal again for the next cast.
  boss->towersAffectedByAbility.clear();
}
