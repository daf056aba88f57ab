/*
 * Carries a tower from pod to pod and decides what a release does. For the player, Init hooks the
 * pointer events; DragTower puts a tower in the hand, OnUpdate moves it with the pointer, and
 * DropTower sends it home before trying the bin and then the pods within reach. A drop on a pod
 * first tries a merge, then a swap or copy by a special dragon. The hand is the pair inHandTower
 * and heldTower, kept apart because a tower can leave its pod while it is held.
 */
#include "battle/sides/tower_merge.h"

#include "abilities/fx/fx_manager.h"
#include "abilities/passive/special.h"
#include "battle/boosters/booster_manager_td.h"
#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/side_analytics_events.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/sound/sound_events.h"
#include "core/ui/mouse_events.h"
#include "core/util/helper.h"
#include "engine/engine.h"

REGISTER(TowerMerge) {
  FIELDS(anim, binPosition, swappingCooldownIcon, swappingCooldownFill, selectDistance, removeDistance);
}

namespace {
constexpr float kMergeSoundDelay = 0.4f;

bool IsUniversal(const Unit& dragon) { return dragon.ability && dragon.ability->effects == Effects::Universal; }

Special* SpecialOf(const Unit& dragon) { return dynamic_cast<Special*>(dragon.ability); }

// `result` is empty when the drop merged nothing.
void ReportDrop(const Unit& dragged, const Unit* target, Ref<Tower> result) {
  const bool merged = static_cast<bool>(result);
  // The target is null when the pod was empty. It is read only after a merge, which needs both
  // pods occupied, so a failed drop reports blank names.
  const std::string targetName = merged ? target->unitName : "";
  const std::string resultName = merged ? result->unitObject->unitName : "";
  if (Match().config->gameMode == GameMode::Normal) {
    EventManager::Raise(PVP_UNIT_MERGE(Match().matchID, dragged.unitName, targetName, merged, resultName));
  } else if (Match().config->gameMode == GameMode::Campaign) {
    EventManager::Raise(CMP_UNIT_MERGE(Match().matchID, SelectedChapterName(), SelectedNodeName(), dragged.unitName,
                                       targetName, merged, resultName));
  }
}

void ReportRemoval(const Tower& tower) {
  const MatchConfig& config = *Match().config;
  const std::string& name = tower.unitObject->unitName;
  if (config.gameMode == GameMode::Normal) {
    EventManager::Raise(
        PVP_UNIT_DESTROY(Match().matchID, name, tower.isOpponentUnit, config.manaReceivedByDumpingUnits));
  } else if (config.gameMode == GameMode::Campaign) {
    EventManager::Raise(CMP_UNIT_DESTROY(Match().matchID, SelectedChapterName(), SelectedNodeName(), name));
  }
}
}  // namespace

void TowerMerge::Init() {
  // The pod lists are rebuilt on each call, while the listeners below are added once.
  attackPods = playerPods = playerManager->towerPods;
  std::erase_if(attackPods, [](const Ref<TowerPod>& pod) { return !pod->IsAttackPod(); });
  mainCam = Camera::Main();
  // A bot's side returns before the exchange, so its `initialized` stays false and OnUpdate and
  // OnDisable do nothing for it.
  if (!playerManager->isPlayer || std::exchange(initialized, true)) return;

  OnDrag.Add(this, &TowerMerge::OnDragStarted);
  OnDrop.Add(this, &TowerMerge::OnDragEnded);
  MouseEvents::Instance->OnDrag.Add(this, [this] { DragTower(); });
  MouseEvents::Instance->OnDrop.Add(this, &TowerMerge::DropTower);
  MouseEvents::Instance->OnClicked.Add(this, &TowerMerge::CheckSwapping);
}

void TowerMerge::OnDisable() {
  // Clearing the flag lets a later Init subscribe again.
  if (!std::exchange(initialized, false)) return;
  OnDrag.RemoveAll(this);
  OnDrop.RemoveAll(this);
  if (!MouseEvents::Instance) return;
  MouseEvents::Instance->OnDrag.RemoveAll(this);
  MouseEvents::Instance->OnDrop.RemoveAll(this);
  MouseEvents::Instance->OnClicked.RemoveAll(this);
}

void TowerMerge::OnUpdate() {
  if (!initialized) return;
  mousePos = Helper::MousePosition();
  // The tower follows the pointer only while its pod still holds it. This comes before the
  // interaction checks, so a drag already begun keeps moving when they turn false.
  if (inHandTower && heldTower && inHandTower->tower == heldTower) heldTower->SetPosition(mousePos);
  if (!Match().canInteract || !Match().CanInteractWithUnits) return;
  mouseDown = Input::PointerHeld();
  if (Input::PointerPressed()) startMousePos = mousePos;
}

