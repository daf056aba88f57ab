#pragma once

#include <vector>

#include "engine/scene/component.h"

class PlayerManager;

// A side's mana, and what its next summon and its next upgrades cost.
class ResourcesManager : public Component {
 public:
  Ref<PlayerManager> playerManager;
  // Changed through SetResources.
  int resources = 0;
  int unitCost = 0;
  // By deck slot; doubles with every upgrade.
  std::vector<int> upgradeCost = std::vector<int>(5);

  Callback<> OnManaAdded;
  Callback<> OnManaRemoved;
  // The player's mana has just become enough for a summon, or too little.
  Callback<> onManaFilled;
  Callback<> onManaLow;

  void Init();
  void SetResources(int mana);
  bool CanBuyUnit() const { return resources >= unitCost; }
  bool CanBuyUpgrade(int slot) const { return resources >= upgradeCost.at(slot); }
  void AddResources(int amount);
  // Pays for a summon.
  void RemoveResources();
  // Pays for the upgrade of deck slot `index` or, with `indexAsVal`, loses that much mana.
  void RemoveResources(int index, bool indexAsVal);

 private:
  int ScaledGain(int amount) const;
  void Pay(int cost);
};
