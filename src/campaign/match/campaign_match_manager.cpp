/*
 * Runs a campaign match in which waves of creeps come down the path while bosses wait in a row
 * above. OnStart reads the selected node, sets up bosses and pools and starts the countdown. After
 * that OnUpdate drives the spawning, looks for the end of a wave and moves on once a called boss
 * has left the path. The allEnemies list holds the bosses still in the row, not the creeps on the
 * path, and bossPhase holds back normal spawning while a boss is down there. Wins and losses found
 * here go through EndMatch, which acts only once.
 */
#include "campaign/match/campaign_match_manager.h"

#include "abilities/fx/fx_manager.h"
#include "battle/boosters/booster_manager_td.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/text_manager.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/grid/gameplay_grid.h"
#include "board/grid/grid_events.h"
#include "board/runtime_match_data.h"
#include "campaign/campaign_analytics_events.h"
#include "campaign/campaign_manager.h"
#include "campaign/match/campaign_boss.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/opponent_boss.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/analytics/match_analytics_events.h"
#include "core/profile/profile.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(CampaignMatchManager, BaseMatchManager) {
  FIELDS(minibossPrefab, finalBossObject, minibossParent, enemiesLeftText, enemiesLeftObject, graves);
}

namespace {
constexpr int kZombieCopies = 30;
constexpr int kEnergyRequired = 3;
}  // namespace

const Campaign_Node& CampaignMatchManager::Node() const { return *campaignManager->selectedNode; }

// The order counts: SetUpBosses uses finalBossConfig, and Init reads config and ends by starting
// the countdown, so it comes last.
void CampaignMatchManager::OnStart() {
  campaignManager = CampaignManager::Instance;
  campaignManager->lastMatchWasCampaign = true;
  finalBossConfig = Node().finalBoss;
  config = Node().matchConfig;
  wavesLeft = Node().totalWaves;
  gravesLeft = Count(graves);
  SetUpBosses();
  PrepareMatch(true);
  CountWave();
  GeneratePools();
  Init();
}

void CampaignMatchManager::SetUpBosses() {
  // Limited by the places in the row: with five kinds and three places, only the first three get a
  // boss.
  for (int i = 0; i < std::min(Count(Node().miniBosses), minibossParent->ChildCount()); ++i) {
    const Ref<CampaignBoss> boss = Instantiate(minibossPrefab, minibossParent->Child(i));
    boss->object->SetLocalPosition({});
    AddBoss(boss, Node().miniBosses[i]);
    miniBosses.push_back(boss);
  }
  AddBoss(finalBossObject, finalBossConfig);
}

void CampaignMatchManager::AddBoss(Ref<CampaignBoss> boss, OpponentBoss* kind) {
  boss->Init(kind);
  boss->OnDie.Add(this, [this, boss] {
    // Removed before the check, as CheckForWin takes an empty allEnemies for a win.
    RemoveBoss(boss);
    CheckForWin();
  });
  allEnemies.push_back(boss);
}

void CampaignMatchManager::GeneratePools() {
  GenerateTextPools();
  const auto list = [this](Creep* creep) {
    CollectionExtensions::Update(creeps, creep);
    CollectionExtensions::Update(creeps, creep->enemyTemplate->creepObject);
  };
  for (const CampaignCreep& creep : Node().creeps) list(creep.zombie);
  for (const OpponentBoss* boss : Node().miniBosses) list(boss->bossData);
  for (Creep* creep : creeps) enemiesPool[creep] = {creep->enemyTemplate, kZombieCopies, enemiesContainer};
}

void CampaignMatchManager::Init() {
  PrepareWaves();
  InitGrid(config->gridPattern);
  InitPlayers();
  InitRNG();
  if (HasNullBooster() || Node().disableBooster) HideBooster();
  SetBossIndex(bossSpawnRNG.GetRandom());
  runtimeMatchData->SetState(MatchmakingState::StartedMatch);
  StartRoutine(Starting(kCountdownSeconds));
}