// A tap may be heard before this frame's `mousePos` is taken, and a finger jumps between frames.
std::vector<Ref<TowerPod>> TowerMerge::UnderPointer(const std::vector<Ref<TowerPod>>& pods) const {
  const Vec2 pointer = Helper::MousePosition();
  std::vector<Ref<TowerPod>> near = pods;
  std::erase_if(near, [&](const Ref<TowerPod>& pod) { return Distance(pod->Position(), pointer) >= selectDistance; });
  return near;
}

void TowerMerge::DragTower() {
  if (!canDrag || !Match().CanMergeUnits) return;
  // When several pods are in reach, the first occupied one in playerPods order is picked, not the
  // nearest.
  for (const Ref<TowerPod>& pod : UnderPointer(playerPods)) {
    if (pod->occupied) return DragTower(pod);
  }
}

void TowerMerge::DragTower(Ref<TowerPod> pod) {
  // The tutorial can put a tower in the player's hand before the drag begins.
  if (!pod->occupied || heldTower) return;
  BeginDrag(pod);
  heldTower->sortingGroup->order = heldTower->defaultSortingGroup + 1;
  heldTower->ToggleBar(heldTower->healthBar, false);
  heldTower->ToggleBar(heldTower->abilityBar, false);
  dragging = true;
  OnDrag(heldTower);
}

void TowerMerge::BeginDrag(Ref<TowerPod> pod) {
  inHandTower = pod;
  // DropTower empties inHandTower but leaves this index, which DropSpecial still needs to find a
  // dragged mimic's pod.
  inHandTowerIndex = IndexOf(playerPods, pod);
  heldTower = pod->tower;
}

void TowerMerge::OnDragStarted(Ref<Tower> tower) { tower->OnDragStarted(); }

void TowerMerge::OnDragEnded(Ref<Tower> tower) { tower->OnDragEnded(); }

void TowerMerge::DropTower() {
  // The hand is emptied before anything else, so the early returns and whatever OnDrop calls find
  // it free for the next drag.
  const Ref<TowerPod> pod = std::exchange(inHandTower, nullptr);
  const Ref<Tower> tower = std::exchange(heldTower, nullptr);
  dragging = false;
  if (!pod || !tower || !tower->currentPod) return;

  tower->ToggleBar(tower->healthBar, true);
  tower->ToggleBar(tower->abilityBar, true);
  // The tower goes home to its current pod, which may not be the one it was picked up from. A
  // merge or swap afterwards works on pods, so it does not depend on where the tower was released.
  tower->SetPosition(tower->currentPod->Position());
  tower->sortingGroup->order = tower->defaultSortingGroup;
  OnDrop(tower);
  // A boss has shuffled it out of the player's hand.
  if (pod->tower != tower) return;

  const bool overBin = Distance(Helper::MousePosition(), playerManager->removeUnitObject->Position()) < removeDistance;
  // With removal switched off, a release over the bin counts as an ordinary drop on the pods.
  if (!overBin || !Match().CanRemoveUnits) return DropOnPods(pod);
  RemoveUnit(pod);
  PlayDiscard();
}

void TowerMerge::DropOnPods(Ref<TowerPod> dragged) {
  // Pods in reach are tried in turn until one merges or a special acts. If none does, the tower
  // just stays where DropTower put it. The dragged tower's own pod may be among them; CanMerge
  // turns it down.
  for (const Ref<TowerPod>& target : UnderPointer(playerPods)) {
    // Both dragons are noted before Merge, which clears the two pods.
    const Unit& draggedDragon = *dragged->currentUnit;
    const Unit* targetDragon = target->currentUnit;
    const Ref<Tower> result = CanMerge(dragged, target) ? Merge(dragged, IndexOf(playerPods, target)) : nullptr;
    if (playerManager->isPlayer) ReportDrop(draggedDragon, targetDragon, result);
    if (result || (target->occupied && DropSpecial(dragged, target))) return;
  }
}

bool TowerMerge::CanMerge(Ref<TowerPod> dragged, Ref<TowerPod> target) {
  // Two towers merge when their levels are equal and below the dragged tower's maximum, and they
  // are the same dragon or either is universal. With a maximum of 7, two towers at level 6 merge,
  // but two at level 7 or a 5 and a 6 do not.
  if (dragged == target || !dragged->occupied || !target->occupied) return false;
  const int level = dragged->tower->mergeLevel;
  if (level != target->tower->mergeLevel || level >= dragged->tower->MaxMergeLevel()) return false;
  return dragged->currentUnit == target->currentUnit || IsUniversal(*dragged->currentUnit) ||
         IsUniversal(*target->currentUnit);
}

