#include "battle/sides/tower_upgrade.h"

#include "battle/match/base_match_manager.h"
#include "battle/match/match_config.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/side_analytics_events.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(TowerUpgradeButton) { FIELDS(graphic, background, level, cost, pressAnim, isOpponent); }
REGISTER(TowerUpgrade) { FIELDS(upgradeButtons); }

void TowerUpgradeButton::OnPressed() {
  if (isOpponent) return;
  if (pressAnim) pressAnim->Restart();
  BaseMatchManager::Instance->player->towerUpgrade->UpgradeTower(this);
}

void TowerUpgrade::UpdateColors() {
  GetUnits();
  for (int slot = 0; slot < Count(unitsObject); ++slot)
    upgradeButtons.at(slot)->graphic->sprite = unitsObject[slot]->sprite;
}

void TowerUpgrade::GetUnits() {
  unitsObject.clear();
  for (const UnitItemData* type : playerManager->playerUnits) unitsObject.push_back(type->unitData);
}

bool TowerUpgrade::IsAtTopLevel(int slot) const {
  return playerManager->towerLevels.at(unitsObject.at(slot)) + 1 >=
         BaseMatchManager::Instance->config->towerMaxUpgradeLevel;
}

void TowerUpgrade::UpgradeTower(Ref<TowerUpgradeButton> button) {
  const Ref<BaseMatchManager> match = BaseMatchManager::Instance;
  if (playerManager->firstMove || !match->canInteract) return;
  const int slot = IndexOf(upgradeButtons, button);
  if (IsAtTopLevel(slot)) return;

  Unit* dragon = unitsObject.at(slot);
  ResourcesManager& mana = *playerManager->resourcesManager;
  const bool bought = mana.CanBuyUpgrade(slot);
  if (bought) {
    Sounds::Play("TowerUpgrade");
    playerManager->UpgradeTowers(dragon);
    mana.RemoveResources(slot, false);
  }

  const int level = playerManager->towerLevels.at(dragon);
  const int cost = mana.upgradeCost.at(slot);
  if (match->config->gameMode == GameMode::Normal) {
    EventManager::Raise(PVP_UNIT_UPGRADE(match->matchID, dragon->unitName, level, cost, mana.resources, bought));
  } else if (match->config->gameMode == GameMode::Campaign) {
    EventManager::Raise(CMP_UNIT_UPGRADE(match->matchID, SelectedChapterName(), SelectedNodeName(), dragon->unitName,
                                         level, cost, mana.resources, bought));
  }
}
