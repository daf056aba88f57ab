/*
 * Chooses and makes moves in a match from the live game state. PlayMatch repeats Play until the
 * match ends; Play sits out the pause since the last action and asks MakeBestMove, which tries the
 * kinds of move in a fixed order and stops at the first one carried out. Moves end in Tap or Drag,
 * where Reach checks that the object can be pressed and keeps the pace through nextActionTime. A
 * covered object gives false, so the next candidate gets its try. The helpers read the match
 * through its singleton and are meant for use while InMatch holds.
 */
#include "playtest/match_player.h"

#include "battle/match/base_match_manager.h"
#include "battle/match/match_events.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/text_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/sides/tower_upgrade.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "board/boosters/booster_base.h"
#include "board/grid/gameplay_grid.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "engine/engine.h"
#include "playtest/sight.h"

namespace {
constexpr float kSecondsPerAction = 0.5f;
constexpr float kGlanceSeconds = 0.2f;
constexpr float kLongestMatch = 30 * 60;
constexpr float kLoadingPatience = 30;
// The booster waits, if it can, until there is room for this many free summons.
constexpr int kPodsForBooster = 2;

BaseMatchManager& Match() { return *BaseMatchManager::Instance; }
PlayerManager& Side() { return *Match().player; }
ResourcesManager& Mana() { return *Side().resourcesManager; }
int FreePods() { return Count(Side().towerPods) - Count(Side().Towers()); }

// Damage a second, as the dragon's card tells it.
float Strength(const UnitItemData& type, int mergeLevel, int upgradeLevel) {
  const Unit& dragon = *type.unitData;
  if (dragon.targeting.targetingType == TargetingType::None) return 0;
  const int damage =
      type.stats.attack + dragon.mergeDamageBonus.at(mergeLevel) + dragon.manaUpgradeDamageBonus.at(upgradeLevel);
  // The interval shrinks with both levels: 20 attack with bonuses of 5 and 5, at a rate of 1.5
  // less 0.25 and 0.25, gives 30 / 1 = 30.
  return damage / (type.stats.fireRate - dragon.attackInterval.at(mergeLevel) - dragon.bonusInterval.at(upgradeLevel));
}

// Rates a dragon as if just summoned: never merged, but at the upgrade level its kind has reached,
// or 0 if none is recorded.
float NewcomerStrength(const UnitItemData& type) {
  return Strength(type, 0, Side().towerLevels.GetOr(type.unitData, 0));
}

// The average newcomer of the deck for each point of mana. Strengths of 10, 20 and 30 at a cost of
// 10 give 20 / 10 = 2. A cost of 0 counts as 1, to keep the division valid.
float SummonWorth() {
  float total = 0;
  for (const UnitItemData* type : Side().playerUnits) total += NewcomerStrength(*type);
  return total / Count(Side().playerUnits) / std::max(Mana().unitCost, 1);
}

// The strength that an upgrade adds for each point of mana.
float UpgradeWorth(int slot) {
  // Has to come first: the sum below looks one level ahead, and at() throws past the end of the
  // bonus tables.
  if (Side().towerUpgrade->IsAtTopLevel(slot)) return 0;
  float gain = 0;
  for (const Ref<Tower>& tower : Side().Towers()) {
    // Only dragons already standing gain from an upgrade, so a slot with none on the field is
    // worth 0.
    if (tower->unitData != Side().playerUnits.at(slot)) continue;
    gain += Strength(*tower->unitData, tower->mergeLevel, tower->towerLevel + 1) -
            Strength(*tower->unitData, tower->mergeLevel, tower->towerLevel);
  }
  return gain / Mana().upgradeCost.at(slot);
}

// Ties go to the lower slot. When no upgrade is worth anything this still returns slot 0, so
// callers check the worth as well.
int BestUpgrade() {
  int best = 0;
  for (int slot = 1; slot < Count(Side().playerUnits); ++slot) {
    if (UpgradeWorth(slot) > UpgradeWorth(best)) best = slot;
  }
  return best;
}

// The lowest pair, dragged so that the result lands on an attack pod if either is one.
std::optional<std::pair<Ref<TowerPod>, Ref<TowerPod>>> BestMerge() {
  std::optional<std::pair<Ref<TowerPod>, Ref<TowerPod>>> best;
  for (const Ref<TowerPod>& from : Side().towerPods) {
    for (const Ref<TowerPod>& to : Side().towerPods) {
      // Both orders of a pair come up here. Dropping the one that leads off an attack pod leaves
      // the one that ends on it.
      if (!TowerMerge::CanMerge(from, to) || (from->IsAttackPod() && !to->IsAttackPod())) continue;
      if (!best || from->tower->mergeLevel < best->first->tower->mergeLevel) best = {from, to};
    }
  }
  return best;
}

// A captured dragon, which pays mana back, or else the weakest that has never been merged.
Ref<Tower> Expendable() {
  std::vector<Ref<Tower>> towers = Side().Towers();
  std::erase_if(towers, [](const Ref<Tower>& tower) { return tower->mergeLevel > 0; });
  if (towers.empty()) return nullptr;
  return std::ranges::min(towers, {}, [](const Ref<Tower>& tower) {
    // Pairs compare by their first part, and false sorts before true, so a captured dragon goes
    // even if an own one is weaker.
    return std::pair(!tower->isOpponentUnit, NewcomerStrength(*tower->unitData));
  });
}

// How much a pod's dragon gains from an attack pod; -1 for no dragon, or one without an active ability.
int ClaimToAttackPod(const Ref<TowerPod>& pod) {
  return pod->occupied && pod->currentUnit->useActiveAbility ? pod->tower->mergeLevel : -1;
}

bool IsBoosterReady() {
  return Match().CanUseBooster && Side().textManager->boosterObject->IsActive() && Side().booster->IsCharged() &&
         !Side().booster->IsActive();
}
}  // namespace

