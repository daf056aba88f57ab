/*
 * Takes a press on a player's tile through to a mana upgrade for every tower of that dragon. The
 * tile's position in upgradeButtons is the deck slot, which also indexes unitsObject and the
 * prices, so these must stay in the same order. UpdateColors or GetUnits has to run before the
 * first press, since UpgradeTower looks the dragon up in unitsObject.
 */
#include "battle/sides/tower_upgrade.h"

#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/side_analytics_events.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(TowerUpgradeButton) {
  FIELDS(graphic, background, attackIcon, playerAttackSprite, opponentAttackSprite, level, cost, pressAnim, isOpponent);
}
REGISTER(TowerUpgrade) { FIELDS(upgradeButtons); }

void TowerUpgradeButton::OnPressed() {
  if (isOpponent) return;
  if (pressAnim) pressAnim->Restart();
  Match().player->towerUpgrade->UpgradeTower(this);
}

void TowerUpgrade::UpdateColors() {
  // The list is rebuilt first so that the sprites follow the current deck. A deck with more
  // dragons than there are tiles makes at() throw.
  GetUnits();
  for (int slot = 0; slot < Count(unitsObject); ++slot)
    upgradeButtons.at(slot)->graphic->sprite = unitsObject[slot]->sprite;
}

void TowerUpgrade::GetUnits() {
  unitsObject.clear();
  for (const UnitItemData* type : playerManager->playerUnits) unitsObject.push_back(type->unitData);
}

bool TowerUpgrade::IsAtTopLevel(int slot) const {
  // Levels count from 0, so with a maximum of 5 a stored level of 4 is already the top.
  return playerManager->towerLevels.at(unitsObject.at(slot)) + 1 >= Match().config->towerMaxUpgradeLevel;
}

void TowerUpgrade::UpgradeTower(Ref<TowerUpgradeButton> button) {
  if (playerManager->firstMove || !Match().canInteract) return;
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

  // Read after the purchase, so a sale is reported with the state it leaves behind. A press
  // without enough mana is reported too, with nothing changed and `bought` false.
  const int level = playerManager->towerLevels.at(dragon);
  const int cost = mana.upgradeCost.at(slot);
  if (Match().config->gameMode == GameMode::Normal) {
    EventManager::Raise(PVP_UNIT_UPGRADE(Match().matchID, dragon->unitName, level, cost, mana.resources, bought));
  } else if (Match().config->gameMode == GameMode::Campaign) {
    EventManager::Raise(CMP_UNIT_UPGRADE(Match().matchID, SelectedChapterName(), SelectedNodeName(), dragon->unitName,
                                         level, cost, mana.resources, bought));
  }
}
