/*
 * Sets up an order match once, then passes the turn between two seats. The state notice or OnStart
 * leads to Init, which prepares the factories, grid and seats and calls StartMatch. After that the
 * turn counter's callback drives OnChangeTurn, which swaps the active seat and counts turns and
 * rounds until MatchOver. playerIndex says who plays; the match record carries the scores, counts
 * and whose turn it is to the rest of the game.
 */
#include "gridmatch/match/match_manager.h"

#include "board/boosters/booster_events.h"
#include "board/grid/gameplay_grid.h"
#include "board/grid/ingredient_data.h"
#include "board/match_flow_events.h"
#include "board/runtime_match_data.h"
#include "core/ui/popup_events.h"
#include "engine/engine.h"
#include "gridmatch/boosters/booster_manager.h"
#include "gridmatch/customers/order_factory.h"
#include "gridmatch/kitchen/order_distributer_base.h"
#include "gridmatch/match/difficulty.h"
#include "gridmatch/match/match_setup.h"
#include "gridmatch/match/turn_counter.h"
#include "gridmatch/seats/network_human.h"
#include "gridmatch/seats/player_scene_objects.h"

REGISTER(Zv::Tilrun::MatchManager) {
  FIELDS(grid, turnCounter, boosterManager, playerObjs, runtimeMatchData, gameDifficultyManger, networkHuman, botPlayer,
         OnTurnChanged, OnFirstPlayerSelected);
}

