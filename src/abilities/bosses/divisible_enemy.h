#pragma once

#include "engine/scene/component.h"

// Counts the parts of a dividing boss that are gone. The boss phase lasts until all are.
class Divisible_Enemy : public Component {
 public:
  int partsKilled = 0;
  // The size of the whole family tree.
  int totalParts = 0;

  bool AreAllPartsKilled(bool destroyAfterCheck);
  void DestroyThis();
};

// Marks a zombie as one part of a dividing boss.
class Divisible_Enemey_Part : public Component {
 public:
  // 0 for the boss as it arrives.
  int divisionGeneration = 0;
  Ref<Divisible_Enemy> divisionData;

  void SetData(int generation, Ref<Divisible_Enemy> data);
};
