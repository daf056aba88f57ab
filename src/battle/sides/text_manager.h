#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class Image;
class Label;
class ParticleSystem;
class PlayerManager;
class SpriteRenderer;
class TowerUpgradeButton;
struct UpdatePlayerTexts_Event;

// Shows a side's mana against the price of a summon, its booster's charge and its upgrade tiles, and
// greys the player's cells while a summon is too dear.
class TextManager : public Component {
 public:
  Ref<PlayerManager> playerManager;
  std::vector<Ref<TowerUpgradeButton>> _upgradeButtons;
  Ref<Image> resourcesBar;
  Ref<Label> resourcesText;
  Ref<SceneObject> boosterObject;
  Ref<Image> boosterBar;
  Ref<ParticleSystem> fullParticle;
  Ref<ParticleSystem> electroParticle;
  Ref<ParticleSystem> glowFX;
  std::vector<Ref<SpriteRenderer>> playerCells;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateText();
  void startParticleSystem();
  void stopParticleSystem();

 private:
  void UpdatePlayerText(const UpdatePlayerTexts_Event&) { UpdateText(); }
  void UpdateButton(int slot);
};
