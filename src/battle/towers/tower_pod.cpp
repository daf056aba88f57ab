/*
 * Records which tower stands on a slot and keeps the tower's own link to the pod in step with it.
 * AddTower seats a tower, ClearPod takes it off, and RemoveTower also destroys it and has its
 * dragon recounted. The icon and effects show whether the slot is an attack pod, is selected or
 * can be swapped.
 */
#include "battle/towers/tower_pod.h"

#include "abilities/fx/fx_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "board/grid/ingredient_data.h"
#include "collection/unit.h"
#include "engine/engine.h"

REGISTER(TowerPod) {
  FIELDS(activeAbilityType, attackPodObject, highlight, icon, playerSpriteIcon, playerSpriteTransparentIcon,
         opponentSpriteIcon, opponentSpriteTransparentIcon, selectedUnit_Vfx, canSwapPods_Vfx);
}
REGISTER(TowerPair) { FIELDS(towerSO, tower); }

void TowerPod::OnStart() {
  if (IsAttackPod()) attackPodObject->SetActive(true);
}

void TowerPod::OnUpdate() {
  if (currentUnit && currentUnit->useActiveAbility && IsAttackPod()) usedTime += Time::Delta();
}

bool TowerPod::IsAttackPod() const { return activeAbilityType == ActiveAbilityType::Attack; }

void TowerPod::SetActiveAbilityType(ActiveAbilityType type) {
  activeAbilityType = type;
  attackPodObject->SetActive(IsAttackPod());
  if (IsAttackPod()) ShowIcon(false);
}

void TowerPod::ShowIcon(bool solid) {
  if (playerManager->isPlayer) {
    icon->sprite = solid ? playerSpriteIcon : playerSpriteTransparentIcon;
  } else {
    icon->sprite = solid ? opponentSpriteIcon : opponentSpriteTransparentIcon;
  }
}

void TowerPod::SetOccupied(bool value) {
  occupied = value;
  // Emptying the pod does not undo this, since ClearPod writes occupied directly.
  used = true;
}

void TowerPod::AddTower(Ref<Tower> newTower) {
  tower = newTower;
  // ChangeTowerPos reads the tower's pod and position, so both are set before it is called.
  tower->SetCurrentPod(this);
  currentUnit = tower->unitObject;
  SetOccupied(true);
  tower->SetPosition(Position());
  tower->ChangeTowerPos();
}

void TowerPod::ClearPod(bool dontDestroyTower) {
  if (!occupied) return;
  const Ref<Tower> leaving = std::exchange(tower, nullptr);
  // Asked while the tower is still on the pod. The links are worked out again at the end, once the
  // pod is empty, so that the leaving tower is not found on it.
  const bool grouped = leaving->connections && Contains(*leaving->connections, leaving);
  leaving->SetPoisonTime(0);
  leaving->SetCurrentPod(nullptr);
  if (!dontDestroyTower) Destroy(leaving->object);
  currentUnit = nullptr;
  occupied = false;
  if (highlighted) playerManager->towerMerge->DisableSwapping();
  if (grouped) playerManager->CheckForConnections(leaving->unitObject);
}

void TowerPod::RemoveTower() {
  // ClearPod sets currentUnit to null, so the dragon is saved first for the recount.
  Unit* dragon = currentUnit;
  ClearPod(false);
  if (dragon) playerManager->UpdateUnitsCount(dragon);
}

void TowerPod::Highlight(bool on, bool isSelected) {
  if (!highlight) return;
  ShowIcon(on);
  if (!on) {
    // Either effect may be showing, so both are hidden.
    selectedUnit_Vfx->SetActive(false);
    canSwapPods_Vfx->SetActive(false);
  } else if (isSelected) {
    selectedUnit_Vfx->SetActive(true);
  } else if (occupied) {
    canSwapPods_Vfx->SetActive(true);
    tower->animLevelUp->Play("Swappable");
  }
  highlighted = on;
}

void TowerPod::PlayVFX(const std::string& effectName) { FxManager::Show(effectName, object); }

void TowerPod::AttackChangeColor(bool disabled) {
  if (playerManager->isPlayer) icon->grey = disabled;
}
