#pragma once

#include <vector>

#include "engine/assets/asset.h"

class Campaign_Node;

// The pods that serve as attack pods from a trophy count upward.
struct ArenaAttackPods {
  int trophies = 0;
  // For each attack pod, the index of the side's pod that it is.
  std::vector<int> attackPodsIndex{0, 0, 0, 0, 0};
};

// Where a side's attack pods are, and when each of them opens.
class AttackPodsConfig : public Asset {
 public:
  bool firstUnlockedByDefault = false;
  // The player's pods open by campaign progress instead of trophies.
  bool unlockByNode = false;
  std::vector<int> unlockingTrophies;
  // Completing node i opens attack pod i + 1.
  std::vector<Campaign_Node*> nodes;
  // In ascending trophies, the first at 0.
  std::vector<ArenaAttackPods> arenaAttackPods;

  bool FisrtUnlockedByDefault() const { return firstUnlockedByDefault; }
};
