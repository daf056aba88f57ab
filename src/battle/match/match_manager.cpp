/*
 * Runs a match from start to result. OnStart picks the configuration for the arena, Init sets up
 * the grid, the sides and the draws, and OnUpdate then drives the wave loop: zombies and
 * mini-bosses until the wave timer runs out, a boss on each path, a pause, the next wave. A fallen
 * castle or the last campaign wave leads to EndMatch, which settles and reports the result. The
 * flags bossPhase, betweenWavesTimer and matchEnded decide which steps may run.
 */
#include "battle/match/match_manager.h"

#include "battle/boosters/booster_manager_td.h"
#include "battle/match/pvp_analytics_events.h"
#include "battle/match/wave_number.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/text_manager.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/boosters/booster_inventory.h"
#include "board/grid/gameplay_grid.h"
#include "board/runtime_match_data.h"
#include "campaign/campaign_manager.h"
#include "campaign/model/campaign_node.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/profile/profile.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(MatchManager, BaseMatchManager) {}

namespace {
constexpr int kTrophiesPerOwnHeart = 10;
// Negative because SettleLoss returns the change in trophies, not the size of the loss.
constexpr int kTrophiesPerRivalHeart = -6;
constexpr int kCoinsPerMatch = 50;

// A cheat can give a castle far more health than it has hearts.
int Hearts(const PlayerManager& side) {
  // Health below zero becomes 0 hearts, so a last heavy blow cannot flip the sign of the trophies.
  return Clamp(side.castleHealth, 0, BaseMatchManager::Instance->config->playerHealth);
}
}  // namespace

void MatchManager::OnStart() {
  if (CampaignManager::Instance) CampaignManager::Instance->lastMatchWasCampaign = false;
  PrepareMatch(false);

  // An arena below the first entry falls back to that entry, and an empty container makes at()
  // throw. config has to be set before Init, which reads it at once.
  const auto* entry = matchConfigContainer->GetConfig(profile->OnlineData().GetInt(OnlineDataFields::Arena));
  config = (entry ? *entry : matchConfigContainer->matchConfigData.at(0)).matchConfig;
  GeneratePools();
  Init();
}

void MatchManager::Init() {
  PrepareWaves();
  InitGrid(config->gridPattern);
  InitPlayers();
  // Has to come before the boss draw below, because it hands bossSpawnRNG its weights.
  InitRNG();
  if (HasNullBooster()) HideBooster();
  waveText->Init(waveNumber);
  SetBossIndex(bossSpawnRNG.GetRandom());
  runtimeMatchData->SetState(MatchmakingState::StartedMatch);
  StartRoutine(Starting(kCountdownSeconds));
  CountElements();
}

void MatchManager::CountElements() {
  // Cleared first, so that a repeated call does not add to the old totals.
  unitAlignament = {};
  for (const UnitItemData* dragon : playerUnits) ++unitAlignament.at(static_cast<int>(dragon->element));
  CheckAlignament();
}

void MatchManager::GameStateChanged() {
  if (runtimeMatchData->state == MatchmakingState::StartedMatch) {
    EventManager::Raise(PVP_MATCH_START(playerCards, opponentCards, matchID, player->availableAttackPods));
  } else if (runtimeMatchData->state == MatchmakingState::MatchOver) {
    player->object->SetActive(false);
    opponent->object->SetActive(false);
  }
}

void MatchManager::GetCells() {
  playerCells = gameplayGrid->CellsOf(true);
  opponentCells = gameplayGrid->CellsOf(false);
  player->textManager->playerCells = GetCellsRenderer(true);
  opponent->textManager->playerCells = GetCellsRenderer(false);
  RegenerateGrid();
}

void MatchManager::RegenerateGrid() {
  for (const Ref<GridCell>& cell : gameplayGrid->cells) {
    const UnitItemData* dragon = CollectionExtensions::Random(cell->IsPlayerCell() ? playerUnits : opponentUnits);
    cell->SetIngredient(dragon->unitData->towerIngredient);
  }
}

std::vector<Ref<SpriteRenderer>> MatchManager::GetCellsRenderer(bool ofPlayer) {
  std::vector<Ref<SpriteRenderer>> renderers;
  for (const Ref<GridCell>& cell : gameplayGrid->CellsOf(ofPlayer)) renderers.push_back(cell->background);
  return renderers;
}

void MatchManager::InitPlayers() {
  boosterManager->Init(gameplayGrid);
  InitPlayer(player);
  InitBooster(player);
  // In a campaign match the opponent gets neither InitPlayer nor InitBooster.
  if (IsCampaign()) return;
  InitPlayer(opponent);
  InitBooster(opponent);
}

void MatchManager::OnUpdate() {
  if (!StepClock()) return;
  // Stands before the checks below, so zombies go on toughening through boss fights and pauses.
  StepDifficulty();
  // Both paths must be clear, so the side that beats its boss first waits for the other.
  if (bossPhase && !player->enemySpawner->bossOnPath && !opponent->enemySpawner->bossOnPath) EndBossPhase();
  if (bossPhase || betweenWavesTimer) return;
  StepSpawns();
  StepMinibossTimer();
  StepWaveTimer();
}

