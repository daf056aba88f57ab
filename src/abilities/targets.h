#pragma once

#include <vector>

#include "engine/base/ref.h"

class Character;
class Enemy;
class PlayerManager;
class Tower;

// Whom abilities can reach, and the blows that many of them deal.
namespace AbilityTargets {
bool InCampaign();
// A dragon killed a moment ago stays in the scene until the frame ends, as does a boss that left its row.
bool IsLiving(Ref<Character> character);
// The zombie that the dragon is shooting; empty once that has died or crossed to the other path.
Ref<Enemy> CurrentZombie(const Tower& tower);
// In pod order; none for no side.
std::vector<Ref<Character>> DragonsOf(Ref<PlayerManager> side);
std::vector<Ref<Character>> CampaignBosses();
// What a side's attacks are aimed at: the campaign's bosses, or else the other side's dragons.
std::vector<Ref<Character>> FoesOf(const PlayerManager& side);

// Of a dragon or a zombie.
void StunFor(auto& victim, float seconds) {
  victim.stunDuration = seconds;
  victim.SetIsStunned(true);
}
// Plain damage: no on-hit effect, never critical.
void Hurt(Character& victim, int damage);
}  // namespace AbilityTargets
