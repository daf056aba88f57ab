#pragma once

#include "battle/match/base_match_manager.h"

class Campaign_Node;
class CampaignBoss;
class CampaignManager;
class OpponentBoss;

// Directs one campaign battle. There is no rival side: waves walk the player's path while a row of
// bosses attacks from above. They come down one by one, and the final boss comes last.
class CampaignMatchManager : public BaseMatchManager {
 public:
  Template<CampaignBoss> minibossPrefab;
  Ref<CampaignBoss> finalBossObject;
  // Child i holds row boss i.
  Ref<SceneObject> minibossParent;
  Ref<Label> enemiesLeftText;
  Ref<SceneObject> enemiesLeftObject;
  // One shows for each boss that dies, the last first.
  std::vector<Ref<SceneObject>> graves;

  // The row bosses still standing, in the node's order.
  std::vector<Ref<CampaignBoss>> miniBosses;
  // Those and the final boss, while they can be hit in the row.
  std::vector<Ref<CampaignBoss>> allEnemies;
  // The player's cells that a boss has locked.
  std::vector<Ref<GridCell>> lockedCells;

  int SpawnedEnemies() const { return spawnedEnemies; }

  void Init() override;
  void GameStateChanged() override;
  void GeneratePools() override;
  void GetCells() override;
  void RegenerateGrid() override;
  void InitPlayers() override;
  void SpawnEnemy() override;
  Ref<Enemy> SpawnEnemy(Creep* creep, bool onPlayerPath) override;
  void SpawnMiniboss() override;
  void SpawnBoss() override;
  void SpawnBoss(Creep* bossData, int health) override;
  void SpawnGrave() override;
  void CellClicked(const ClickedCell_Event& event) override;
  std::vector<Ref<SpriteRenderer>> GetCellsRenderer(bool ofPlayer) override;
  void CheckForWin() override;
  void EndMatch(bool playerWin) override;

  // Puts the row boss that was called down on the path, once its arrival has played.
  void SpawnMBObject(Creep* miniBoss, int health);
  void RemoveBoss(int index);
  void RemoveBoss(Ref<CampaignBoss> boss);
  Routine UnlockCells(float delay);

  void OnStart() override;
  void OnUpdate() override;

 private:
  const Campaign_Node& Node() const;
  void SetUpBosses();
  void AddBoss(Ref<CampaignBoss> boss, OpponentBoss* kind);
  void BeginBossPhase(Routine arrival);
  // Begins the count of the running wave's zombies.
  void CountWave();
  void SetSpawnedEnemies(int count);
  void CheckWaveEnd();
  void StepSpawns();
  void WaveCleared();
  bool IsWon() const;
  void GoToNextWave();
  void ReportResult(bool playerWin);

  Ref<CampaignManager> campaignManager;
  OpponentBoss* finalBossConfig = nullptr;
  // Of the running wave.
  int spawnedEnemies = 0;
  int enemyCount = 0;
  // Of the node's `totalWaves`.
  int wavesLeft = 0;
  int gravesLeft = 0;
};
