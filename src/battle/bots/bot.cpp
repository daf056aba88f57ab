/*
 * Carries out a bot's decisions and shifts the weights they are drawn by. A derived class chooses
 * when to decide and calls Act, whose result tells whether the decision counts as done or might be
 * tried again. Summoning takes a detour: the bot raises a tap event, and CellClickedAI then checks
 * the cell and the mana, adds the tower and pays. Some decisions call TakeDecision again to put
 * another in their place, so one turn can lead to several actions.
 */
#include "battle/bots/bot.h"

#include "battle/boosters/booster_manager_td.h"
#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/text_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/sides/tower_upgrade.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "board/boosters/booster_base.h"
#include "board/boosters/booster_events.h"
#include "board/grid/gameplay_grid.h"
#include "board/grid/grid_cell.h"
#include "board/grid/grid_events.h"
#include "board/runtime_match_data.h"
#include "core/profile/profile.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(Bot) { FIELDS(playerManager, waitStartTime, decisionsWeights); }

namespace {
constexpr int kTowersBeforeDiscarding = 5;
constexpr float kChanceToKeepAll = 0.75f;

void TapAny(const std::vector<Ref<GridCell>>& cells) {
  // With no cell to choose from, nothing is tapped.
  if (!cells.empty()) EventManager::Raise(AI_ClickedCell_Event(CollectionExtensions::Random(cells)));
}
}  // namespace

void Bot::OnEnable() { EventManager::AddListener(this, &Bot::CellClickedAI); }

void Bot::OnDisable() { EventManager::RemoveListener(this, &Bot::CellClickedAI); }

Bot::Record Bot::PlayerRecord() {
  const Wallet& stats = Match().profile->PlayerStats();
  const int played = stats.GetInt(ProfileDataFields::MatchesPlayed);
  const int won = stats.GetInt(ProfileDataFields::MatchesWon);
  // With 7 wins in 20 matches the rate is 35. A player without matches gets 0, which avoids
  // dividing by zero.
  return {played, won, played > 0 ? static_cast<float>(won) / static_cast<float>(played) * 100 : 0,
          stats.GetInt(ProfileDataFields::CurrentWinStreak) >= kStreak};
}

bool Bot::InTutorial() { return Match().InTutorial; }

bool Bot::IsAwake() {
  // Asked for again on each call until the grid has cells to give.
  if (opponentCells.empty()) opponentCells = Match().gameplayGrid->CellsOf(/*player=*/false);
  if (waitStartTime <= 0) return true;
  waitStartTime -= Time::Delta();
  return false;
}

void Bot::SetWeights(const std::vector<int>& weights) {
  // A table that is too short leaves the remaining weights as they were, and one that is too long
  // is cut off. The defaults are copied afterwards, so they hold the merged result.
  std::copy_n(weights.begin(), std::min(weights.size(), decisionsWeights.size()), decisionsWeights.begin());
  defaultWeights = decisionsWeights;
  actionRNG.GetTotalWeight(decisionsWeights);
}

void Bot::HalveWeight(int decision) {
  // Whole numbers are halved, so 5 goes to 2, 1 and then 0, where the decision is no longer
  // favoured at all. The index check lets kNone pass without harm.
  if (HasIndex(decisionsWeights, decision)) decisionsWeights[decision] /= 2;
  actionRNG.RecalculateWeights(decisionsWeights);
}

void Bot::RestoreWeightsUnlessRepeated(int decision) {
  // Stores the new decision and compares it with the previous one in a single step. A repeat keeps
  // the lowered weights; a different decision resets the whole table, not just its own entry.
  if (std::exchange(lastAction, decision) == decision) return;
  decisionsWeights = defaultWeights;
  actionRNG.RecalculateWeights(decisionsWeights);
}

int Bot::GetUnitsNumber() const { return Count(playerManager->Towers()); }

bool Bot::IsBoardFull() const { return GetUnitsNumber() == Count(playerManager->towerPods); }

bool Bot::IsBoosterCharged() { return Match().runtimeMatchData->opponentBooster->IsCharged(); }

bool Bot::CanBeMerged(Ref<TowerPod> first, Ref<TowerPod> second) {
  return first->currentUnit == second->currentUnit && TowerMerge::CanMerge(first, second);
}

bool Bot::Act(int decision) {
  switch (decision) {
    case kIdle: return true;
    case kSummon: return Summon();
    case kMerge: return Merge();
    case kUpgrade: return Upgrade();
    case kDiscard: return Discard();
    case kBooster: return UseBooster();
    default: return false;
  }
}

