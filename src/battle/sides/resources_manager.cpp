/*
 * Keeps one side's mana and the prices it pays for summons and upgrades. Gains and payments both
 * end in SetResources, which holds the floor and refreshes the text. The player's sounds and
 * callbacks fire on crossing the summon price, not on each change.
 */
#include "battle/sides/resources_manager.h"

#include "battle/bots/opponent_ai.h"
#include "battle/bots/opponent_ai_new.h"
#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/text_manager.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(ResourcesManager) { FIELDS(upgradeCost); }

namespace {
constexpr float kTutorialBotShare = 0.4f;
}

void ResourcesManager::Init() {
  const MatchConfig& config = *Match().config;
  unitCost = config.baseUnitCost;
  SetResources(config.initialResource);
}

void ResourcesManager::SetResources(int mana) {
  // Overspending leaves 0, not a debt, so callers check the price beforehand.
  resources = std::max(mana, 0);
  playerManager->textManager->UpdateText();
}

void ResourcesManager::AddResources(int amount) {
  OnManaAdded();
  // Compared before the gain is stored: with 8 mana and a price of 10, gaining 3 fires this once.
  if (playerManager->isPlayer && !CanBuyUnit() && resources + amount >= unitCost) {
    onManaFilled();
    Sounds::PlayCached("SFX_ManaFull");
  }
  SetResources(resources + ScaledGain(amount));
}

int ResourcesManager::ScaledGain(int amount) const {
  if (playerManager->isPlayer) return amount;
  const auto times = [amount](float share) { return ToInt(static_cast<float>(amount) * share); };
  if (!Match().config->useAttackSystem) {
    const Ref<OpponentAI> bot = playerManager->opponentAI;
    return bot && bot->difficulty ? times(bot->difficulty->manaMultiplier) : amount;
  }
  const Ref<Opponent::OpponentAI_New> bot = playerManager->opponentAI_New;
  // Replaces the configured multiplier: a gain of 10 becomes 4.
  if (bot && Match().InTutorial) return times(kTutorialBotShare);
  return bot && bot->configData ? times(bot->configData->manaMultiplier) : amount;
}

void ResourcesManager::RemoveResources() {
  OnManaRemoved();
  Pay(unitCost);
  // Raised after paying, so this summon is charged the old price.
  unitCost += Match().config->unitCostIncrement;
}

void ResourcesManager::RemoveResources(int index, bool indexAsVal) {
  OnManaRemoved();
  // Here index is the amount itself, and no price changes.
  if (indexAsVal) return SetResources(resources - index);
  const int cost = upgradeCost.at(index);
  // Each purchase doubles that entry: 100, 200, 400.
  upgradeCost[index] = 2 * cost;
  Pay(cost);
}

void ResourcesManager::Pay(int cost) {
  if (playerManager->isPlayer && CanBuyUnit() && resources - cost < unitCost) onManaLow();
  SetResources(resources - cost);
}
