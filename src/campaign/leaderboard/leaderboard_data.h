#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

// One row of the leaderboard.
struct LeaderboardPlayerData {
  int rank = 0;
  int avatarId = 0;
  std::string playerName;
  int trophies = 0;
  std::string country;
};

// The made-up players whom the player is ranked among and matched against. Their trophies drift a
// little on every run, so that the list looks alive.
class LeaderboardData : public Asset {
 public:
  struct LeaderboardPlayers {
    std::vector<LeaderboardPlayerData> Players;
  };

  std::string defaultDataFilePath;
  // The least and the most that a row's trophies change by in a run.
  Vec2 randomRange;
  LeaderboardPlayers playersData;

  std::vector<LeaderboardPlayerData>& Players() { return playersData.Players; }
  void LoadLeaderboardData();
  void RandomizeTrophiesCount();
  void SaveLeaderboardData() const;

  void OnLoad() override;
};
