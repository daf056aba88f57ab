#pragma once

#include <string>

#include "engine/assets/template.h"

class IngredientData;
class PlayerManager;
class SpriteRenderer;
class Tower;
class Unit;
struct Sprite;
enum class ActiveAbilityType;

// One of a side's slots for a dragon. On an attack pod a dragon charges its active ability.
class TowerPod : public Component {
 public:
  // Changed through SetActiveAbilityType.
  ActiveAbilityType activeAbilityType{};
  Ref<SceneObject> attackPodObject;
  // A pod without this marker cannot be highlighted.
  Ref<SceneObject> highlight;
  Ref<SpriteRenderer> icon;
  const Sprite* playerSpriteIcon = nullptr;
  const Sprite* playerSpriteTransparentIcon = nullptr;
  const Sprite* opponentSpriteIcon = nullptr;
  const Sprite* opponentSpriteTransparentIcon = nullptr;
  Ref<SceneObject> selectedUnit_Vfx;
  Ref<SceneObject> canSwapPods_Vfx;

  Ref<PlayerManager> playerManager;
  Ref<Tower> tower;
  Unit* currentUnit = nullptr;
  bool occupied = false;
  bool highlighted = false;
  // It has held a tower in this match.
  bool used = false;
  // How long a dragon with an active ability has stood here while this was an attack pod.
  float usedTime = 0;

  void OnStart() override;
  void OnUpdate() override;

  bool IsAttackPod() const;
  void SetActiveAbilityType(ActiveAbilityType type);
  void SetOccupied(bool value);
  // Seats a tower, whether or not the pod was empty.
  void AddTower(Ref<Tower> newTower);
  void ClearPod(bool dontDestroyTower);
  // Destroys the tower and recounts its dragon.
  void RemoveTower();
  void Highlight(bool on, bool isSelected);
  void PlayVFX(const std::string& effectName);
  void AttackChangeColor(bool disabled);

 private:
  void ShowIcon(bool solid);
};

// A grid item and the tower that it stands for.
struct TowerPair {
  IngredientData* towerSO = nullptr;
  Template<Tower> tower;
};
