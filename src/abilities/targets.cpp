/*
 * Answers whom an ability may reach, reading the match, the sides and the towers anew on each
 * call. The lists it returns are copies, so callers may walk them while the scene's own lists
 * change.
 */
#include "abilities/targets.h"

#include "battle/match/match_config.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/zombies/enemy.h"
#include "campaign/match/campaign_boss.h"
#include "campaign/match/campaign_match_manager.h"
#include "engine/engine.h"

namespace AbilityTargets {
bool InCampaign() { return BaseMatchManager::Instance->config->gameMode == GameMode::Campaign; }

bool IsLiving(Ref<Character> character) { return character && character->object->IsActive() && character->health > 0; }

Ref<Enemy> CurrentZombie(const Tower& tower) {
  const Ref<Enemy> zombie = tower.currentTarget;
  if (!zombie || zombie->IsDead || zombie->enemySpawner != tower.playerManager->enemySpawner) return nullptr;
  return zombie;
}

std::vector<Ref<Character>> DragonsOf(Ref<PlayerManager> side) {
  // FoesOf passes OtherSide() on unchecked, and a missing side ends here as an empty list.
  if (!side) return {};
  const std::vector<Ref<Tower>> towers = side->Towers();
  return {towers.begin(), towers.end()};
}

std::vector<Ref<Character>> CampaignBosses() {
  // Takes the match manager to be the campaign's, so InCampaign must hold first, as FoesOf makes
  // sure.
  const auto& bosses = BaseMatchManager::Instance.As<CampaignMatchManager>()->allEnemies;
  return {bosses.begin(), bosses.end()};
}

std::vector<Ref<Character>> FoesOf(const PlayerManager& side) {
  return InCampaign() ? CampaignBosses() : DragonsOf(side.OtherSide());
}

void Hurt(Character& victim, int damage) { victim.ReceiveDamage(damage, ProjectileEffectOnHit::None, false); }
}  // namespace AbilityTargets
