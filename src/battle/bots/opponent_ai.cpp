/*
 * Drives the bot by a single timer: when it runs out, Decide acts and returns the seconds until
 * the next decision. The difficulty row supplies the weights and the delays, and it is picked from
 * the player's record unless the tutorial has set one. Failed decisions that mana can cure are
 * remembered in targetedDecision and take the place of the next random draw.
 */
#include "battle/bots/opponent_ai.h"

#include "engine/engine.h"

REGISTER(BotDifficulty) {
  FIELDS(name, minWinRate, maxWinRate, waitTime, minDecisionTime, maxDecisionTime, minAmountOfUnits, manaMultiplier,
         decisionsWeights);
}
REGISTER(BotConfig) { FIELDS(difficulties); }
REGISTER(OpponentAI, Bot) { FIELDS(botConfig); }

namespace {
constexpr float kShortestOpeningWait = 0.1f;
constexpr float kLongestOpeningWait = 1;
}  // namespace

// The tutorial may have set the difficulty already.
void OpponentAI::OnStart() {
  if (!difficulty) SetDifficulty(ChooseDifficulty());
  currentDecisionTime = Random::Range(minDecisionTime, maxDecisionTime);
}

int OpponentAI::ChooseDifficulty() const {
  const Record record = PlayerRecord();
  const std::vector<BotDifficulty>& rows = botConfig->difficulties;
  // The order matters. Players with 0 or 1 matches get the first row and those with 2 or 3 the
  // second, whatever their results; only then does a streak bring the last row, ahead of the win
  // rate.
  if (record.played < kFirstMatches) return 0;
  if (record.played < kEarlyMatches) return 1;
  if (record.onStreak) return Count(rows) - 1;
  for (int i = 0; i < Count(rows); ++i) {
    // The lower bound is excluded, so neighbouring rows can share a limit: with 20 to 40 and 40 to
    // 60, a rate of 40 falls in the former.
    if (rows[i].minWinRate < record.winRate && record.winRate <= rows[i].maxWinRate) return i;
  }
  Log::Error("There is no difficulty matching the win rate : {}%", Text::Number(record.winRate));
  return 0;
}

void OpponentAI::SetDifficulty(int index) {
  // An index outside the table throws instead of leaving the bot without weights.
  difficulty = botConfig->difficulties.at(index);
  SetDifficultyData();
}

void OpponentAI::SetDifficultyData() {
  if (!difficulty) return;
  SetWeights(difficulty->decisionsWeights);
  minDecisionTime = difficulty->minDecisionTime;
  maxDecisionTime = difficulty->maxDecisionTime;
  minAmountOfUnits = difficulty->minAmountOfUnits;
  waitTime = difficulty->waitTime;
}

void OpponentAI::SetTutorialData() {
  // The weights follow the order of Decision, so out of 100 parts 95 are idle and 5 are summons.
  // The other actions are never favoured.
  difficulty = BotDifficulty{.name = "Tutorial",
                             .minWinRate = 0,
                             .maxWinRate = 100,
                             .waitTime = 7.5f,
                             .minDecisionTime = 3,
                             .maxDecisionTime = 3,
                             .minAmountOfUnits = 1,
                             .manaMultiplier = 0.75f,
                             .decisionsWeights = {95, 5, 0, 0, 0, 0}};
  Log::Info("[OpponentAI] Setting the tutorial difficulty");
  SetDifficultyData();
}

void OpponentAI::OnUpdate() {
  if (!IsAwake()) return;
  // The update in which the timer drops to zero or below only counts down; the next one decides.
  currentDecisionTime = currentDecisionTime > 0 ? currentDecisionTime - Time::Delta() : Decide();
}

float OpponentAI::Decide() {
  // Taking a remembered decision also clears it, so it comes back only if it fails again below.
  const int decision = targetedDecision != kNone ? std::exchange(targetedDecision, kNone) : actionRNG.GetRandom();
  // The count stops at the minimum, so losing towers later does not bring the opening back.
  if (unitsNr < minAmountOfUnits) {
    // Until the minimum is reached, the drawn decision is set aside and the bot summons at short
    // intervals.
    TakeDecision(kSummon);
    unitsNr = GetUnitsNumber();
    return Random::Range(kShortestOpeningWait, kLongestOpeningWait);
  }
  if (TakeDecision(decision)) return Random::Range(minDecisionTime, maxDecisionTime);
  // Only what mana will make possible is worth waiting for. A missing pair or an empty booster stays as it is
  // until the bot does something else.
  if (decision == kSummon || (decision == kUpgrade && GetUnitsNumber() >= kTowersBeforeUpgrading)) {
    targetedDecision = decision;
  }
  return waitTime;
}

bool OpponentAI::TakeDecision(int decision) {
  // Beyond the tutorial's limit the decision counts as done without any action. The weights do not
  // shift here either, so the tutorial's odds stay fixed.
  if (InTutorial()) return GetUnitsNumber() > kTutorialTowers || Act(decision);
  // Halving comes first so that a change of decision undoes it. A summon weighing 40 stays at 40
  // when first picked after something else, then falls to 20 and 10 on repeats. In the reverse
  // order, the first pick would already leave 20.
  HalveWeight(decision);
  RestoreWeightsUnlessRepeated(decision);
  return Act(decision);
}
