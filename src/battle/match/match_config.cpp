/*
 * Registers the match settings and turns their raw numbers into the values a running match asks
 * for. The container finds the entry for an arena, and its MatchConfig then gives the extra health
 * of zombies and the wait between spawns. MatchConfig holds the coefficients flat and builds a
 * small curve struct for each call, so each formula stands in one place. No result is stored, so
 * numbers taken over by SetData count from the next call.
 */
#include "battle/match/match_config.h"

#include "battle/match/objects_container.h"
#include "battle/zombies/creep.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER_ENUM(GameMode, Normal, Campaign, Event);
REGISTER_ENUM(BoosterFillType, Merging, BuyingUnits);
REGISTER(CreepTable) { FIELDS(creepData, weight); }
REGISTER(CreepSpawnData) { FIELDS(duration, creepTable); }
REGISTER(CreepSpawnDifficulty) { FIELDS(stepTime, multCoeff, exponent); }
REGISTER(CreepSpawnInterval) { FIELDS(baseTime, multCoeff, exponent); }
REGISTER(MatchConfig) {
  CSV_FIELDS(id, gameMode, arenaIndex, playerHealth, initialResource, baseCreepHealth, gridPattern, useOnlyBlueCells,
             baseBossHealth, wipeOnBossSpawn, bossKillResourceMult, baseUnitCost, unitCostIncrement,
             manaReceivedByDumpingUnits, towerMaxMergeLevel, towerMaxUpgradeLevel, minibossTimer, boosterCooldown,
             boosterFillType, difficultyStepTime, difficultyMultCoeff, difficultyExponent, spawnIntervalBaseTime,
             spawnIntervalMultCoeff, spawnIntervalExponent, swappingCooldown, useAttackSystem, autoTriggerActiveAbility,
             waveDuration);
  FIELDS(borderLevelSprites, innerLevelSprites, creeps, basicCreepList, waves, minibossList, bossList);
}
REGISTER(MatchConfigContainer::MatchConfigData) { FIELDS(arenaIndex, matchConfig); }
REGISTER(MatchConfigContainer) { FIELDS(matchConfigs, matchConfigData); }
REGISTER(ObjectsContainer) { FIELDS(poisonCloud); }

// Grows in a straight line with the steps, as the power covers the coefficient alone: coefficient
// 2 and exponent 3 give 8 * 4 = 32 for 4 steps.
float CreepSpawnDifficulty::StepMagnitude(int steps) const {
  return std::pow(multCoeff, exponent) * static_cast<float>(steps);
}

// Here the power covers the count too: base 2, coefficient 0.5 and exponent 2 give 2 * 2^2 = 8 for
// 4 enemies. With a positive exponent, empty paths give 0 and so no wait.
float CreepSpawnInterval::GetSpawnInterval(int enemyCount) const {
  return baseTime * std::pow(multCoeff * static_cast<float>(enemyCount), exponent);
}

float MatchConfig::DifficultyStepMagnitude(int steps) const {
  return CreepSpawnDifficulty{difficultyStepTime, difficultyMultCoeff, difficultyExponent}.StepMagnitude(steps);
}

float MatchConfig::GetSpawnInterval(int enemyCount) const {
  const CreepSpawnInterval curve{spawnIntervalBaseTime, spawnIntervalMultCoeff, spawnIntervalExponent};
  return curve.GetSpawnInterval(enemyCount);
}

std::vector<Creep*> MatchConfig::GetCreeps() const {
  std::vector<Creep*> creepList;
  const auto add = [&](const std::vector<CreepTable>& table) {
    for (const CreepTable& entry : table) CollectionExtensions::Update(creepList, entry.creepData);
  };
  for (const CreepSpawnData& wave : waves) add(wave.creepTable);
  add(minibossList);
  return creepList;
}

// Copies field by field, so a new setting must be added here as well or it keeps its old value.
// waveDuration counts as a list and stays.
void MatchConfig::SetData(const MatchConfig& newData) {
  gameMode = newData.gameMode;
  arenaIndex = newData.arenaIndex;
  playerHealth = newData.playerHealth;
  initialResource = newData.initialResource;
  baseCreepHealth = newData.baseCreepHealth;
  gridPattern = newData.gridPattern;
  useOnlyBlueCells = newData.useOnlyBlueCells;
  baseBossHealth = newData.baseBossHealth;
  wipeOnBossSpawn = newData.wipeOnBossSpawn;
  bossKillResourceMult = newData.bossKillResourceMult;
  baseUnitCost = newData.baseUnitCost;
  unitCostIncrement = newData.unitCostIncrement;
  manaReceivedByDumpingUnits = newData.manaReceivedByDumpingUnits;
  towerMaxMergeLevel = newData.towerMaxMergeLevel;
  towerMaxUpgradeLevel = newData.towerMaxUpgradeLevel;
  minibossTimer = newData.minibossTimer;
  boosterCooldown = newData.boosterCooldown;
  boosterFillType = newData.boosterFillType;
  difficultyStepTime = newData.difficultyStepTime;
  difficultyMultCoeff = newData.difficultyMultCoeff;
  difficultyExponent = newData.difficultyExponent;
  spawnIntervalBaseTime = newData.spawnIntervalBaseTime;
  spawnIntervalMultCoeff = newData.spawnIntervalMultCoeff;
  spawnIntervalExponent = newData.spawnIntervalExponent;
  swappingCooldown = newData.swappingCooldown;
  useAttackSystem = newData.useAttackSystem;
  autoTriggerActiveAbility = newData.autoTriggerActiveAbility;
}

void MatchConfig::OnLoad() {
  if (id.empty()) id = NewGuid();
}

const MatchConfigContainer::MatchConfigData* MatchConfigContainer::GetConfig(int arena) const {
  const MatchConfigData* found = nullptr;
  // Keeps the last entry that is not above the arena: with entries for 0, 3 and 6, arena 4 gets
  // that of 3. Stopping at the first higher one relies on the ascending order. The result points
  // into the vector, so it must not be kept across a change to it.
  for (const MatchConfigData& entry : matchConfigData) {
    if (entry.arenaIndex > arena) break;
    found = &entry;
  }
  return found;
}
