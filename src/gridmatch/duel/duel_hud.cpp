/*
 * Mirrors the match record on screen, partly by notice and partly by polling. Scores, the rival's
 * hand and the result are drawn when their callbacks or events arrive, while the clock and the
 * power buttons are refreshed in OnLateUpdate. The first turn is announced by the director; after
 * that, OnLateUpdate compares shownTurn with the record and calls ShowTurn itself.
 */
#include "gridmatch/duel/duel_hud.h"

#include "board/boosters/booster_base.h"
#include "board/boosters/booster_item_data.h"
#include "board/match_flow_events.h"
#include "board/runtime_match_data.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"
#include "gridmatch/match/difficulty.h"
#include "gridmatch/match/match_manager.h"
#include "gridmatch/seats/player.h"

REGISTER(DuelHud) {
  FIELDS(director, playerScore, opponentScore, round, clock, clockBar, playerColor, opponentColor, playerTurnBanner,
         opponentTurnBanner, boosterButton, boosterCharge, perkButton, opponentHand, result, victory, draw, defeat,
         finalScore);
}

namespace {
void ShowScore(Label& label, int score) {
  // A notice that leaves the number as it was must not replay the animation. The label's object
  // needs a TweenAnimation.
  if (label.text == Text::Number(score)) return;
  label.SetNumber(score);
  label.object->GetComponent<TweenAnimation>()->Restart();
}
}  // namespace

RuntimeMatchData& DuelHud::Record() const { return *director->runtimeMatchData; }

void DuelHud::OnCreate() {
  Record().OnPlayerScoreChanged.Add(this, [this] { ShowScore(*playerScore, Record().playerScore); });
  Record().OnOpponentScoreChanged.Add(this, [this] { ShowScore(*opponentScore, Record().opponentScore); });
  director->OnFirstPlayerSelected.Add(this, &DuelHud::ShowTurn);
  EventManager::AddListener(this, &DuelHud::ShowHand);
  EventManager::AddListener<EndMatch_Event>(this, &DuelHud::ShowResult);
}

void DuelHud::OnLateUpdate() {
  const RuntimeMatchData& record = Record();
  // Until ShowTurn has run once, shownTurn is -1 and there is no turn whose time could be shown.
  if (shownTurn < 0 || record.state != MatchmakingState::StartedMatch) return;
  if (shownTurn != record.currentTurn) ShowTurn();
  const float secondsLeft = director->TurnRemainingTime();
  // Rounding up keeps the last second visible: 0.3 seconds left shows 1, and 0 appears only when
  // the time is up.
  clock->SetNumber(CeilToInt(secondsLeft));
  // With a turn of 20 seconds and 5 left, the bar is a quarter full.
  clockBar->SetFill(InverseLerp(0, director->gameDifficultyManger->TurnTime(), secondsLeft));

  // The player may have no booster, so both its button and its charge bar check for one.
  const Ref<BoosterBase> booster = record.playerBooster;
  perkButton->interactable = record.isMyTurn;
  boosterButton->interactable = record.isMyTurn && booster && booster->IsCharged();
  if (booster) boosterCharge->SetFill(InverseLerp(0, booster->boosterData->maxChargeAmount, booster->CurrentCharge()));
}

void DuelHud::ShowTurn() {
  const RuntimeMatchData& record = Record();
  shownTurn = record.currentTurn;
  // The record counts rounds from 0, so currentRound 0 reads as round 1.
  round->text = fmt::format("Round {} of {}", record.currentRound + 1, director->gameDifficultyManger->NoRounds());
  clockBar->color = record.isMyTurn ? playerColor : opponentColor;
  playerTurnBanner->SetActive(record.isMyTurn);
  opponentTurnBanner->SetActive(!record.isMyTurn);
  Sounds::Play("Turn");
}

void DuelHud::ShowHand(const ShowOpponentHand_Event& event) {
  // The picture's pivot is the fingertip, so it needs no offset.
  opponentHand->SetPosition(event.Position);
  opponentHand->RestartAll();
}

void DuelHud::ShowResult() {
  const RuntimeMatchData& record = Record();
  clock->SetNumber(0);
  finalScore->text = fmt::format("{} : {}", record.playerScore, record.opponentScore);
  // The right verdict is chosen before the panel that holds the result is switched on.
  victory->SetActive(record.Win());
  draw->SetActive(record.Tie());
  defeat->SetActive(record.Lose());
  result->SetActive(true);
  // A draw shares the winner's sound.
  Sounds::Play(record.Lose() ? "MatchLoss" : "MatchWin");
}
