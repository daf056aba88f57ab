#pragma once

enum class TargetingType { First, Fastest, Closest, Random, RandomFocusFire, MostHealth, LeastHealth, Path, None };
enum class AOEType { None, Splash, Chain };

// Which zombie a dragon shoots at, and who else the shot hurts.
struct Targeting {
  TargetingType targetingType = TargetingType::First;
  // Shots at one zombie before a focus-fire dragon chooses again.
  int amountOfShots = 0;
  AOEType AOE = AOEType::None;
  // The radius of a splash, or the number of targets of a chain.
  float AOE_Size = 0;
  // The share of the damage left at the edge of the splash or the end of the chain.
  float AOE_Falloff = 0;
  // Armour also counts for the extra targets.
  bool AOE_ArmorPenetration = false;
};
