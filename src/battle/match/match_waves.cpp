// The steps of the wave loop that both directors share.

#include "battle/match/base_match_manager.h"
#include "battle/match/wave_number.h"
#include "battle/sides/player_manager.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy_spawner.h"
#include "core/sound/sound_events.h"
#include "core/time/time_utils.h"
#include "engine/engine.h"

namespace {
constexpr float kPauseBetweenWaves = 3;
}  // namespace

// Must run before the first draw from these three. Only the zombie weights are set again later, by
// AdvanceWave.
void BaseMatchManager::InitRNG() {
  creepSpawnRNG.GetTotalWeight(config->waves.at(waveIndex).creepTable);
  minibossSpawnRNG.GetTotalWeight(config->minibossList);
  bossSpawnRNG.GetTotalWeight(config->bossList);
}

void BaseMatchManager::SetBossIndex(int index) {
  bossIndex = index;
  bossIcon->sprite = config->bossList.at(index).creepData->sprite;
}

Routine BaseMatchManager::Starting(float timeIsSeconds) {
  starting = true;
  co_await Seconds(timeIsSeconds);
  starting = false;
}

bool BaseMatchManager::StepClock() {
  // Added before the test below, so matchTime also runs during the countdown.
  matchTime += Time::Delta();
  // The last subtraction can push waveTimer below zero, which the display must not show.
  if (waveTimerText) waveTimerText->text = TimeUtils::TimeToString(std::max(waveTimer, 0.f), false, true, true, false);
  return !starting && !matchEnded && !StopSpawning;
}

void BaseMatchManager::StepDifficulty() {
  if (difficultyTimer > 0) {
    difficultyTimer -= Time::Delta();
    return;
  }
  // Reached in the call after the timer ran out; the overshoot is dropped, not carried into the
  // next step.
  ++difficultySteps;
  difficultyTimer = config->difficultyStepTime;
}

void BaseMatchManager::StepMinibossTimer() {
  if (minibossTimer > 0) {
    minibossTimer -= Time::Delta();
    return;
  }
  SpawnMiniboss();
  minibossTimer = config->minibossTimer;
}

void BaseMatchManager::StepWaveTimer() {
  if (waveTimer <= 0) return SpawnBoss();
  waveTimer -= Time::Delta();
  // With 15 of 60 seconds left, the bar is a quarter full.
  waveBar->SetFill(waveTimer / config->waves.at(waveIndex).duration);
}

Routine BaseMatchManager::WaitOneSec() {
  betweenWavesTimer = true;
  co_await Seconds(kPauseBetweenWaves);
  betweenWavesTimer = false;
}

void BaseMatchManager::AdvanceWave() {
  // With 3 waves the index goes 0, 1, 2, 2, while waveNumber keeps counting.
  if (waveIndex < Count(config->waves) - 1) ++waveIndex;
  ++waveNumber;
  Sounds::PlayCached("SFX_NewWave");
  if (waveText) waveText->SetWaveNumber(waveNumber);

  const CreepSpawnData& wave = config->waves.at(waveIndex);
  // The weights must belong to the current wave, because SpawnEnemy uses the drawn index in that
  // wave's table.
  creepSpawnRNG.GetTotalWeight(wave.creepTable);
  waveTimer = wave.duration;
  OnWaveEnd();
}

int BaseMatchManager::GetCreepDifficultyHealth() const {
  // Holds only the extra health, without baseCreepHealth: coefficient 2, exponent 2 and 3 steps
  // give 12.
  return ToInt(config->DifficultyStepMagnitude(difficultySteps));
}

void BaseMatchManager::SpawnEnemy() {
  // Drawn once, so that both paths get the same kind.
  Creep* creep = config->waves.at(waveIndex).creepTable.at(creepSpawnRNG.GetRandom()).creepData;
  player->enemySpawner->SpawnEnemy(creep, GetCreepDifficultyHealth());
  opponent->enemySpawner->SpawnEnemy(creep, GetCreepDifficultyHealth());
}
