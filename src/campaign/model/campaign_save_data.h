#pragma once

#include <string>
#include <vector>

// What the save remembers of one chapter.
struct CampaignConfigSaveData {
  std::string name;
  bool completed = false;
  bool unlocked = false;
  int stars = 0;
};

// What the save remembers of one node.
struct CampaignNodeSaveData {
  std::string name;
  bool completed = false;
  // The best of any won match.
  int winStars = 0;
  // One for each reward tier.
  std::vector<bool> claimedRewards;
};
