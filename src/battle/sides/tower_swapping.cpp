// The two taps that move a dragon from a support pod onto an attack pod.

#include "abilities/fx/fx_manager.h"
#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "collection/unit.h"
#include "engine/engine.h"

namespace {
constexpr float kSwapAfterglow = 1;
}  // namespace

void TowerMerge::CheckSwapping() {
  Log::Info("[TowerMerge] {} CheckSwapping", object->name);
  if (!canDrag) return;
  // Raised ahead of the swap conditions, so listeners hear of a tap even when swapping is off. The
  // pods are not filtered, so the tap may be on an empty one.
  for (const Ref<TowerPod>& pod : UnderPointer(playerPods)) OnClicked(pod->tower);
  if (!playerManager->isPlayer || !Match().config->useAttackSystem || !Match().CanSwapUnits) return;

  if (!swappingEnabled) {
    for (const Ref<TowerPod>& pod : UnderPointer(playerPods)) {
      if (pod->occupied && pod->currentUnit->useActiveAbility && !pod->IsAttackPod()) EnableSwapping(pod);
    }
    // The tap that selects a dragon never also picks its destination; that takes a second tap.
    return;
  }
  const std::vector<Ref<TowerPod>> tapped = UnderPointer(attackPods);
  // A tap away from the attack pods cancels the selection.
  if (tapped.empty()) DisableSwapping();
  for (const Ref<TowerPod>& pod : tapped) {
    FxManager::Show("FX_Swaped", pod->object);
    SwapPosition(pod);
  }
}

void TowerMerge::EnableSwapping(Ref<TowerPod> pod) {
  // A swap leaves a delayed DisableSwapping behind. If the player cancels and selects again within
  // that second, it would wipe out the new selection.
  CancelCalls(&TowerMerge::DisableSwapping);
  selectedPod = pod;
  for (const Ref<TowerPod>& attackPod : attackPods) attackPod->Highlight(true, attackPod == pod);
  if (!pod->IsAttackPod()) pod->Highlight(true, true);
  swappingEnabled = true;
}

void TowerMerge::SwapPosition(Ref<TowerPod> pod) {
  // A second tap may come after the selected dragon has left.
  if (!selectedPod || !selectedPod->occupied) return DisableSwapping();
  if (pod->occupied) {
    ExchangeTowers(selectedPod, pod);
  } else {
    const Ref<Tower> tower = selectedPod->tower;
    // Emptying it while highlighted would end the swap mode at once.
    selectedPod->Highlight(false, false);
    selectedPod->ClearPod(true);
    pod->AddTower(tower);
  }
  // Until then the mode stays on with the same selectedPod. After an exchange, another tap on that
  // attack pod swaps the pair back; after a move to an empty pod, it ends the mode.
  CallAfter(kSwapAfterglow, &TowerMerge::DisableSwapping);
}

void TowerMerge::ExchangeTowers(Ref<TowerPod> from, Ref<TowerPod> to) {
  // Kept aside because the next line replaces the tower in `to`.
  const Ref<Tower> displaced = to->tower;
  to->AddTower(from->tower);
  from->AddTower(displaced);
}

void TowerMerge::DisableSwapping() {
  if (selectedPod) selectedPod->Highlight(false, false);
  selectedPod = nullptr;
  swappingEnabled = false;
  for (const Ref<TowerPod>& pod : attackPods) pod->Highlight(false, false);
}
