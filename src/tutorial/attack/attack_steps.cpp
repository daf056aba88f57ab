/*
 * Runs the steps of a guided match that teaches attack pods and active abilities. A step's Begin
 * sets the match flags it needs, puts up a mask, pointer or message, and completes once the player
 * has reacted. The flags, the blockers and the pods are shared, so a step builds on what earlier
 * ones left: spawning and the opponent are stopped at the outset and let loose again by later
 * steps. Routines that wait for the player or for a charge also watch matchEnded, so a finished
 * match cannot hold them up.
 */
#include "tutorial/attack/attack_steps.h"

#include "abilities/active/active_ability.h"
#include "battle/match/base_match_manager.h"
#include "battle/match/match_config.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_bars.h"
#include "battle/towers/tower_pod.h"
#include "board/grid/gameplay_grid.h"
#include "board/grid/grid_events.h"
#include "campaign/campaign_manager.h"
#include "campaign/model/campaign_node.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "engine/engine.h"

REGISTER(Tutorial_Step_Attack0_AttackSystem, MatchStep) { FIELDS(requiredNode, node, countdown); }
REGISTER(Tutorial_Step_Attack1_AttackCells, MatchStep) {}
REGISTER(Tutorial_Step_Attack2_DragonActiveAbility, MatchStep) {}
REGISTER(Tutorial_Step_Attack3_SummonOnSupport, MatchStep) {}
REGISTER(Tutorial_Step_Attack4_TapOnDragon, MatchStep) {}
REGISTER(Tutorial_Step_Attack5_Cooldown, MatchStep) { FIELDS(cooldownTimer); }
REGISTER(Tutorial_Step_Attack6_ActiveAbility, MatchStep) {}
REGISTER(Tutorial_Step_Attack7_1_TapOnDragon, MatchStep) {}
REGISTER(Tutorial_Step_Attack7_GoodLuck, MatchStep) {}
REGISTER(Tutorial_Step_Attack7_2_WaitForCharge, MatchStep) { FIELDS(rewards); }
REGISTER(Tutorial_Step_Attack10_AbilityInfo, MatchStep) { FIELDS(node, dragonToFind); }

namespace {
constexpr int kDealtDragons = 2;
constexpr int kFirstSummonCell = 0;
constexpr int kSecondSummonCell = 3;
constexpr int kSupportPod = 2;
constexpr float kCooldownLessonSeconds = 5;
// To watch the ability go off.
constexpr float kAbilityShowSeconds = 3;
constexpr float kChargeCheckSeconds = 0.2f;
constexpr float kHealerCheckSeconds = 0.25f;

bool IsFreeAttackPod(const TowerPod& pod) { return !pod.occupied && pod.IsAttackPod(); }
bool HoldsSupporter(const TowerPod& pod) { return pod.occupied && !pod.IsAttackPod(); }
// The occupied test comes first because currentUnit, like tower in HoldsCharged, is read only for
// a filled pod.
bool HoldsAbility(const TowerPod& pod) { return pod.occupied && pod.currentUnit->useActiveAbility; }
bool HoldsCharged(const TowerPod& pod) { return pod.occupied && pod.IsAttackPod() && pod.tower->activeAbilityCharged; }
}  // namespace

// CanStart tests this copy and not the save data, so a node completed in the meantime does not let
// the step begin.
void Tutorial_Step_Attack0_AttackSystem::OnStart() { nodeComplete = node->SaveData->completed; }

bool Tutorial_Step_Attack0_AttackSystem::CanStart() {
  return Enabled() && nodeComplete && CampaignManager::Instance->selectedNode == requiredNode;
}

void Tutorial_Step_Attack0_AttackSystem::Begin() {
  BaseMatchManager& match = Match();
  match.InTutorial = match.DisableOpponent = match.StopSpawning = true;
  // A merge would take away a dragon that the lesson needs.
  match.CanRemoveUnits = match.CanMergeUnits = false;
  CampaignManager::Instance->campaignEnabled = true;
  OfferSkip();
  countdown->SetActive(false);

  Player().attackPods.at(0)->SetActiveAbilityType(ActiveAbilityType::Attack);
  Player().towerMerge->Init();
  match.Init();
  // Dealt after Init, onto the cells as it leaves them.
  DealAbilityDragons();

  cellBlocker->SetActive(true);
  upgradeBlocker->SetActive(true);
  RestartOnLoss();
  ShowPopup(
      [this] {
        HandOver([this] {
          Complete();
          HideMessage();
        });
      },
      true);
}

// Puts the first two unit types that have an active ability on cells 0 and 1, in the order of
// playerUnits. If only the second, fourth and fifth types have one, the second goes to cell 0, the
// fourth to cell 1 and the fifth is passed over. With fewer such types, fewer cells are filled.
void Tutorial_Step_Attack0_AttackSystem::DealAbilityDragons() {
  int dealt = 0;
  for (const UnitItemData* type : Match().playerUnits) {
    if (dealt < kDealtDragons && type->unitData->useActiveAbility) {
      Match().playerCells.at(dealt++)->SetIngredient(type->unitData->towerIngredient);
    }
  }
}

