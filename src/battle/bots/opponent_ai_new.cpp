/*
 * Plays one side of a match by itself, driven frame by frame from OnUpdate. Init must run first:
 * it picks a difficulty from the player's record, which supplies the decision weights and the
 * waits. A tutorial match stops short of that, so the code that can run there checks for a missing
 * config. Decide asks NextDecision for a retry or a fresh pick and hands it to TakeDecision, while
 * a separate timer looks for misplaced dragons to swap. The `conditionals` flags carry the state
 * of the match between these paths.
 */
#include "battle/bots/opponent_ai_new.h"

#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "collection/cards_upgrade_config.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/profile/profile.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(Opponent::OpponentAI_New, Bot) { FIELDS(botConfig); }

namespace Opponent {
namespace {
constexpr int kMaxRetries = 2;
// Against a player who wins more often than this, the bot stops leaving everything to chance.
constexpr float kStrongPlayerRate = 60;
constexpr int kEndangeredHearts = 2;
constexpr float kSparseBoard = 0.4f;
constexpr int kHoldFireUpTo = 49;
// The opening summons come a little slower than other decisions.
constexpr float kOpeningMinDelay = 0.2f;
constexpr float kOpeningMaxDelay = 0.5f;
constexpr float kTutorialMinWait = 1.5f;
constexpr float kTutorialMaxWait = 4;
// What the state of the match does to a decision's weight.
constexpr float kEndangeredIdling = 0.85f;
constexpr float kEndangeredHardIdling = 0.5f;
constexpr float kBoosterUrge = 1.3f;
constexpr float kMergeUrge = 1.5f;

int RollPercent() { return Random::Range(0, 101); }

// Takes the pods by value, so the filter works on a copy and the caller's list stays whole. An
// empty pod is dropped before its unit is read.
std::vector<Ref<TowerPod>> Holding(std::vector<Ref<TowerPod>> pods, ActiveAbilityType kind) {
  std::erase_if(pods,
                [kind](const auto& pod) { return !pod->occupied || pod->currentUnit->activeAbilityType != kind; });
  return pods;
}
}  // namespace

void OpponentAI_New::Init() {
  // Removing first keeps a repeated Init from being told of each wave twice.
  Match().OnWaveEnd.RemoveAll(this);
  Match().OnWaveEnd.Add(this, &OpponentAI_New::WaveEnd);
  const Record record = PlayerRecord();
  winRate = record.winRate;
  Log::Error("[OpponentAI]Won:{} | Played:{}", record.won, record.played);

  SetWeights(std::vector<int>(kDecisionCount));
  // Stands as a decision to retry, so the first one after Init is normally to idle instead of a
  // random draw.
  targetedDecision = kIdle;
  conditionals = {};
  timer1 = kBoardCheckTime;
  timer2 = kMergeUrgeTime;
  configBracket = botConfig->GetBracket(Match().profile->OnlineData().GetInt(OnlineDataFields::Trophies));
  GetPods();
  if (InTutorial()) return;

  Adopt(ChooseDifficulty(record));
  minWaitTime = configData->minDecisionTime;
  maxWaitTime = configData->maxDecisionTime;
  RaiseCardLevels();
}

void OpponentAI_New::OnDisable() {
  Bot::OnDisable();
  if (BaseMatchManager::Instance) Match().OnWaveEnd.RemoveAll(this);
}

void OpponentAI_New::GetPods() {
  supportPods.clear();
  attackPods.clear();
  for (const Ref<TowerPod>& pod : playerManager->towerPods)
    (pod->IsAttackPod() ? attackPods : supportPods).push_back(pod);
}

// Experience is checked first, then a streak, then the win rate, so a newcomer on a streak still
// gets an easy bot. The ranges exclude their lower bound: with 40 to 50 and 50 to 60, a rate of
// exactly 50 falls in the first. A rate that fits no range ends up at Medium, or at the bracket's
// first item if there is no Medium.
const BotConfigItem& OpponentAI_New::ChooseDifficulty(const Record& record) const {
  Difficulty wanted = Difficulty::Medium;
  if (record.played < kFirstMatches) {
    wanted = Difficulty::VeryEasy;
  } else if (record.played < kEarlyMatches) {
    wanted = Difficulty::Easy;
  } else if (record.onStreak) {
    wanted = Difficulty::VeryHard;
  } else {
    for (const BotConfigItem& item : configBracket->difficulties) {
      if (item.minWinRate < record.winRate && record.winRate <= item.maxWinRate) return item;
    }
  }
  const BotConfigItem* item = botConfig->GetBotDifficulty(*configBracket, wanted);
  return item ? *item : configBracket->difficulties.at(0);
}

// Keeps pointers into the item, so it must live in the config and not be a temporary.
void OpponentAI_New::Adopt(const BotConfigItem& item) {
  currentDifficulty = &item;
  configData = &item.config;
  SetDifficulty();
}

void OpponentAI_New::SetDifficulty() {
  SetWeights(configData->decisionsWeights);
  swappingCheckTime = botConfig->swapCheckTime;
}

void OpponentAI_New::SetDifficulty(int index) { Adopt(configBracket->difficulties.at(index)); }

void OpponentAI_New::SetDifficulty(Difficulty difficulty) {
  if (const BotConfigItem* item = botConfig->GetBotDifficulty(*configBracket, difficulty)) Adopt(*item);
}

void OpponentAI_New::SetTutorialData() {
  SetWeights({100, 10, 0, 0, 0, 0});
  Log::Info("[OpponentAI_New] Setting the tutorial difficulty");
  minWaitTime = kTutorialMinWait;
  maxWaitTime = kTutorialMaxWait;
}

void OpponentAI_New::RaiseCardLevels() {
  const Vec2 bonus = currentDifficulty->cardLevelBonus;
  for (const UnitItemData* type : playerManager->playerUnits) {
    int& level = playerManager->cardLevels.at(type->unitData);
    // Levels count from 0, so a limit of 10 allows 9 at most: level 8 with a bonus of 3 gives 11
    // and is cut to 9.
    const int top = Match().cardsUpgradeConfig->RarityRow(type->category).levelLimit - 1;
    level = Clamp(level + Random::Range(ToInt(bonus.x), ToInt(bonus.y)), 0, top);
  }
}

bool OpponentAI_New::IsHard() const { return currentDifficulty && currentDifficulty->difficulty >= Difficulty::Hard; }

void OpponentAI_New::OnUpdate() {
  if (!IsAwake()) return;
  if (swappingCheckTime > 0) {
    swappingCheckTime -= Time::Delta();
  } else {
    SwapCheck();
  }
  if (currentDecisionTime > 0) {
    currentDecisionTime -= Time::Delta();
  } else {
    Decide();
  }
  if (configData && !IsHard() && !InTutorial()) UpdateDifficultyTimers();
}

// A failed discard or booster sets no wait: the bot decides again in the next frame.
void OpponentAI_New::Decide() {
  const int decision = NextDecision();
  // `totalUnits` is recounted only in this branch, so once the minimum is reached, towers lost
  // later do not bring the opening back.
  if (configData && !InTutorial() && totalUnits < configData->minAmountOfUnits) {
    TakeDecision(kSummon);
    totalUnits = GetUnitsNumber();
    currentDecisionTime = Random::Range(minWaitTime + kOpeningMinDelay, maxWaitTime + kOpeningMaxDelay);
  } else if (TakeDecision(decision)) {
    currentDecisionTime = Random::Range(minWaitTime, maxWaitTime);
  } else if (decision <= kUpgrade) {
    // Remembered for NextDecision. Without a config, as in a tutorial, no wait is set and the
    // retry comes in the next frame.
    targetedDecision = decision;
    ++triesToTakeDecision;
    if (configData) currentDecisionTime = configData->waitTime;
  }
}

// Clears the remembered decision as it reads it. The first and second counted failures are each
// followed by a retry; the third lifts the count to 3, above kMaxRetries, so a fresh pick is made
// and the count starts again.
int OpponentAI_New::NextDecision() {
  const int retry = std::exchange(targetedDecision, kNone);
  if (triesToTakeDecision <= kMaxRetries) return retry != kNone ? retry : Pick();
  triesToTakeDecision = 0;
  return Pick();
}

// Two branches act on the spot: a hard bot with a full board upgrades or else merges, and one with
// a charged booster uses it. They return kIdle so that Decide does not carry out a second move in
// the same turn.
int OpponentAI_New::Pick() {
  if (winRate <= kStrongPlayerRate || InTutorial()) return actionRNG.GetRandom();
  if (conditionals[kSummon]) return kSummon;
  if (IsHard() && allPodsOccupied) {
    if (!TakeDecision(kUpgrade)) TakeDecision(kMerge);
    return kIdle;
  }
  if (!IsHard() || !IsBoosterCharged()) return actionRNG.GetRandom();
  TakeDecision(kBooster);
  return kIdle;
}

bool OpponentAI_New::TakeDecision(int decision) {
  Log::Error("[OpponentAI_New] Decision: {}", decision);
  if (RollPercent() > kHoldFireUpTo) FireChargedAbilities();
  if (!InTutorial()) {
    CheckConditionals();
    HalveWeight(decision);
  } else if (GetUnitsNumber() > kTutorialTowers) {
    // Reported as a success though nothing is done, so that Decide sets the normal wait and no
    // retry follows.
    return true;
  }
  RestoreWeightsUnlessRepeated(decision);
  return Act(decision);
}

void OpponentAI_New::FireChargedAbilities() {
  for (const Ref<TowerPod>& pod : Holding(playerManager->attackPods, ActiveAbilityType::Attack)) {
    if (pod->tower && pod->tower->activeAbilityCharged) pod->tower->TriggerActiveAbility(nullptr, true);
  }
}

void OpponentAI_New::SwapCheck() {
  // Restarted before the checks, so that a swap that cannot happen waits a full period too.
  swappingCheckTime = botConfig->swapCheckTime;
  const std::vector<Ref<TowerPod>> benched = Holding(supportPods, ActiveAbilityType::Attack);
  const std::vector<Ref<TowerPod>> misplaced = Holding(attackPods, ActiveAbilityType::Support);
  if (benched.empty() || misplaced.empty() || !currentDifficulty) return;
  if (currentDifficulty->swappingChance <= RollPercent()) return;
  playerManager->towerMerge->EnableSwapping(CollectionExtensions::Random(benched));
  playerManager->towerMerge->SwapPosition(CollectionExtensions::Random(misplaced));
}

// Each flag lets its weight be scaled once; without it the factor would compound with every
// decision, from 100 to 85 to about 72 and on down.
void OpponentAI_New::CheckConditionals() {
  if (!conditionals[kIdle] && playerManager->castleHealth <= kEndangeredHearts)
    ScaleDefaultWeight(kIdle, IsHard() ? kEndangeredHardIdling : kEndangeredIdling);
  if (!IsHard() && !conditionals[kBooster] && IsBoosterCharged()) ScaleDefaultWeight(kBooster, kBoosterUrge);
}

void OpponentAI_New::UpdateDifficultyTimers() {
  if ((timer1 -= Time::Delta()) <= 0) {
    timer1 = kBoardCheckTime;
    const int towers = GetUnitsNumber();
    if (towers < configData->minAmountOfUnits) {
      TakeDecision(kSummon);
      TakeDecision(kSummon);
    }
    // With 15 pods, 5 towers make 0.33 and count as sparse. The count dates from before the two
    // summons above.
    const bool sparse = static_cast<float>(towers) / Count(playerManager->towerPods) < kSparseBoard;
    if (sparse && !conditionals[kMerge]) ScaleDefaultWeight(kMerge, kMergeUrge);
  }
  // The timer is reduced only while merging is favoured, so it stands still otherwise and the urge
  // lasts about 15 seconds.
  if (conditionals[kMerge] && (timer2 -= Time::Delta()) <= 0) {
    timer2 = kMergeUrgeTime;
    ResetDefaultWeight(kMerge);
  }
}

void OpponentAI_New::ScaleDefaultWeight(int decision, float factor) {
  defaultWeights.at(decision) = ToInt(static_cast<float>(defaultWeights.at(decision)) * factor);
  conditionals[decision] = true;
}

// Copies the configured weight back instead of dividing by the factor, so no rounding is left
// over. Clearing the flag allows the next scaling.
void OpponentAI_New::ResetDefaultWeight(int decision) {
  if (configData) defaultWeights.at(decision) = configData->decisionsWeights.at(decision);
  conditionals[decision] = false;
}

// After every second wave a hard bot fills its board.
void OpponentAI_New::WaveEnd() {
  const int wave = Match().waveNumber;
  if (IsHard() && wave != 0 && wave % 2 == 0 && !IsBoardFull()) conditionals[kSummon] = true;
}

// Ends the filling that WaveEnd began, and lets Pick turn a hard bot to upgrades and merges until
// a pod is freed.
void OpponentAI_New::OnBoardFull() {
  conditionals[kSummon] = false;
  allPodsOccupied = true;
}

void OpponentAI_New::OnBoosterRequested() {
  if (conditionals[kBooster]) ResetDefaultWeight(kBooster);
}

}  // namespace Opponent
