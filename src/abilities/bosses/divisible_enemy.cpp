/*
 * Tells whether a dividing boss is wholly gone and, when the caller asks, removes the counter's
 * object half a second after a yes, while every part carries its generation and a reference to
 * that counter.
 */
#include "abilities/bosses/divisible_enemy.h"

#include "engine/engine.h"

REGISTER(Divisible_Enemy) { FIELDS(totalParts); }

REGISTER(Divisible_Enemey_Part) { FIELDS(divisionGeneration); }

bool Divisible_Enemy::AreAllPartsKilled(bool destroyAfterCheck) {
  constexpr float kLingerSeconds = 0.5f;
  if (partsKilled < totalParts) return false;
  if (destroyAfterCheck) CallAfter(kLingerSeconds, &Divisible_Enemy::DestroyThis);
  return true;
}

void Divisible_Enemy::DestroyThis() { Destroy(object); }

void Divisible_Enemey_Part::SetData(int generation, Ref<Divisible_Enemy> data) {
  divisionGeneration = generation;
  divisionData = data;
}