// True when a dragon that swaps or mimics has done so.
bool TowerMerge::DropSpecial(Ref<TowerPod> dragged, Ref<TowerPod> target) {
  const Special* own = SpecialOf(*dragged->currentUnit);
  // The dragged dragon's special goes first. The target's is consulted only when the dragged one
  // has none, even if the dragged one's turns out to be of a type that does nothing here.
  const Special* special = own ? own : SpecialOf(*target->currentUnit);
  if (!special) {
    Log::Error("[TowerMerge] Special ability not found");
    return false;
  }
  const Ref<Tower> held = dragged->tower;
  const Ref<Tower> other = target->tower;
  // Specials work only between different dragons of equal merge level.
  if (held->mergeLevel != other->mergeLevel || held->unitObject == other->unitObject) return false;

  if (special->specialType == SpecialType::Copy) {
    // The mimic is the one replaced: dragged, it becomes a copy of the target in its own pod; as
    // the target, it becomes a copy of the dragged tower, which stays where it is.
    CopyOnto(own ? inHandTowerIndex : IndexOf(playerPods, target), own ? other : held);
    return true;
  }
  if (special->specialType != SpecialType::SwapPosition || held->cooldownTimer > 0 || other->cooldownTimer > 0)
    return false;
  SwapSpecial(dragged, target);
  return true;
}

void TowerMerge::SwapSpecial(Ref<TowerPod> dragged, Ref<TowerPod> target) {
  const Ref<Tower> held = dragged->tower;
  const Ref<Tower> other = target->tower;
  // The towers trade pods first, so the abilities and the connection checks below work from the
  // new places.
  ExchangeTowers(dragged, target);
  held->TriggerAbility(SpecialEffectTrigger::None);
  other->TriggerAbility(SpecialEffectTrigger::None);
  playerManager->CheckForConnections(held->unitObject);
  playerManager->CheckForConnections(other->unitObject);
}

void TowerMerge::CopyOnto(int mimicPodIndex, Ref<Tower> model) {
  // The mimic has to leave before the copy is added to the same pod.
  playerPods.at(mimicPodIndex)->RemoveTower();
  playerManager->AddTower(IndexOf(Match().unitsInventory->items, model->unitData), /*cellPosition=*/{},
                          /*addedFromAbility=*/true, model->isOpponentUnit, mimicPodIndex);
}

// Spends two towers for a new one on the target pod. Nothing is checked here, so callers must have
// had a yes from CanMerge. The new tower is created while the old pair still stands, and is seated
// only after both pods are cleared.
Ref<Tower> TowerMerge::Merge(Ref<TowerPod> oldPod, int currentPodIndex) {
  const Ref<TowerPod> pod = playerPods.at(currentPodIndex);
  const Ref<Tower> dragged = oldPod->tower;
  const Ref<Tower> old = pod->tower;
  const Ref<Tower> result =
      playerManager->AddTowerAtIndex(currentPodIndex, forceResultTower ? forcedTowerIndex : PlayerManager::kAnyDragon);
  if (Match().config->boosterFillType == BoosterFillType::Merging && !playerManager->BoosterCooldown()) {
    BoosterManager_TD& boosters = *Match().boosterManager;
    playerManager->isPlayer ? boosters.ChargePlayerBooster() : boosters.ChargeOpponentBooster();
  }
  // Only the tower that was dropped on triggers its merge abilities, and it does so before its pod
  // is cleared.
  old->TriggerAbility(SpecialEffectTrigger::Merged);
  old->TriggerAbility(SpecialEffectTrigger::Merged_Killed);
  playerManager->OnTowersMergedCallback(dragged, old);

  pod->ClearPod(false);
  oldPod->ClearPod(false);
  pod->AddTower(result);
  playerManager->CheckForConnections(result->unitObject);
  playerManager->CheckForConnections(old->unitObject);
  playerManager->UpdateUnitsCount(result->unitObject);
  playerManager->UpdateUnitsCount(old->unitObject);
  // A universal dragon can merge with a different one, so three kinds may need recounting. If the
  // two spent towers were alike, the line above has already covered both.
  if (dragged->unitObject != old->unitObject) playerManager->UpdateUnitsCount(dragged->unitObject);

  FxManager::Show("Smoke_Merge", result->object);
  CallAfter(kMergeSoundDelay, &TowerMerge::PlaySoundDelay);
  return result;
}

void TowerMerge::PlaySoundDelay() { Sounds::Play("TowerMerge"); }

// The report, the callback and the ability all use the tower, so it leaves the pod last.
void TowerMerge::RemoveUnit(Ref<TowerPod> pod) {
  const Ref<Tower> tower = pod->tower;
  Sounds::Play("RemoveTower");
  ReportRemoval(*tower);
  playerManager->OnTowerDumped(tower);
  tower->TriggerAbility(SpecialEffectTrigger::Killed_Deleted);
  // Only a tower marked isOpponentUnit brings mana back; binning any other gives nothing.
  if (tower->isOpponentUnit) RefundMana();
  pod->RemoveTower();
}

void TowerMerge::RefundMana() {
  const int mana = Match().config->manaReceivedByDumpingUnits;
  playerManager->resourcesManager->AddResources(mana);
  FxManager::ShowManaGain(mana, binPosition);
}

void TowerMerge::PlayDiscard() {
  if (anim) anim->Play("Discard_Animation");
  if (binPosition) FxManager::Show("FX_Discard", binPosition);
}