// Gives the first match in list order, or null, which callers have to allow for. `matches` is a
// plain function pointer, so a lambda with captures will not do.
Ref<TowerPod> AttackStep::FirstPod(const std::vector<Ref<TowerPod>>& pods, bool (*matches)(const TowerPod&)) {
  for (const Ref<TowerPod>& pod : pods) {
    if (matches(*pod)) return pod;
  }
  return nullptr;
}

void AttackStep::Spotlight(Ref<SceneObject> target) {
  Frame(mask, target);
  dark->SetActive(true);
}

void AttackStep::ClearScreen() {
  HideMessage();
  HidePointer();
  // The mask may be unset, since a step can darken the screen without framing anything.
  if (mask) mask->SetActive(false);
  dark->SetActive(false);
}

void AttackStep::Explain() {
  // The clearing waits inside the hand-over, so the dark overlay stays until that calls back.
  ShowMessage([this] {
    HandOver([this] {
      Complete();
      ClearScreen();
    });
  });
}

void AttackStep::MoveOn() {
  Complete();
  ReleaseNext();
}

// Waits for a tap on the pod or for the end of the match, so its return does not prove that the
// ability went off. `pod` must not be null, and is taken by value to stay valid across the wait.
Routine AttackStep::AskToFire(Ref<TowerPod> pod) {
  // Shared by the pointer's callback and the wait, as either may outlast the other.
  const auto tapped = std::make_shared<bool>(false);
  Spotlight(pod->object);
  PointAt(pod->object, [pod, tapped] {
    *tapped = true;
    // The hand is larger than the dragon, whose own tap may not have been hit.
    if (HoldsCharged(*pod)) pod->tower->TriggerActiveAbility(nullptr, true);
  });
  co_await Until([tapped] { return *tapped || Match().matchEnded; });
  ClearScreen();
}

void Tutorial_Step_Attack1_AttackCells::Begin() {
  Match().InTutorial = true;
  Spotlight(Player().attackPods.at(0)->object);
  Explain();
}

void Tutorial_Step_Attack2_DragonActiveAbility::Begin() {
  dark->SetActive(true);
  Explain();
}

void Tutorial_Step_Attack3_SummonOnSupport::Begin() {
  Match().InTutorial = true;
  ShowMessage();
  GuideSummons({Match().playerCells.at(kFirstSummonCell)}, [this] {
    // Forced only for the second summon, so that it lands in the support pod. The flag is dropped
    // when that summon is done, or later ones would be forced there too.
    Player().forcePod = true;
    Player().forcedPodIndex = kSupportPod;
    GuideSummons({Match().playerCells.at(kSecondSummonCell)}, [this] {
      Player().forcePod = false;
      ClearScreen();
      MoveOn();
    });
  });
}

// Leads the player through moving a dragon to an attack pod: first a tap on the one to move, then
// one on its new place. Free interaction is off in between and comes back in ReactToClick.
void Tutorial_Step_Attack4_TapOnDragon::Begin() {
  Match().canInteract = Match().CanSwapUnits = false;
  // A unit on a support pod is preferred, then one with an ability on any pod. With nothing to
  // move or no free attack pod the lesson is skipped, so the player is not left waiting with
  // interaction off.
  Ref<TowerPod> from = FirstPod(Player().towerPods, HoldsSupporter);
  if (!from) from = FirstPod(Player().towerPods, HoldsAbility);
  if (!from || !FirstPod(Player().attackPods, IsFreeAttackPod)) return ReactToClick();
  ShowMessage();
  Frame(mask, from->object);
  PointAt(from->object, [this, from] { Next(from); });
}

// Reached only after Begin has seen a free attack pod, which the search below counts on. The
// source has to be given to EnableSwapping before SwapPosition names the target.
void Tutorial_Step_Attack4_TapOnDragon::Next(Ref<TowerPod> from) {
  Player().towerMerge->EnableSwapping(from);
  const Ref<TowerPod> to = FirstPod(Player().attackPods, IsFreeAttackPod);
  Frame(mask, to->object);
  PointAt(to->object, [this, to] {
    Player().towerMerge->SwapPosition(to);
    ReactToClick();
  });
}

void Tutorial_Step_Attack4_TapOnDragon::ReactToClick() {
  mask->SetActive(false);
  Finish([] { Match().canInteract = Match().CanSwapUnits = true; });
}

void Tutorial_Step_Attack5_Cooldown::Begin() {
  // Time stands still while the message is read. It has to run again before the hand-over, whose
  // five seconds are there to show the cooldown at work.
  Time::SetScale(0);
  cellBlocker->SetActive(false);
  Spotlight(cooldownTimer);
  ShowMessage([this] {
    Match().StopSpawning = false;
    ClearScreen();
    Time::SetScale(1);
    HandOver([this] { Complete(); }, kCooldownLessonSeconds);
  });
}

