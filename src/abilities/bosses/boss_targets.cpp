/*
 * Finds the dragons that a boss can strike and draws victims among them. A zombie boss attacks the
 * side that its spawner belongs to, a campaign boss the match's player.
 */
#include "abilities/bosses/boss_targets.h"

#include "abilities/fx/fx_manager.h"
#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "engine/engine.h"

namespace BossTargets {
namespace {
Pods OccupiedPodsOf(const PlayerManager& side) {
  // Filters a copy, so the side keeps its full list of pods.
  Pods pods = side.towerPods;
  std::erase_if(pods, [](const Ref<TowerPod>& pod) { return !pod->occupied; });
  return pods;
}
}  // namespace

Pods OccupiedPods(Ref<Enemy> carrier) { return OccupiedPodsOf(*carrier->enemySpawner->playerManager); }

Pods OccupiedPods(Ref<CampaignBoss>) { return OccupiedPodsOf(*BaseMatchManager::Instance->player); }

Ref<TowerPod> DrawUnaffected(const Pods& pods, Dragons& affected) {
  // The pods must not be empty. If all the dragons are affected, the redraws run out and one of
  // them is drawn and listed again.
  const Ref<TowerPod> drawn =
      DrawAvoiding(pods, [&](const Ref<TowerPod>& pod) { return Contains(affected, pod->tower); });
  affected.push_back(drawn->tower);
  return drawn;
}

Ref<VFX> Mark(Ref<SceneObject> target) { return FxManager::Show("Boss_Traget_VFX", target); }
}  // namespace BossTargets