namespace Zv::Tilrun {
// A state set before this subscription gives no notice here, which is why OnStart checks the state
// itself.
void MatchManager::OnEnable() { runtimeMatchData->OnGameStateChanged.Add(this, &MatchManager::OnGameStateChange); }

void MatchManager::OnDisable() { runtimeMatchData->OnGameStateChanged.Remove(this, &MatchManager::OnGameStateChange); }

// Init makes this subscription, not OnEnable, so it outlasts a disabled spell and ends only here.
void MatchManager::OnDestroy() { turnCounter->OnChangeTurn.Remove(this, &MatchManager::OnChangeTurn); }

Ref<Player> MatchManager::Seat(int index) const { return playerObjs.at(index)->Player; }

float MatchManager::TurnRemainingTime() const { return turnCounter->RemainingTime(); }

void MatchManager::IncrementMatchTime(float seconds) { turnCounter->IncrementTimer(seconds); }

void MatchManager::OnGameStateChange() {
  if (runtimeMatchData->state == MatchmakingState::StartedMatch && !isInitialized) StartRoutine(InitAfterThisFrame());
}

Routine MatchManager::InitAfterThisFrame() {
  co_await EndOfFrame();
  // Both the notice and OnStart may have asked in the same frame.
  if (!isInitialized) Init();
}

// The order matters: the item factory is ready before the grid receives it, both seats have a
// player before InitSeat uses them, and StartMatch comes last because it activates one.
void MatchManager::Init() {
  isInitialized = true;
  runtimeMatchData->SetMatchTimer(0);
  MatchSetup& setup = *runtimeMatchData->matchSetup;
  setup.IngredientManager()->Init();
  setup.OrderManager()->Init();
  grid->Init(gameDifficultyManger->CurrentGridSize(), setup.IngredientManager().get(),
             gameDifficultyManger->CurrentGridPattern());
  boosterManager->Init(grid);

  const Template<Player> opponent = runtimeMatchData->isOnline ? Template<Player>(networkHuman) : botPlayer;
  // Only the opponent is created here. The local seat must already have its Player, since InitSeat
  // dereferences it.
  playerObjs.at(kOpponentSeat)->Player = Instantiate(opponent, object);
  playerObjs.at(kOpponentSeat)->IgnoreTaps();
  for (const Ref<PlayerSceneObjects>& seat : playerObjs) InitSeat(*seat);
  turnCounter->OnChangeTurn.Add(this, &MatchManager::OnChangeTurn);
  StartMatch();
}

void MatchManager::InitSeat(PlayerSceneObjects& seat) {
  MatchSetup& setup = *runtimeMatchData->matchSetup;
  std::shared_ptr<OrderDistributerBase> distributer = GetOrderDistributer(seat);
  seat.Init(setup.PlayerMovement);
  seat.Player->SetObjects(grid, seat.consumers, seat.assemblyPoints, seat.ingredientPreparators, seat.recipePreparators,
                          setup.OrderManager(), std::move(distributer));
  seat.Player->OnScoreChanged.Add(this, &MatchManager::ScoreChanged);
  // The modifier runs once for each seat but gets the same grid every time, so its changes to the
  // grid must bear repetition.
  if (!setup.matchModifier) return;
  setup.matchModifier->ModifyMatch(grid, seat.assemblyPoints, seat.consumers, seat.ingredientPreparators,
                                   seat.recipePreparators);
}

// Called once per seat during Init. A subclass can override it to route food by other rules.
std::shared_ptr<OrderDistributerBase> MatchManager::GetOrderDistributer(const PlayerSceneObjects& seat) {
  return std::make_shared<OrderDistributerBase>(seat.consumers, seat.assemblyPoints, seat.ingredientPreparators,
                                                seat.recipePreparators, runtimeMatchData);
}

void MatchManager::StartMatch() {
  RuntimeMatchData& record = *runtimeMatchData;
  record.SetIsMyTurn(playerIndex == kLocalSeat);
  record.SetCurrentRound(0);
  record.SetCurrentTurn(0);
  record.SetPlayerScore(0);
  record.SetOpponentScore(0);
  record.SetMatchTimer(0);
  turnCounter->StartMatch(gameDifficultyManger->TurnTime());

  // The seat is chosen, recorded and activated before the players start and OnFirstPlayerSelected
  // is raised, so listeners find currentPlayer() and isMyTurn settled.
  playerIndex = ChooseFirstSeat();
  record.SetIsMyTurn(playerIndex == kLocalSeat);
  currentPlayer()->SetIsActive(true);
  for (const Ref<PlayerSceneObjects>& seat : playerObjs) seat->Player->StartMatch();
  OnFirstPlayerSelected();
  Log::Info("[MatchManager] Match started");
}

int MatchManager::ChooseFirstSeat() const {
  const FirstPlayer first = gameDifficultyManger->FirstPlayer();
  if (first == FirstPlayer::Random) return Random::Range(kLocalSeat, kOpponentSeat + 1);
  return first == FirstPlayer::Opponent ? kOpponentSeat : kLocalSeat;
}

// With NoRounds() at 3, the changes of turn numbered 2, 4 and 6 complete rounds 1, 2 and 3, and
// the sixth ends the match. The round is at least 1 when compared, so a limit of 0 is never met.
void MatchManager::OnChangeTurn() {
  constexpr int kTurnsPerRound = 2;
  RuntimeMatchData& record = *runtimeMatchData;
  // Online, the other device says when its turn is over.
  if (record.isOnline && !record.isMyTurn) return;
  // Raised before the swap, so listeners still see the outgoing seat as currentPlayer().
  if (!record.isOnline || playerIndex == kLocalSeat) OnTurnChanged();
  // The counter stopped itself when the turn ran out; without this the next turn would have no
  // running clock.
  turnCounter->ResetTurnTime();
  EventManager::Raise(DeactivateBooster_Event());

  currentPlayer()->SetIsActive(false);
  playerIndex = (playerIndex + 1) % Count(playerObjs);
  currentPlayer()->SetIsActive(true);
  record.SetIsMyTurn(playerIndex == kLocalSeat);

  record.SetCurrentTurn(record.currentTurn + 1);
  if (record.currentTurn % kTurnsPerRound != 0) return;
  record.SetCurrentRound(record.currentRound + 1);
  if (record.currentRound == gameDifficultyManger->NoRounds()) MatchOver();
}

void MatchManager::MatchOver() {
  constexpr int kReasonMatchOver = 2;
  // OnChangeTurn has just activated the next seat, so every seat is switched off, not only the one
  // that finished.
  for (const Ref<PlayerSceneObjects>& seat : playerObjs) seat->Player->SetIsActive(false);
  runtimeMatchData->SetState(MatchmakingState::MatchOver);
  EventManager::Raise(CloseAllPopupEvent());
  EventManager::Raise(EndMatch_Event(kReasonMatchOver));
  // The pause is held under this object's id, so PauseManager keeps it until a resume arrives with
  // the same id.
  EventManager::Raise(RequestForPause_Event(RequestIdOf(*this), true));
  EventManager::Raise(ToggleUserInteraction_Event(false));
}

// The seat to switch off follows from myTurn, not from playerIndex, so repeating a call leaves the
// same seat playing. The record's isMyTurn, turn and round are not touched.
void MatchManager::SetCurrentPlayer(bool myTurn) {
  EventManager::Raise(DeactivateBooster_Event());
  turnCounter->ResetTurnTime();
  Seat(myTurn ? kOpponentSeat : kLocalSeat)->SetIsActive(false);
  playerIndex = myTurn ? kLocalSeat : kOpponentSeat;
  currentPlayer()->SetIsActive(true);
}

// Copies the total from Score() and ignores the change passed in, so a repeated notice does not
// count points twice.
void MatchManager::ScoreChanged(Ref<Player> player, int) {
  if (player == Seat(kLocalSeat)) runtimeMatchData->SetPlayerScore(player->Score());
  if (player == Seat(kOpponentSeat)) runtimeMatchData->SetOpponentScore(player->Score());
}
}  // namespace Zv::Tilrun
