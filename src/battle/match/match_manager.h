#pragma once

#include "battle/match/base_match_manager.h"

// Directs a match against a rival. Both paths get the same zombies, mini-bosses on a timer and a boss
// at the end of every wave, until one castle falls.
class MatchManager : public BaseMatchManager {
 public:
  using BaseMatchManager::SpawnBoss;
  using BaseMatchManager::SpawnEnemy;

  void Init() override;
  void GameStateChanged() override;
  void GetCells() override;
  void RegenerateGrid() override;
  void InitPlayers() override;
  Ref<Enemy> SpawnEnemy(Creep* creep, bool onPlayerPath) override;
  void SpawnMiniboss() override;
  void SpawnBoss() override;
  std::vector<Ref<SpriteRenderer>> GetCellsRenderer(bool ofPlayer) override;
  void CheckForWin() override;
  void EndMatch(bool playerWin) override;

  void OnStart() override;
  void OnUpdate() override;

 private:
  bool IsCampaign() const { return config->gameMode == GameMode::Campaign; }
  void CountElements();
  void EndBossPhase();
  void StepSpawns();
  void SettleCampaign(bool playerWin);
  // These two return the trophies at stake.
  int SettleWin();
  int SettleLoss();
  void ReportResult(bool playerWin, int trophies, int coins);
};