void CampaignMatchManager::InitPlayers() {
  boosterManager->Init(gameplayGrid);
  InitPlayer(player);
  InitBooster(player);
}

void CampaignMatchManager::GameStateChanged() {
  if (runtimeMatchData->state == MatchmakingState::MatchOver) player->object->SetActive(false);
  if (runtimeMatchData->state != MatchmakingState::StartedMatch) return;
  EventManager::Raise(CMP_MATCH_START(matchID, campaignManager->selectedChapter->campaignName, Node().nodeName,
                                      kEnergyRequired, playerCards, player->availableAttackPods));
}

void CampaignMatchManager::GetCells() {
  playerCells = gameplayGrid->CellsOf(true);
  std::erase_if(playerCells, [](const Ref<GridCell>& cell) { return !cell->object->ActiveSelf(); });
  player->textManager->playerCells = GetCellsRenderer(true);
  RegenerateGrid();
}

void CampaignMatchManager::RegenerateGrid() {
  for (const Ref<GridCell>& cell : gameplayGrid->CellsOf(true)) {
    cell->SetIngredient(CollectionExtensions::Random(playerUnits)->unitData->towerIngredient);
  }
}

std::vector<Ref<SpriteRenderer>> CampaignMatchManager::GetCellsRenderer(bool) {
  std::vector<Ref<SpriteRenderer>> renderers;
  for (const Ref<GridCell>& cell : gameplayGrid->CellsOf(true)) renderers.push_back(cell->background);
  return renderers;
}

void CampaignMatchManager::CellClicked(const ClickedCell_Event& event) {
  if (canInteract && event.cell->IsPlayerCell()) SummonFrom(event.cell);
}

Routine CampaignMatchManager::UnlockCells(float delay) {
  co_await Seconds(delay);
  for (const Ref<GridCell>& cell : lockedCells) cell->SetIsPlayerCell(true);
  lockedCells.clear();
}

void CampaignMatchManager::OnUpdate() {
  if (!StepClock()) return;
  // The final boss dying in the row wins at once, even with minibosses still standing.
  if (finalBossObject->health <= 0) return EndMatch(true);
  StepDifficulty();
  if (bossPhase && !player->enemySpawner->bossOnPath) GoToNextWave();
  if (!matchEnded) CheckWaveEnd();
  if (!matchEnded && !bossPhase && !betweenWavesTimer) StepSpawns();
}

void CampaignMatchManager::StepSpawns() {
  const float interval = config->GetSpawnInterval(player->enemySpawner->EnemyCount());
  if (Time::Now() - lastSpawnTime >= interval && spawnedEnemies < enemyCount) {
    SpawnEnemy();
    lastSpawnTime = Time::Now();
  }
  if (!Node().useMinibosses) StepMinibossTimer();
  if (Node().spawnBossOnWaveEnd) StepWaveTimer();
}

void CampaignMatchManager::CheckWaveEnd() {
  const Campaign_Node& node = Node();
  if (spawnedEnemies < enemyCount || player->enemySpawner->EnemyCount() > 0 || node.spawnBossOnWaveEnd) return;
  // waveNumber counts from 0. With no total and startingWaves at 2, a boss can first be called at
  // the end of the third wave. With totalWaves at 5, the end of the wave numbered 4 sends the
  // final boss down with the health it has left.
  const int wavesDone = waveNumber + 1;
  if (node.totalWaves == 0 && wavesDone > node.startingWaves) {
    WaveCleared();
  } else if (node.totalWaves >= 1 && wavesDone >= node.totalWaves) {
    SpawnBoss(finalBossConfig->bossData, finalBossObject->health);
  }
  if (!bossPhase) GoToNextWave();
  // Back to 0 to keep this check quiet in a boss phase: OnUpdate still calls it then, but it
  // returns while fewer are spawned than enemyCount.
  SetSpawnedEnemies(0);
}

