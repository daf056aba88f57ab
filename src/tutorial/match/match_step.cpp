/*
 * Gives the tutorial steps their common tools for steering a live battle: locking and freeing it,
 * dealing decks, guiding summons and waiting for the end. The state of the battle lives in the one
 * match manager, which Match() looks up on each call and which must therefore exist first. A stage
 * opens with OpenStage, which shuts things off, and later steps open them again one by one. Guided
 * and real taps share ClickedCell_Event, so code that listens for summons need not tell them
 * apart. Steps usually close through Finish, while popups with a time limit close through Answer,
 * which lets one ending through.
 */
#include "tutorial/match/match_step.h"

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/grid/gameplay_grid.h"
#include "board/grid/grid_events.h"
#include "board/runtime_match_data.h"
#include "campaign/campaign_manager.h"
#include "campaign/match/campaign_match_manager.h"
#include "collection/units_inventory.h"
#include "core/events/core_events.h"
#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

REGISTER(MatchStep, GuidedStep) { FIELDS(dark, mask, cellBlocker, upgradeBlocker); }
REGISTER(GreetingStep, MatchStep) { FIELDS(messagePosYPos); }
REGISTER(TimedPopupStep, MatchStep) { FIELDS(autoNextTime); }
REGISTER(StageStart, TimedPopupStep) { FIELDS(boosterVFX, countdown); }

namespace {
constexpr float kEndCheckSeconds = 0.1f;
constexpr int kLessonCardLevel = 1;

// The tutorial's own deck. Nothing of it is saved.
struct LessonDeck {
  // The two lists run in parallel: the same place in both stands for the same dragon.
  std::vector<UnitItemData*> unitItemDatas;
  CardList cardsDatas;
};

// Goes through the inventory in its own order and stops at kDeckSize. The deck comes out shorter
// if too few dragons qualify.
LessonDeck StarterDeck(const UnitsInventory& inventory, bool mustBeInDeck) {
  LessonDeck deck;
  for (int i = 0; i < Count(inventory.items) && Count(deck.unitItemDatas) < kDeckSize; ++i) {
    UnitItemData* type = inventory.items[i];
    if (!type->unlockedByDefault || (mustBeInDeck && !type->inDeckByDefault)) continue;
    deck.unitItemDatas.push_back(type);
    // The index is the dragon's place in the inventory, not in the deck. If items 0 and 2 qualify,
    // the second card is created with 2.
    deck.cardsDatas.push_back(Card::Create(*type, i, kLessonCardLevel));
  }
  return deck;
}

// Slot by slot, the side's own card of that dragon if it brought one.
CardList PreferOwned(CardList cards, const CardList& owned) {
  // The lesson's deck decides the slots and their order, and owned cards of other dragons are
  // ignored. A replaced slot shares the owner's card object and does not copy it.
  for (std::shared_ptr<Card>& card : cards) {
    const auto kin = std::ranges::find(owned, card->itemDataIndex, &Card::itemDataIndex);
    if (kin != owned.end()) card = *kin;
  }
  return cards;
}
}  // namespace

BaseMatchManager& MatchStep::Match() { return *BaseMatchManager::Instance; }
PlayerManager& MatchStep::Player() { return *Match().player; }

Ref<GridCell> MatchStep::CellOfLowerHalf(int index) {
  const Matrix<Ref<GridCell>>& cells = Match().gameplayGrid->cells;
  return cells[cells.Count() / 2 + index];
}

void MatchStep::TapCell(Ref<GridCell> cell) {
  EventManager::Raise(ClickedCell_Event(cell, /*isPremiumIngredient=*/false, /*playerTap=*/true));
}

void MatchStep::AnnounceInteraction(bool allowed) { EventManager::Raise(ToggleUserInteraction_Event(allowed)); }

void MatchStep::AllowInteraction(bool allowed) {
  AnnounceInteraction(allowed);
  Match().canInteract = allowed;
}

bool MatchStep::IsReplay() { return Match().runtimeMatchData->tutorialData->completed; }

void MatchStep::OfferSkip() {
  if (!IsReplay()) return;
  const Ref<Button> skip = Overlay().skipTutorialButton;
  skip->object->SetActive(true);
  // Bound to the match and not to this step, so the button goes on working through the later steps
  // until a closing step clears it.
  skip->onClick.Add(&Match(), &BaseMatchManager::SkipTutorial);
}

Wait MatchStep::PathCleared() {
  // An empty path satisfies this at once, so it has to be awaited after the zombies are spawned.
  return Until([] { return Player().enemySpawner->enemies.empty(); });
}

void MatchStep::Finish(Action then, float seconds) {
  HideMessage();
  HidePointer();
  Complete();
  HandOver(std::move(then), seconds);
}

void MatchStep::ReleaseBattle() {
  Match().canInteract = true;
  Match().DisableOpponent = Match().StopSpawning = false;
  cellBlocker->SetActive(false);
}

Routine MatchStep::EndStageWithBattle() {
  const Ref<CampaignMatchManager> battle = BaseMatchManager::Instance.As<CampaignMatchManager>();
  Overlay().DisableAll();
  co_await Until([battle] { return Player().castleHealth == 0 || battle->allEnemies.empty() || battle->matchEnded; });
  Complete();
  Overlay().tutorialEnabled = false;
}