bool MatchPlayer::InMatch() {
  const Ref<BaseMatchManager> match = BaseMatchManager::Instance;
  // A match without its config, or whose player has no booster yet, does not count as begun.
  return match && match->config && match->player->booster && !match->matchEnded;
}

bool MatchPlayer::PlayMatch() {
  if (!pilot.WaitUntil(InMatch, kLoadingPatience)) throw PlayFailure("no match has begun");
  // Also owns the listener.
  struct : Tracked {
    std::optional<bool> won;
  } result;
  // Registered before the first move, so that an end screen shown during the last one is not
  // missed.
  EventManager::AddListener<ShowEndScreen_Event>(&result,
                                                 [&](const ShowEndScreen_Event& end) { result.won = end.playerWin; });
  while (InMatch()) {
    if (Match().matchTime > kLongestMatch) throw PlayFailure("the match does not end");
    Play();
  }
  const float seconds = Match().matchTime;
  if (!pilot.WaitUntil([&] { return result.won.has_value(); })) throw PlayFailure("the match ended without a result");
  fmt::print("result: {} {:.0f}\n", *result.won ? "win" : "loss", seconds);

  pilot.Tap("Continue");
  // The scene's name is not enough, since the loading screen's cover may still lie over the menu.
  const auto backInMenu = [] { return Scenes::ActiveName() == "Main-UI" && !FindObject("LoadingScreen/Cover"); };
  if (!pilot.WaitUntil(backInMenu, kLoadingPatience)) throw PlayFailure("the menu did not come back");
  return *result.won;
}

void MatchPlayer::Play() {
  // Waiting before choosing means that the move fits the state in which it is made, not one from
  // half a second earlier.
  pilot.WaitUntil([this] { return Time::RealNow() >= nextActionTime; });
  // The match may have ended during the wait above. With no move made, the pause also lets frames
  // pass; otherwise the loop in PlayMatch could spin without the game moving on.
  if (!InMatch() || !MakeBestMove()) pilot.Wait(kGlanceSeconds);
}

bool MatchPlayer::MakeBestMove() {
  // A swap takes two taps, so one that is half done is finished before anything else.
  if (Side().towerMerge->swappingEnabled && Swap()) return true;
  if (SummonFrom(Side().changedCells) || FireAbility()) return true;
  // With two free pods the booster fires at once. With fewer, a merge comes first to make room;
  // only if none succeeds does one free pod suffice, and with no free pod the booster waits.
  if (IsBoosterReady() && (FreePods() >= kPodsForBooster ? UseBooster() : Merge() || (FreePods() > 0 && UseBooster())))
    return true;
  return Invest() || Swap();
}

// Saves up for whatever adds the most strength for its price. Merging adds none: it only makes room.
bool MatchPlayer::Invest() {
  const float upgradeWorth = UpgradeWorth(BestUpgrade());
  const Ref<Tower> spare = Expendable();
  const bool canMakeRoom = FreePods() > 0 || BestMerge() || (spare && spare->isOpponentUnit);
  if (upgradeWorth > 0 && (!canMakeRoom || upgradeWorth > SummonWorth()) && Mana().CanBuyUpgrade(BestUpgrade()))
    return Upgrade() || Summon();
  if (!Mana().CanBuyUnit()) return false;
  // This is the saving up: if an upgrade is worth 3 per mana and a summon 2, an affordable summon
  // is passed over until the upgrade can be bought.
  if (canMakeRoom && upgradeWorth > SummonWorth()) return false;
  if (FreePods() > 0) return Summon();
  // With nothing to merge, an own dragon goes to the bin only when there is mana to spare.
  const bool isRich = Mana().resources >= 2 * Mana().unitCost;
  // No pod is free at this point. With nothing else to clear and a unit cost of 10, an own dragon
  // is dumped from 20 mana on.
  return Merge() || ((canMakeRoom || isRich) && Dump());
}

bool MatchPlayer::Summon() { return Mana().CanBuyUnit() && SummonFrom(Match().gameplayGrid->CellsOf(/*player=*/true)); }

