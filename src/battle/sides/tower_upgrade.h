#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;
class PlayerManager;
class SpriteRenderer;
class TweenAnimation;
class Unit;
struct Sprite;

// The tile of one deck slot: its dragon, its mana-upgrade level and the price of the next.
class TowerUpgradeButton : public Component {
 public:
  Ref<SpriteRenderer> graphic;
  Ref<SpriteRenderer> background;
  Ref<SpriteRenderer> attackIcon;
  const Sprite* playerAttackSprite = nullptr;
  const Sprite* opponentAttackSprite = nullptr;
  Ref<Label> level;
  Ref<Label> cost;
  Ref<TweenAnimation> pressAnim;
  // The bot's tiles only show.
  bool isOpponent = false;

  void OnPressed() override;
};

// Sells mana upgrades: each makes every tower of one deck dragon stronger for the rest of the match.
class TowerUpgrade : public Component {
 public:
  Ref<PlayerManager> playerManager;
  // Both in deck order.
  std::vector<Ref<TowerUpgradeButton>> upgradeButtons;
  std::vector<Unit*> unitsObject;

  void UpdateColors();
  void GetUnits();
  bool IsAtTopLevel(int slot) const;
  void UpgradeTower(Ref<TowerUpgradeButton> button);
};
