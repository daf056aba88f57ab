#pragma once

#include "battle/match/match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/grid/gameplay_grid.h"
#include "support/testing.h"

// Holds the save folder, which must be there before the game starts.
struct MatchFolder {
  SaveFolder folder;
};

// The whole game, started from a save and taken into a PvP match. Unless asked otherwise the match
// is quiet: no zombie comes by itself and the bot does nothing, so a test sets up just what it needs.
class TestMatch : private MatchFolder, public TestGame {
 public:
  struct Setup {
    std::string save = "graduate";
    uint64_t seed = 1;
    int arena = 0;
    bool attackSystem = false;
    bool waves = false;
    bool bot = false;
    // Runs in the menu, just before the match: the place to change its rules, decks and boosters.
    std::function<void(MatchConfig&)> prepare;
  };

  TestMatch() : TestMatch(Setup{}) {}
  explicit TestMatch(const Setup& setup);

  // Seats a dragon, by its name in the collection, for free. The side is the player's unless given.
  Ref<Tower> Place(std::string_view dragon, int pod, Ref<PlayerManager> side = nullptr);
  // Puts a zombie of data/zombies with this health at the gate, where it stands until given a speed.
  Ref<Enemy> Zombie(int health, std::string_view kind = "shambler", Ref<PlayerManager> side = nullptr);
  void TapCell(Ref<GridCell> cell);

  Ref<MatchManager> match;
  Ref<PlayerManager> player;
  Ref<PlayerManager> opponent;
  MatchConfig* config = nullptr;
};
