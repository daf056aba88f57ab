#pragma once

#include <string>
#include <vector>

#include "board/grid/grid_pattern.h"
#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

class Creep;

enum class GameMode { Normal = 0, Campaign = 1, Event = 2 };
// What charges the boosters.
enum class BoosterFillType { Merging = 0, BuyingUnits = 1 };

// A zombie kind with its share of the draws.
struct CreepTable {
  Creep* creepData = nullptr;
  int weight = 0;
};

// One wave.
struct CreepSpawnData {
  float duration = 0;
  std::vector<CreepTable> creepTable;
};

// How zombies toughen as a match goes on.
struct CreepSpawnDifficulty {
  float stepTime = 0;
  float multCoeff = 0;
  float exponent = 0;

  float StepMagnitude(int steps) const;
};

// How the wait for the next zombie grows with the crowd on the paths.
struct CreepSpawnInterval {
  float baseTime = 0;
  float multCoeff = 0;
  float exponent = 0;

  float GetSpawnInterval(int enemyCount) const;
};

// The rules and numbers of a match: one for each arena, and one for each campaign node.
class MatchConfig : public Asset {
 public:
  std::string id;
  GameMode gameMode = GameMode::Normal;
  int arenaIndex = 0;
  // Hearts of each castle.
  int playerHealth = 0;
  // Mana of each side at the start.
  int initialResource = 0;
  // A tower's frame by merge level.
  std::vector<const Sprite*> borderLevelSprites;
  std::vector<const Sprite*> innerLevelSprites;
  int baseCreepHealth = 0;
  GridPattern::Type gridPattern = GridPattern::Type::Checkered;
  // Half of the grid is hidden and the rest is the player's.
  bool useOnlyBlueCells = false;
  std::vector<Creep*> creeps;
  int baseBossHealth = 0;
  bool wipeOnBossSpawn = false;
  // Kills pay this much more for every boss the side has seen off, but never less than in full.
  float bossKillResourceMult = 0;
  int baseUnitCost = 0;
  int unitCostIncrement = 0;
  int manaReceivedByDumpingUnits = 20;
  int towerMaxMergeLevel = 0;
  int towerMaxUpgradeLevel = 0;
  // Seconds between mini-bosses.
  float minibossTimer = 0;
  float boosterCooldown = 0;
  BoosterFillType boosterFillType = BoosterFillType::Merging;
  std::vector<Creep*> basicCreepList;
  // The last one repeats.
  std::vector<CreepSpawnData> waves;
  std::vector<CreepTable> minibossList;
  std::vector<CreepTable> bossList;
  float difficultyStepTime = 0;
  float difficultyMultCoeff = 0;
  float difficultyExponent = 0;
  float spawnIntervalBaseTime = 0;
  float spawnIntervalMultCoeff = 0;
  float spawnIntervalExponent = 0;
  float swappingCooldown = 0;
  // Attack pods, swapping and active abilities.
  bool useAttackSystem = false;
  bool autoTriggerActiveAbility = false;
  std::vector<int> waveDuration;

  // The extra health of a zombie after so many difficulty steps.
  float DifficultyStepMagnitude(int steps) const;
  float GetSpawnInterval(int enemyCount) const;
  // Each kind in the waves and the mini-boss list, once. Bosses are left out: they are not pooled.
  std::vector<Creep*> GetCreeps() const;
  // Takes the other's numbers and switches; the lists and the id stay.
  void SetData(const MatchConfig& newData);

  void OnLoad() override;
};

// Says which configuration each arena is played with.
class MatchConfigContainer : public Asset {
 public:
  struct MatchConfigData {
    int arenaIndex = 0;
    MatchConfig* matchConfig = nullptr;
  };

  std::vector<MatchConfig*> matchConfigs;
  // By ascending arena.
  std::vector<MatchConfigData> matchConfigData;

  // Null for an arena below the first entry's.
  const MatchConfigData* GetConfig(int arena) const;
};
