/*
 * Redraws one side's mana, booster charge and upgrade tiles whenever an UpdatePlayerTexts_Event is
 * raised, reading everything afresh from the PlayerManager and its ResourcesManager. The particle
 * effects are driven apart from that, by the mana callbacks. Both kinds of listener last from
 * OnEnable to OnDisable, so playerManager and its resourcesManager must be set before this
 * component is enabled.
 */
#include "battle/sides/text_manager.h"

#include "battle/match/current_match.h"
#include "battle/match/match_events.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/tower_upgrade.h"
#include "board/boosters/booster_base.h"
#include "engine/engine.h"

REGISTER(TextManager) {
  FIELDS(playerManager, _upgradeButtons, resourcesBar, resourcesText, boosterObject, boosterBar, fullParticle,
         electroParticle, glowFX);
}

namespace {
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kDimmedAlpha = 0.5f;
}  // namespace

void TextManager::OnEnable() {
  EventManager::AddListener(this, &TextManager::UpdatePlayerText);
  playerManager->resourcesManager->onManaFilled.Add(this, &TextManager::startParticleSystem);
  playerManager->resourcesManager->onManaLow.Add(this, &TextManager::stopParticleSystem);
}

void TextManager::OnDisable() {
  EventManager::RemoveListener(this, &TextManager::UpdatePlayerText);
  playerManager->resourcesManager->onManaFilled.RemoveAll(this);
  playerManager->resourcesManager->onManaLow.RemoveAll(this);
}

void TextManager::UpdateText() {
  const ResourcesManager& mana = *playerManager->resourcesManager;
  resourcesText->text = fmt::format("{}/{}", mana.resources, mana.unitCost);
  // Without the cast this would be integer division, and the bar would stay empty until the summon
  // is affordable: 3 mana of 10 must give 0.3, not 0.
  if (resourcesBar) resourcesBar->SetFill(static_cast<float>(mana.resources) / mana.unitCost);
  if (boosterBar && playerManager->booster) boosterBar->SetFill(playerManager->booster->CurrentCharge());
  if (playerManager->isPlayer) {
    for (const Ref<SpriteRenderer>& cell : playerCells) cell->color = mana.CanBuyUnit() ? kWhite : kGrey;
  }
  for (int slot = 0; slot < Count(_upgradeButtons); ++slot) UpdateButton(slot);
}

void TextManager::UpdateButton(int slot) {
  const ResourcesManager& mana = *playerManager->resourcesManager;
  const auto& levels = playerManager->towerLevels;
  // Levels are stored from 0 and shown from 1. The entry is found by its position in towerLevels,
  // so that order has to match the tiles, and a slot with no entry yet shows 1.
  const int shownLevel = (HasIndex(levels, slot) ? (levels.begin() + slot)->second : 0) + 1;
  const bool atTop = shownLevel == Match().config->towerMaxUpgradeLevel;
  // These are the cases in which TowerUpgrade refuses or cannot sell an upgrade, so a tile should
  // look dimmed exactly when its price, level or the first move stands in the way.
  const bool dimmed = atTop || !mana.CanBuyUpgrade(slot) || playerManager->firstMove;

  const TowerUpgradeButton& button = *_upgradeButtons[slot];
  button.level->SetNumber(shownLevel);
  if (button.cost) button.cost->text = atTop ? "Max Lvl" : std::to_string(mana.upgradeCost.at(slot));
  button.graphic->SetAlpha(dimmed ? kDimmedAlpha : 1);
  button.background->color = dimmed ? kGrey : kWhite;
}

void TextManager::startParticleSystem() {
  for (const Ref<ParticleSystem>& effect : {fullParticle, glowFX, electroParticle}) {
    if (effect) effect->Play();
  }
}

void TextManager::stopParticleSystem() {
  for (const Ref<ParticleSystem>& effect : {fullParticle, electroParticle}) {
    if (effect) effect->Stop();
  }
}
