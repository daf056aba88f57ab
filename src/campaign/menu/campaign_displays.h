#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class CardsUpgradeConfig;
class Creep;
class Image;
class Label;
class UnitItemData;
struct Reward;
struct Sprite;

// The card of one enemy that a node holds.
class CampaignEnemyDisplay : public Component {
 public:
  Ref<Image> enemyImage;
  Ref<Label> enemyName;
  Ref<Label> enemyType;
  Ref<Image> enemyTypeBorder;

  void SetUpDisplay(const Creep* creep);
};

// The card of one reward: before a battle, on its result screen and at a new player level.
class CampaignRewardDisplay : public Component {
 public:
  // The card's picture.
  Ref<Image> enemyImage;
  // A plain reward's card may do without these two.
  Ref<Label> rewardName;
  Ref<Label> rewardAmount;
  Ref<Image> dragonElement;
  std::vector<Ref<SceneObject>> dragonStars;

  void SetUpDisplay(const Reward& reward);
  // The amount label shows the dragon's power.
  void SetUpDragonDisplay(const Sprite* dragonSprite, const std::string& dragonName, UnitItemData* dragon,
                          CardsUpgradeConfig* upgradeConfig);
  void SetUpMaterialDisplay(const Reward& reward, int materialIndex, CardsUpgradeConfig* upgradeConfig);

 private:
  void Show(const Sprite* picture, const std::string& name, float amount);
};