// There is room for one count and one action, so a second call before the first is done would
// replace both.
void MatchStep::AwaitCellTaps(int count, Action done) {
  tapsAwaited = count;
  tapsDone = std::move(done);
  EventManager::AddListener(this, &MatchStep::OnUnitSummoned);
}

void MatchStep::OnUnitSummoned(const ClickedCell_Event& tap) {
  // Taps on other cells return before the count is touched. With a count of 3, the first two taps
  // leave 2 and 1, and the third reaches 0 and goes on.
  if (!tap.cell->IsPlayerCell() || --tapsAwaited > 0) return;
  EventManager::RemoveListener(this, &MatchStep::OnUnitSummoned);
  // The listener and the stored action are cleared before the action runs, so the action may
  // itself call AwaitCellTaps.
  std::exchange(tapsDone, nullptr)();
}

void MatchStep::RestartOnLoss() { Match().OnMatchEnded.Add(this, &MatchStep::ResetOnLose); }

void MatchStep::ResetOnLose() {
  if (Player().castleHealth > 0) return;
  isCompleted = false;
  FindInScene<TutorialSystem>()->Rewind(ID);
  Match().OnMatchEnded.RemoveAll(this);
  Overlay().DisableAll();
}

Routine MatchStep::AwaitEndAndReward(std::vector<Reward> rewards) {
  while (!Match().matchEnded) co_await Seconds(kEndCheckSeconds);
  if (Player().castleHealth > 0) {
    for (const Reward& reward : rewards) CampaignManager::Instance->GiveReward(reward, 1);
  }
  Complete();
}

void MatchStep::GuideSummons(std::vector<Ref<GridCell>> cells, Action done) {
  // Calls itself with one cell fewer after each tap. For cells A, B and C it points at A, then at
  // B, then at C, and the fourth call finds the list empty, clears the dark and runs `done`. A
  // list that is empty from the start runs `done` before this call returns.
  if (cells.empty()) {
    HidePointer();
    mask->SetActive(false);
    dark->SetActive(false);
    return done();
  }
  const Ref<GridCell> cell = cells.front();
  cells.erase(cells.begin());
  Frame(mask, cell->object);
  dark->SetActive(true);
  PointAt(cell->object, [this, cell, cells, done] {
    TapCell(cell);
    GuideSummons(cells, done);
  });
}

void TimedPopupStep::ShowTimedPopup(bool tapAnywhere) {
  waiting = true;
  ShowPopup([this] { Answer(true); }, tapAnywhere);
}

void TimedPopupStep::OnUpdate() {
  if (!waiting || autoNextTime <= 0) return;
  autoNextTime -= Time::Delta();
  if (autoNextTime <= 0) Answer(false);
}

void TimedPopupStep::Answer(bool tapped) {
  // A tap and the timer can both arrive. Whichever is first turns `waiting` off, and the other
  // then does nothing.
  if (std::exchange(waiting, false)) MoveOn(tapped);
}

void StageStart::OpenStage() {
  BaseMatchManager& match = Match();
  match.InTutorial = match.StopSpawning = true;
  match.CanInteractWithUnits = match.CanUseBooster = false;
  Overlay().tutorialEnabled = true;
  OfferSkip();
  AnnounceInteraction(false);
  for (const Ref<SceneObject>& effect : boosterVFX) effect->SetActive(false);
  if (countdown) countdown->SetActive(false);
}

void StageStart::DealNewCards(bool toOpponentToo) {
  BaseMatchManager& match = Match();
  const LessonDeck deck = StarterDeck(*match.unitsInventory, /*mustBeInDeck=*/true);
  match.playerUnits = deck.unitItemDatas;
  match.playerCards = deck.cardsDatas;
  if (!toOpponentToo) return;
  match.opponentUnits = deck.unitItemDatas;
  match.opponentCards = deck.cardsDatas;
}

void StageStart::DealStarters() {
  BaseMatchManager& match = Match();
  const LessonDeck deck = StarterDeck(*match.unitsInventory, /*mustBeInDeck=*/false);
  match.playerUnits = match.opponentUnits = deck.unitItemDatas;
  // The side's present cards are read by PreferOwned before the result overwrites them.
  match.playerCards = PreferOwned(deck.cardsDatas, match.playerCards);
  match.opponentCards = PreferOwned(deck.cardsDatas, match.opponentCards);
}

void StageStart::HideOpponent() {
  if (Match().opponent) Match().opponent->object->SetActive(false);
}

void StageStart::SplitGrid() {
  const Matrix<Ref<GridCell>>& cells = Match().gameplayGrid->cells;
  const int half = cells.Count() / 2;
  // With 8 cells, 0 to 3 go to the rival and 4 to 7 to the player. GetCells must follow, so that
  // the match's cell lists agree with the new owners.
  for (int i = 0; i < half; ++i) {
    cells[i]->SetIsPlayerCell(false);
    cells[half + i]->SetIsPlayerCell(true);
  }
  Match().GetCells();
}

void StageStart::MakeSupportPods(PlayerManager& side) {
  for (const Ref<TowerPod>& pod : side.towerPods) pod->SetActiveAbilityType(ActiveAbilityType::Support);
}

void StageStart::ShowBlockers() {
  cellBlocker->SetActive(true);
  upgradeBlocker->SetActive(true);
}
