/*
 * Compares the dragon's hits in a row with a threshold at every fixed step and, when the answer
 * changes, swaps look, attack animation and projectile together.
 */
#include "abilities/status/set_status_on_hit.h"

#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "engine/engine.h"

REGISTER(SetStatusOnHit) {
  FIELDS(tower, numberOfHits, redDrgaon, blueDragon, redProjectile, blueProjectile, attackAnimRed, attackAnimBlue);
}

void SetStatusOnHit::OnStart() { tower->playerManager->projectileManager->AddProjectilePool(redProjectile); }

void SetStatusOnHit::OnFixedUpdate() {
  const bool onStreak = tower->hitsInRow >= numberOfHits;
  // Goes on only at a switch: with numberOfHits at 5, the step from 4 to 5 turns it red, and a
  // sixth hit changes nothing.
  if (onStreak == isRed) return;
  isRed = onStreak;
  redDrgaon->SetActive(isRed);
  blueDragon->SetActive(!isRed);
  tower->attackAnim = isRed ? attackAnimRed : attackAnimBlue;
  tower->projectileTemplate = isRed ? redProjectile : blueProjectile;
}
