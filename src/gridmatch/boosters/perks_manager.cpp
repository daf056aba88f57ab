/*
 * Builds a perk from the inventory by name, wires its callbacks and starts it, holding it as the
 * current perk until it finishes. Button events enter through DoPerk, which reports activation,
 * steps, completion and deactivation outward. ActivatePerk and DoPerkStep drive a mirrored perk
 * instead, without those callbacks. Both paths raise the match data's isPerkActive flag.
 */
#include "gridmatch/boosters/perks_manager.h"

#include "board/boosters/booster_inventory.h"
#include "board/grid/gameplay_grid.h"
#include "board/runtime_match_data.h"
#include "engine/engine.h"
#include "gridmatch/seats/player_object_references.h"

REGISTER(PerksManager) { FIELDS(grid, boosterInventory, runtimeMatchData, playerSceneObjects, opponentSceneObjects); }

void PerksManager::OnEnable() {
  EventManager::AddListener(this, &PerksManager::OnPerkButtonPressed);
  EventManager::AddListener(this, &PerksManager::OnClosePanelPressed);
}

void PerksManager::OnDisable() {
  EventManager::RemoveListener(this, &PerksManager::OnPerkButtonPressed);
  EventManager::RemoveListener(this, &PerksManager::OnClosePanelPressed);
}

void PerksManager::OnPerkButtonPressed(const PerkButton_Event& event) {
  // A request made while a perk is active is dropped, not queued.
  if (!currentPerk || !currentPerk->IsActive()) DoPerk(event.perkName, event.isPlayerPerk);
}

void PerksManager::OnClosePanelPressed(const DeactivateBooster_Event&) {
  // Online, the panel cancels a perk in the local turn only; offline it does so in either turn.
  if (currentPerk && (!runtimeMatchData->isOnline || runtimeMatchData->isMyTurn)) currentPerk->DeactivateBooster();
}

bool PerksManager::CreatePerk(const std::string& perkName, bool isPlayerPerk) {
  const auto item = std::ranges::find(boosterInventory->items, perkName, &BoosterItemData::name);
  // The end test must come first, since end cannot be dereferenced. On failure currentPerk keeps
  // its earlier value.
  if (item == boosterInventory->items.end() || !(*item)->mechanic) {
    Log::Info("[PerksManager] perk not found");
    return false;
  }
  currentPerk = Instantiate((*item)->mechanic, object);
  currentPerk->Init(grid, isPlayerPerk ? playerSceneObjects : opponentSceneObjects, *item, true);
  return true;
}

void PerksManager::DoPerk(const std::string& perkName, bool isPlayerPerk) {
  if (isPlayerPerk && !runtimeMatchData->isMyTurn) return;
  if (!CreatePerk(perkName, isPlayerPerk)) return;
  const Ref<BoosterBase> perk = currentPerk;
  // Captured by value: the callbacks can outlive this call, and perkName is a reference.
  perk->OnBoosterActivated.Add(this, [=, this] { PerkActivated(perkName, isPlayerPerk); });
  perk->OnBoosterStepDone.Add(this, [=, this](int step, const BoosterBase::Arguments& data) {
    PerkStepDone(step, data, perkName, isPlayerPerk);
  });
  // Drops any handler attached by now, so that completion is answered by PerkDone.
  perk->OnBoosterDone.Clear();
  perk->OnBoosterDone.Add(this, [=, this] { PerkDone(perkName, isPlayerPerk); });
  perk->OnBoosterDeactivated.Add(this, [=, this] { PerkDeactivated(perkName, isPlayerPerk); });
  perk->ActivateBooster();
}

void PerksManager::ActivatePerk(const std::string& perkName, bool isPlayerPerk) {
  if (!CreatePerk(perkName, isPlayerPerk)) return;
  currentPerk->SetIsActive(true);
  // No listeners are attached on this path, so the flag that PerkActivated would set is set
  // directly.
  runtimeMatchData->isPerkActive = true;
}

void PerksManager::DoPerkStep(int step, const BoosterBase::Arguments& data) {
  if (currentPerk) currentPerk->DoStep(step, data);
}

void PerksManager::PerkActivated(const std::string& perkName, bool isPlayerPerk) {
  OnPerkActivated(perkName, isPlayerPerk);
  runtimeMatchData->isPerkActive = true;
}

void PerksManager::PerkStepDone(int step, const BoosterBase::Arguments& data, const std::string& perkName,
                                bool isPlayerPerk) {
  OnPerkStep(perkName, step, data, isPlayerPerk);
}

void PerksManager::PerkDone(const std::string& perkName, bool isPlayerPerk) {
  EventManager::Raise(PerkUsed_Event(isPlayerPerk, perkName));
  OnPerkDone(perkName, isPlayerPerk);
  // A deactivation after this finds no perk to destroy; one that comes without completion still
  // does.
  currentPerk = nullptr;
}

void PerksManager::PerkDeactivated(const std::string& perkName, bool isPlayerPerk) {
  if (currentPerk) Destroy(currentPerk->object);
  OnPerkDeactivated(perkName, isPlayerPerk);
  runtimeMatchData->isPerkActive = false;
}