// A dragon that completes a pair goes before a stronger one.
bool MatchPlayer::SummonFrom(std::vector<Ref<GridCell>> cells) {
  if (!Match().canInteract || FreePods() == 0) return false;
  std::erase_if(cells, [](const Ref<GridCell>& cell) { return cell->IsBusy() || !cell->object->IsActive(); });
  const auto appeal = [towers = Side().Towers()](const Ref<GridCell>& cell) {
    const UnitItemData* type = Match().unitsInventory->items.at(Match().TowerIndexOf(*cell));
    const auto kin =
        std::ranges::count_if(towers, [&](const auto& t) { return t->unitData == type && t->mergeLevel == 0; });
    // An odd number of unmerged kin leaves one without a partner: with 1 or 3 the newcomer
    // completes a pair, with 2 it would stand alone.
    return std::pair(kin % 2, NewcomerStrength(*type));
  };
  std::ranges::stable_sort(cells, std::greater(), appeal);
  // Stops at the first cell whose tap goes through, so covered cells are passed over in order of
  // appeal.
  return std::ranges::any_of(cells, [this](const Ref<GridCell>& cell) { return Tap(cell->object); });
}

bool MatchPlayer::Merge() {
  const auto pair = BestMerge();
  return pair && Match().CanMergeUnits && Drag(pair->first->object, pair->second->object);
}

bool MatchPlayer::Upgrade() {
  const int slot = BestUpgrade();
  return Match().canInteract && UpgradeWorth(slot) > 0 && Mana().CanBuyUpgrade(slot) &&
         Tap(Side().towerUpgrade->upgradeButtons.at(slot)->object);
}

bool MatchPlayer::Dump() {
  const Ref<Tower> tower = Expendable();
  return tower && Match().CanMergeUnits && Match().CanRemoveUnits &&
         Drag(tower->currentPod->object, Side().removeUnitObject);
}

// The first tap picks the best dragon off the attack pods, the second the attack pod that is worst used.
bool MatchPlayer::Swap() {
  const TowerMerge& hand = *Side().towerMerge;
  // The check for empty attack pods also protects the min below, which must not be given an empty
  // range.
  if (!Match().config->useAttackSystem || !Match().CanSwapUnits || hand.attackPods.empty()) return false;
  const Ref<TowerPod> worst = std::ranges::min(hand.attackPods, {}, ClaimToAttackPod);
  // The second tap falls in a later call, which MakeBestMove makes first while swapping is
  // enabled. The claim must be strictly greater, so equal dragons are not swapped back and forth.
  if (hand.swappingEnabled) return ClaimToAttackPod(hand.selectedPod) > ClaimToAttackPod(worst) && Tap(worst->object);

  // Attack pods rate -1 here, so one can come out on top only when no other pod has a claim. The
  // check below then refuses it.
  const Ref<TowerPod> best = std::ranges::max(
      Side().towerPods, {}, [](const Ref<TowerPod>& pod) { return pod->IsAttackPod() ? -1 : ClaimToAttackPod(pod); });
  return !best->IsAttackPod() && ClaimToAttackPod(best) > ClaimToAttackPod(worst) && Tap(best->object);
}

bool MatchPlayer::FireAbility() {
  // During a swap, a tap on a pod would count as the choice of a pod.
  if (Side().towerMerge->swappingEnabled) return false;
  return std::ranges::any_of(Side().Towers(), [this](const Ref<Tower>& tower) {
    return tower->activeAbilityCharged && Tap(tower->currentPod->object);
  });
}

bool MatchPlayer::UseBooster() { return IsBoosterReady() && TapNamed("Booster/BoosterButton"); }

void MatchPlayer::AwaitTurn() {
  pilot.WaitUntil([this] { return Time::RealNow() >= nextActionTime; });
  // Counted from the moment the turn is granted: an action at 10.0 allows the next at 10.5.
  nextActionTime = Time::RealNow() + kSecondsPerAction;
}

void MatchPlayer::TapAt(Vec2 point) {
  AwaitTurn();
  pilot.TapAt(point);
}

void MatchPlayer::DragBetween(Vec2 from, Vec2 to) {
  AwaitTurn();
  pilot.DragBetween(from, to);
}

std::optional<Vec2> MatchPlayer::Reach(Ref<SceneObject> object) {
  // Looks twice. The first look turns down a covered object without using up a turn; the second is
  // needed because the object may have moved or been covered during the wait.
  if (!Sight::PressPoint(object)) return std::nullopt;
  AwaitTurn();
  return Sight::PressPoint(object);
}

bool MatchPlayer::Tap(Ref<SceneObject> object) {
  const std::optional<Vec2> point = Reach(object);
  if (point) pilot.TapAt(*point);
  return point.has_value();
}

bool MatchPlayer::Drag(Ref<SceneObject> from, Ref<SceneObject> to) {
  const std::optional<Vec2> point = Reach(from);
  // Only the start must be open to a press; the end is simply where the target stands on the
  // screen.
  if (point) pilot.DragBetween(*point, Camera::ScreenPosition(*to));
  return point.has_value();
}

bool MatchPlayer::TapNamed(std::string_view target) {
  return std::ranges::any_of(Sight::Find(target), [this](const Ref<SceneObject>& object) { return Tap(object); });
}