// Calls the next boss down, if one is due.
void CampaignMatchManager::WaveCleared() {
  const Campaign_Node& node = Node();
  // With startingWaves at 2 and miniBossRate at 3, a boss is called after waves 5, 8 and 11. The
  // rate must not be 0 where minibosses are used, as it is a divisor.
  if (!node.useMinibosses || (waveNumber + 1 - node.startingWaves) % node.miniBossRate != 0) return;
  // Minibosses go from the last to the first, and the final boss follows when none is left.
  const Ref<CampaignBoss> boss = miniBosses.empty() ? finalBossObject : miniBosses.back();
  // Health 0 would stand for the difficulty health.
  const int health = std::max(ToInt(node.bossPathHealthMultiplier * static_cast<float>(boss->health)), 1);
  if (miniBosses.empty()) {
    SpawnBoss(boss->config->bossData, health);
  } else {
    bossPhase = true;
    boss->LeaveRow();
    RemoveFirst(allEnemies, boss);
    const Ref<EnemySpawner> spawner = player->enemySpawner;
    // Set before the routine starts, because OnUpdate takes a boss phase without a boss on the
    // path for a finished one and would go to the next wave.
    spawner->bossOnPath = true;
    spawner->StartRoutine(spawner->SpawnMiniBoss(boss->config->bossData, health));
  }
  enemiesLeftObject->SetActive(false);
}

// GoToNextWave asks this before AdvanceWave, so waveNumber is still the wave just finished: 4 is
// the last of 5. Without a total, the match is won once no boss is left in the row.
bool CampaignMatchManager::IsWon() const {
  const int totalWaves = Node().totalWaves;
  return finalBossObject->health <= 0 || (totalWaves > 0 ? waveNumber + 1 == totalWaves : allEnemies.empty());
}

void CampaignMatchManager::GoToNextWave() {
  // A row boss that brings the castle down still leaves the path afterwards.
  if (matchEnded) return;
  bossPhase = false;
  StartRoutine(WaitOneSec());
  if (IsWon()) return EndMatch(true);
  enemiesLeftObject->SetActive(true);
  --wavesLeft;
  AdvanceWave();
  CountWave();
}

void CampaignMatchManager::CountWave() {
  enemyCount = Node().EnemiesInWave(waveNumber);
  SetSpawnedEnemies(0);
}

void CampaignMatchManager::SetSpawnedEnemies(int count) {
  spawnedEnemies = count;
  // Counts those yet to appear, not those alive: with 20 in the wave and 5 spawned it shows 15,
  // even if the 5 are still on the path.
  enemiesLeftText->text = fmt::format("Enemies left: {}", enemyCount - spawnedEnemies);
}

void CampaignMatchManager::SpawnEnemy() {
  SetSpawnedEnemies(spawnedEnemies + 1);
  const CampaignCreep creep = CollectionExtensions::Random(Node().creeps);
  player->enemySpawner->SpawnEnemy(creep.zombie, creep.health + GetCreepDifficultyHealth());
}

// Unlike the other overload, this one doesn't count towards the wave, and it passes only the
// difficulty health.
Ref<Enemy> CampaignMatchManager::SpawnEnemy(Creep* creep, bool) {
  return player->enemySpawner->SpawnEnemy(creep, GetCreepDifficultyHealth());
}

void CampaignMatchManager::SpawnMiniboss() {
  if (!miniBosses.empty()) SpawnEnemy(CollectionExtensions::Random(miniBosses)->config->bossData, true);
}

