#pragma once

#include <vector>

#include "abilities/bosses/boss_ability.h"

class Divisible_Enemy;

// The king slimes dragons to slow their shooting, and falls apart into smaller kings when he is
// killed. So do they, down to the last generation, which does neither.
class Boss_ZombieKing : public EnemyAbility {
 public:
  // Dragons slimed by each trigger.
  int targetCount = 0;
  // The slime's amount is the dragon's attack interval divided by this.
  float attackSpeedReduction = 1;
  // Holds a zombie named "MiniZombieKing".
  Template<> miniZombie;
  float miniZombieSpeedMult = 1;
  int miniZombiesPerDivision = 0;
  float miniZombieSpreadDistance = 0;
  // The last generation; the king who arrives is generation 0.
  int numberOfDivisions = 0;
  Template<Divisible_Enemy> divisibleEnemyDataHolder;
  // From generation 1 on.
  std::vector<float> divisionUnitScale;

  void OnSpawnEffect(Ref<Enemy> king) override;
  void TriggerAbility(Ref<Enemy> king) override;
  void OnDieTrigger(Ref<Enemy> king) override;

 private:
  // A part of this generation with all of its descendants.
  int FamilySize(int generation) const;
  void MakePart(Ref<Enemy> parent, float spread) const;
};
