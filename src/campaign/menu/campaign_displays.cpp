/*
 * Fills the cards that present enemies and rewards. The three reward setups differ in where they
 * take the picture, name and amount from, and all pass them through Show, which tolerates cards
 * without labels. The dragon setup then adds the element and stars, so it needs a card that has an
 * element image.
 */
#include "campaign/menu/campaign_displays.h"

#include "battle/zombies/creep.h"
#include "collection/cards_upgrade_config.h"
#include "collection/unit_item_data.h"
#include "core/rewards/reward.h"
#include "engine/engine.h"

REGISTER(CampaignEnemyDisplay) { FIELDS(enemyImage, enemyName, enemyType, enemyTypeBorder); }

REGISTER(CampaignRewardDisplay) { FIELDS(enemyImage, rewardName, rewardAmount, dragonElement, dragonStars); }

namespace {
constexpr Color kBossRed = Color::Hex(0xff5a5a);
constexpr Color kMinibossBlue = Color::Hex(0x4cc3ff);

// The power of a new card.
int BasePower(const UnitItemData& dragon) {
  // Only the base stats are filled in; the rest keeps its defaults, so the player's own upgrades
  // do not count.
  UnitSaveData fresh;
  fresh.baseStats = dragon.stats;
  return dragon.Power(fresh);
}
}  // namespace

void CampaignEnemyDisplay::SetUpDisplay(const Creep* creep) {
  enemyImage->sprite = creep->sprite;
  enemyName->text = creep->creepName;
  enemyType->text = EnumName(creep->type);
  const bool ranked = creep->type != CreepType::Normal;
  enemyTypeBorder->SetEnabled(ranked);
  enemyType->object->SetActive(ranked);
  // A normal creep gets the blue as well, but its type label and border are already hidden.
  enemyTypeBorder->color = enemyType->color = creep->type == CreepType::Boss ? kBossRed : kMinibossBlue;
}

void CampaignRewardDisplay::SetUpDisplay(const Reward& reward) {
  // Every single-dragon reward is of the kind "Unit"; its tag says which dragon.
  const bool isDragon = reward.Name() == "Unit" && !reward.Tags().empty();
  // The check for an empty tag list also guards front(), which must not be called on an empty
  // vector.
  Show(reward.Icon(), isDragon ? reward.Tags().front() : reward.Name(), reward.amount);
}

void CampaignRewardDisplay::SetUpDragonDisplay(const Sprite* dragonSprite, const std::string& dragonName,
                                               UnitItemData* dragon, CardsUpgradeConfig* upgradeConfig) {
  Show(dragonSprite, dragonName, static_cast<float>(BasePower(*dragon)));
  dragonElement->sprite = dragon->elementIcon;
  const int maxRank = upgradeConfig->SettingsOf(dragon->category).maxRank;
  // The bound is inclusive: maxRank 2 shows stars 0, 1 and 2 and hides the others.
  for (int i = 0; i < Count(dragonStars); ++i) dragonStars[i]->SetActive(i <= maxRank);
}

void CampaignRewardDisplay::SetUpMaterialDisplay(const Reward& reward, int materialIndex,
                                                 CardsUpgradeConfig* upgradeConfig) {
  // One index picks both sprite and name, so the two lists must keep the same order.
  Show(upgradeConfig->materialSprites.at(materialIndex), upgradeConfig->materialNames.at(materialIndex), reward.amount);
}

void CampaignRewardDisplay::Show(const Sprite* picture, const std::string& name, float amount) {
  enemyImage->sprite = picture;
  if (rewardName) rewardName->text = name;
  if (rewardAmount) rewardAmount->text = Text::Number(amount);
}