void MatchManager::EndBossPhase() {
  bossPhase = false;
  waveTimerObject->SetActive(true);
  StartRoutine(WaitOneSec());
  AdvanceWave();
  // AdvanceWave has already raised waveNumber: with totalWaves at 5, the win comes as the number
  // goes from 4 to 5.
  if (IsCampaign() && waveNumber == CampaignManager::Instance->selectedNode->totalWaves) EndMatch(true);
}

void MatchManager::StepSpawns() {
  const int crowd = player->enemySpawner->EnemyCount() + opponent->enemySpawner->EnemyCount();
  // Boss fights and pauses count towards the wait: with an interval of 2 seconds and a fight of
  // 10, a zombie comes as soon as spawning resumes.
  if (Time::Now() - lastSpawnTime < config->GetSpawnInterval(crowd)) return;
  SpawnEnemy();
  lastSpawnTime = Time::Now();
}

Ref<Enemy> MatchManager::SpawnEnemy(Creep* creep, bool onPlayerPath) {
  return (onPlayerPath ? player : opponent)->enemySpawner->SpawnEnemy(creep, GetCreepDifficultyHealth());
}

void MatchManager::SpawnMiniboss() {
  // One draw serves both paths, which keeps the match even.
  Creep* creep = config->minibossList.at(minibossSpawnRNG.GetRandom()).creepData;
  SpawnEnemy(creep, true);
  SpawnEnemy(creep, false);
}

void MatchManager::SpawnBoss() {
  SetBossIndex(bossSpawnRNG.GetRandom());
  Sounds::Play("BossSpawn");
  // Each spawner runs its own routine, but with the same boss and the same extra health.
  for (const Ref<EnemySpawner>& spawner : {player->enemySpawner, opponent->enemySpawner}) {
    spawner->StartRoutine(spawner->SpawnBoss(bossIndex, GetCreepDifficultyHealth()));
  }
  waveTimerObject->SetActive(false);
  bossPhase = true;
}

void MatchManager::CheckForWin() {
  // Tested first, so the match is lost if both castles are down.
  if (player->castleHealth <= 0) return EndMatch(false);
  if (opponent->castleHealth <= 0) EndMatch(true);
}

void MatchManager::EndMatch(bool playerWin) {
  if (matchEnded) return;
  // Set before anything is settled, so that a second call returns above and cannot pay out twice.
  matchEnded = true;
  AnnounceEnd();
  ClearSide(player);
  ClearSide(opponent);

  int trophies = 0;
  int coins = 0;
  if (IsCampaign()) {
    SettleCampaign(playerWin);
  } else {
    trophies = playerWin ? SettleWin() : SettleLoss();
    coins = kCoinsPerMatch;
  }
  if (!InTutorial) StartRoutine(GameEnd(playerWin, trophies, coins, false));
  profile->PlayerStats().Add(ProfileDataFields::PVP_Matches, 1);
  ReportResult(playerWin, trophies, coins);
  runtimeMatchData->SetState(MatchmakingState::MatchOver);
}

void MatchManager::SettleCampaign(bool playerWin) {
  if (!playerWin) return CampaignManager::Instance->SetLoseRewards();
  Sounds::Play("MatchWin");
  CampaignManager::Instance->SetWinRewards(Hearts(*player));
}

int MatchManager::SettleWin() {
  Sounds::Play("MatchWin");
  if (!InTutorial) {
    Wallet& stats = profile->PlayerStats();
    stats.Add(ProfileDataFields::CurrentWinStreak, 1);
    stats.Add(ProfileDataFields::MatchesWon, 1);
    stats.Set(ProfileDataFields::CurrentLoseStreak, 0);
  }
  // 3 hearts left are worth 30 trophies.
  return kTrophiesPerOwnHeart * Hearts(*player);
}

int MatchManager::SettleLoss() {
  Sounds::Play("MatchLoss");
  Wallet& stats = profile->PlayerStats();
  stats.Set(ProfileDataFields::CurrentWinStreak, 0);
  stats.Add(ProfileDataFields::CurrentLoseStreak, 1);

  // A booster is used up only by a match that was lost in spite of it.
  const BoosterItemData* booster = boosterManager->boosterInventory->PlayerSelectedBooster();
  const bool spent = !InTutorial && booster && player->boosterUseCount > 0;
  // The check on the quantity keeps the stock from falling below zero.
  if (spent && booster->SavedData->quantity > 0) --booster->SavedData->quantity;
  // A rival with 2 hearts left costs 12 trophies; one whose castle fell as well costs none.
  return kTrophiesPerRivalHeart * Hearts(*opponent);
}

void MatchManager::ReportResult(bool playerWin, int trophies, int coins) {
  EventManager::Raise(PVP_MATCH_COMPLETED(playerWin, player->towerLevels, opponent->towerLevels, matchTime, coins,
                                          trophies, matchID, player->cardLevels, opponent->cardLevels, playerCards,
                                          opponentCards));
  EventManager::Raise(PVP_MATCH_STATS(matchID, player, opponent, playerWin, Hearts(*player), Hearts(*opponent),
                                      player->availableAttackPods, trophies, coins, matchTime));
  EventManager::Raise(PVP_BOOSTER_WALLET(matchID, boosterManager->boosterInventory));
}
