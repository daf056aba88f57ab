#pragma once

#include <vector>

#include "engine/scene/component.h"

class ActiveAbility;
class Character;
class Tower;
class TowerMerge;
class TowerPod;
class VFX;

// Lets the player fire a charged dragon by tapping it and, in manual targeting, then its targets.
class ActiveAbilityActivation : public Component {
 public:
  Ref<TowerMerge> towerMerge;
  // The hint shown while targets are marked.
  Ref<SceneObject> pickTargetsTxt;
  Ref<Tower> selectedTower;
  Ref<Character> targetTower;
  Callback<> TowerSelected;
  Callback<> TargetSelected;

  void OnStart() override;
  void OnUpdate() override;

  // Hears every click of the match.
  void SelectTower();
  void SelectSourceTower(Ref<Tower> source);
  void SelectTargetTower(Ref<Character> target);
  void Deselect();
  static int GetNumberOfTowers(const std::vector<Ref<TowerPod>>& pods);

 private:
  ActiveAbility& SelectedAbility() const;
  // Whom the selected dragon can be aimed at.
  std::vector<Ref<Character>> AvailableTargets() const;
  void OfferTargets();
  void Mark(Ref<Character> target, const char* marker);
  void FireAt(std::vector<Ref<Character>> targets);

  std::vector<Ref<Character>> targetTowers;
  std::vector<Ref<VFX>> targetVFXs;
  Ref<TowerPod> highlightedPod;
};

// Shows or hides the hint to pick targets.
class PickTargetsDisplay : public Component {
 public:
  Ref<SceneObject> displayText;

  void DisplayText(bool show);
};