void Tutorial_Step_Attack6_ActiveAbility::Begin() {
  Time::SetScale(0);
  Match().StopSpawning = false;
  cellBlocker->SetActive(true);
  const Ref<TowerPod> pod = Player().attackPods.at(0);
  // Frames the ability bar when the first attack pod has a tower with one, otherwise the pod
  // itself.
  Spotlight(pod->occupied && pod->tower->abilityBar ? pod->tower->abilityBar->object : pod->object);
  ShowMessage([this] { ReactToClick(); });
}

void Tutorial_Step_Attack6_ActiveAbility::ReactToClick() {
  ClearScreen();
  Time::SetScale(1);
  const Ref<TowerPod> pod = FirstPod(Player().attackPods, HoldsAbility);
  // The dragon is chosen now and kept for the callback, and may be null when no attack pod holds
  // one with an ability.
  Finish([dragon = pod ? pod->tower : nullptr] {
    if (!dragon) return;
    const bool growsWithWaves = Match().config->gameMode != GameMode::Campaign;
    // Sets the charge straight to the value at which the ability triggers, so the player need not
    // wait for it to build up. Outside the campaign that value is asked for as one that grows with
    // the waves.
    dragon->SetActiveAbilityCharge(
        dragon->unitObject->activeAbility->GetTriggerValue(Match().waveNumber, growsWithWaves));
  });
}

void Tutorial_Step_Attack7_1_TapOnDragon::Begin() {
  Match().StopSpawning = false;
  cellBlocker->SetActive(true);
  ShowMessage();
  StartRoutine(Teach());
  // The opponent is still switched off from the first step, so its click is raised by hand here.
  // The event carries null when the rival has no cells.
  const std::vector<Ref<GridCell>> rivalCells = Match().gameplayGrid->CellsOf(false);
  EventManager::Raise(AI_ClickedCell_Event(rivalCells.empty() ? nullptr : rivalCells.front()));
}

Routine Tutorial_Step_Attack7_1_TapOnDragon::Teach() {
  co_await AskToFire(Player().attackPods.at(0));
  cellBlocker->SetActive(false);
  // The end of the match cuts this wait short, and MoveOn follows in both cases.
  const double until = Time::Now() + kAbilityShowSeconds;
  co_await Until([until] { return Time::Now() >= until || Match().matchEnded; });
  MoveOn();
}

void Tutorial_Step_Attack7_GoodLuck::Begin() {
  BaseMatchManager& match = Match();
  // Given back ahead of the early return, so they hold whether or not the match is already over.
  match.CanRemoveUnits = match.CanMergeUnits = match.CanSwapUnits = true;
  match.DisableOpponent = false;
  // The two dragons can win alone while the hand waits, and the rewards are the next step's to give.
  if (match.matchEnded) return MoveOn();
  Time::SetScale(0);
  dark->SetActive(true);
  ShowMessage([this] { ReactToClick(); });
}

void Tutorial_Step_Attack7_GoodLuck::ReactToClick() {
  Time::SetScale(1);
  ClearScreen();
  upgradeBlocker->SetActive(false);
  Match().InTutorial = true;
  ReleaseBattle();
  MoveOn();
}

void Tutorial_Step_Attack7_2_WaitForCharge::Begin() {
  Match().StopSpawning = false;
  StartRoutine(Teach());
}

Routine Tutorial_Step_Attack7_2_WaitForCharge::Teach() {
  co_await Seconds(kHandOver);
  while (!Match().matchEnded && !FirstPod(Player().towerPods, HoldsCharged)) co_await Seconds(kChargeCheckSeconds);
  // The loop ends on either condition, so the match is checked again. Nothing is awaited between
  // the loop's last test and this search, so the charged pod it saw is found again and is not
  // null.
  if (!Match().matchEnded) co_await AskToFire(FirstPod(Player().towerPods, HoldsCharged));
  co_await AwaitEndAndReward(rewards);
}

bool Tutorial_Step_Attack10_AbilityInfo::CanStart() {
  // Unlike the attack lesson, which needs its node completed, this one runs only while its node is
  // not.
  return CampaignManager::Instance->selectedNode == node && !node->SaveData->completed;
}

// Looks every quarter of a second for the wanted dragon, keeps the first tower that matches and
// waits for its charge. The charge is tested before the search, so a dragon found already charged
// is announced on the next pass. If the match ends first, the step completes without its message.
Routine Tutorial_Step_Attack10_AbilityInfo::WatchDragon() {
  while (!Match().matchEnded) {
    if (foundDragon && foundDragon->activeAbilityCharged) co_return ShowMessage([this] { ReactToClick(); });
    for (const Ref<Tower>& tower : Player().Towers()) {
      if (!foundDragon && tower->unitObject == dragonToFind) foundDragon = tower;
    }
    co_await Seconds(kHealerCheckSeconds);
  }
  ReactToClick();
}

void Tutorial_Step_Attack10_AbilityInfo::ReactToClick() {
  HideMessage();
  HandOver([this] { Complete(); });
}