void CampaignMatchManager::SpawnMBObject(Creep* miniBoss, int health) {
  const Ref<Enemy> zombie = SpawnEnemy(miniBoss, true);
  // At 0 the zombie keeps the difficulty health from SpawnEnemy. Its full health is taken
  // afterwards, so that it matches what it starts with.
  if (health > 0) zombie->SetHealth(health);
  zombie->fullHealth = zombie->health;
  zombie->isCampaignMiniboss = true;
  zombie->OnCreepDestroyed.Add(this, &CampaignMatchManager::GoToNextWave);
  // The last miniboss is the one WaveCleared called down. The smoke is shown before RemoveBoss
  // destroys the object it appears on.
  const int calledDown = Count(miniBosses) - 1;
  FxManager::Show("FX_Smoke", miniBosses.at(calledDown)->object);
  RemoveBoss(calledDown);
}

void CampaignMatchManager::SpawnBoss() {
  SetBossIndex(bossSpawnRNG.GetRandom());
  BeginBossPhase(player->enemySpawner->SpawnBoss(bossIndex, GetCreepDifficultyHealth()));
}

void CampaignMatchManager::SpawnBoss(Creep* bossData, int health) {
  BeginBossPhase(player->enemySpawner->SpawnBoss(bossData, health));
  FxManager::Show("FX_Smoke", finalBossObject->object);
  finalBossObject->LeaveRow();
  // Hidden rather than destroyed, because OnUpdate and IsWon go on reading its health.
  finalBossObject->object->SetActive(false);
  RemoveFirst(allEnemies, finalBossObject);
}

// The arrival runs on the side, so that it ends with the match.
void CampaignMatchManager::BeginBossPhase(Routine arrival) {
  Sounds::Play("BossSpawn");
  player->enemySpawner->StartRoutine(std::move(arrival));
  bossPhase = true;
}

void CampaignMatchManager::RemoveBoss(int index) { RemoveBoss(miniBosses.at(index)); }

// Takes a Ref of its own, because the index overload passes an element of miniBosses, which is
// removed here.
void CampaignMatchManager::RemoveBoss(Ref<CampaignBoss> boss) {
  RemoveFirst(allEnemies, boss);
  RemoveFirst(miniBosses, boss);
  Destroy(boss->object);
}

void CampaignMatchManager::SpawnGrave() {
  // Graves appear from the last to the first. With three of them, a fourth death shows none.
  if (gravesLeft > 0) graves.at(--gravesLeft)->SetActive(true);
}

void CampaignMatchManager::CheckForWin() {
  // Looked at first, so a castle that has fallen counts as a loss even with no boss left.
  if (player->castleHealth <= 0) {
    EndMatch(false);
  } else if (allEnemies.empty()) {
    EndMatch(true);
  }
}

void CampaignMatchManager::EndMatch(bool playerWin) {
  if (matchEnded) return;
  matchEnded = true;
  AnnounceEnd();
  ClearSide(player);
  if (playerWin) {
    Sounds::Play("MatchWin");
    // Castle health above the configured amount earns nothing more: 12 with a playerHealth of 10
    // counts as 10. The rewards have to be set before ReportResult, which sends them.
    campaignManager->SetWinRewards(std::min(player->castleHealth, config->playerHealth));
  } else {
    campaignManager->SetLoseRewards();
  }
  StartRoutine(GameEnd(playerWin, 0, 0, false));
  ReportResult(playerWin);
  profile->PlayerStats().Add(ProfileDataFields::Campaign_Matches, 1);
  runtimeMatchData->SetState(MatchmakingState::MatchOver);
}

void CampaignMatchManager::ReportResult(bool playerWin) {
  const std::string& chapter = campaignManager->selectedChapter->campaignName;
  const std::string& node = Node().nodeName;
  EventManager::Raise(CMP_MATCH_COMPLETE(matchID, chapter, node, playerWin, player->towerLevels, player->cardLevels,
                                         matchTime, Count(allEnemies), playerCards));
  EventManager::Raise(CMP_BOOSTER_WALLET(matchID, chapter, node));
  EventManager::Raise(CMP_MATCH_REWARD(matchID, playerWin, campaignManager->rewards, 1));
}