bool Bot::Summon() {
  if (IsBoardFull()) {
    // A full board turns the summon into a fresh draw. The result is true whatever comes of that
    // draw, so the summon is not kept for another try.
    TakeDecision(actionRNG.GetRandom());
    OnBoardFull();
    return true;
  }
  if (!playerManager->resourcesManager->CanBuyUnit()) return false;
  // True from here on means that the bot tried a tap, not that a tower stands: CellClickedAI may
  // still turn down a busy cell.
  TapAny(opponentCells);
  return true;
}

bool Bot::Merge() {
  // Too few towers for a pair, so the bot summons instead, yet the merge itself still counts as
  // failed.
  if (GetUnitsNumber() < 2 && !InTutorial()) {
    TakeDecision(kSummon);
    return false;
  }
  const std::vector<Ref<TowerPod>>& pods = playerManager->towerPods;
  for (int first = 0; first < Count(pods); ++first) {
    // Searches from the back and stops above first, so no pod is paired with itself. Four pods are
    // tried as 0-3, 0-2, 0-1, 1-3, 1-2, 2-3, and the first match ends the search.
    for (int second = Count(pods) - 1; second > first; --second) {
      if (!CanBeMerged(pods[first], pods[second])) continue;
      playerManager->towerMerge->Merge(pods[first], second);
      OnPodFreed();
      return true;
    }
  }
  return false;
}

bool Bot::Upgrade() {
  const TowerUpgrade& upgrades = *playerManager->towerUpgrade;
  const int slot = Random::Range(0, Count(upgrades.unitsObject));
  // More mana would not help a slot at its top level, so this counts as done.
  if (upgrades.IsAtTopLevel(slot)) return true;
  if (GetUnitsNumber() < kTowersBeforeUpgrading || !playerManager->resourcesManager->CanBuyUpgrade(slot)) return false;
  playerManager->UpgradeTowers(upgrades.unitsObject[slot]);
  playerManager->resourcesManager->RemoveResources(slot, false);
  return true;
}

bool Bot::Discard() {
  // About three times in four the bot keeps its towers, and that counts as a finished decision.
  if (Random::Fraction() <= kChanceToKeepAll) return true;
  if (GetUnitsNumber() < kTowersBeforeDiscarding) return false;
  Ref<TowerPod> candidate = playerManager->towerPods.front();
  // With room left, only the first pod is considered. On a full board it is the lowest merge
  // level, and the earlier pod wins a tie: levels 3, 1, 1 give the second.
  if (IsBoardFull())
    candidate = std::ranges::min(playerManager->towerPods, {}, [](const auto& pod) { return pod->tower->mergeLevel; });
  if (!candidate->occupied) return true;

  playerManager->towerMerge->RemoveUnit(candidate);
  playerManager->towerMerge->PlayDiscard();
  OnPodFreed();
  TakeDecision(actionRNG.GetRandom());
  return true;
}

bool Bot::UseBooster() {
  // Read before the event is raised, because firing may change the charge and the result below
  // still depends on it.
  const bool charged = IsBoosterCharged();
  if (charged) {
    EventManager::Raise(ActivateBooster_Event(/*playerBooster=*/false));
    OnBoosterRequested();
  }
  if (!Match().runtimeMatchData->opponentBooster->IsActive()) return charged;
  // While the booster runs, this decision spends one of the taken cells.
  TapAny(playerManager->changedCells);
  return true;
}

// A taken cell summons the player's dragon for free; the bot's own cells cost mana and charge its booster.
void Bot::CellClickedAI(const AI_ClickedCell_Event& event) {
  const Ref<GridCell> cell = event.Cell();
  // Taken cells pass this test, since the booster has flipped them to the bot's side.
  if (cell->IsPlayerCell() || cell->IsBusy()) return;
  const bool taken = Contains(playerManager->changedCells, cell);
  if (!taken && !playerManager->resourcesManager->CanBuyUnit()) return;
  // If no tower could be added, the cell keeps its dragon and no mana is spent.
  if (!playerManager->AddTower(Match().TowerIndexOf(*cell), cell->Position(), /*addedFromAbility=*/false,
                               /*isOpponentUnit=*/taken, PlayerManager::kAnyPod))
    return;

  // A taken cell returns to the player, so its next dragon comes from the player's units.
  Match().Redeal(*cell, taken ? Match().playerUnits : playerManager->playerUnits);
  if (!taken) {
    playerManager->resourcesManager->RemoveResources();
    Match().boosterManager->ChargeOpponentBooster();
  }
  playerManager->textManager->UpdateText();
}
