#pragma once

#include <memory>
#include <vector>

#include "board/boosters/booster_item_data.h"

// The catalogue of boosters, and the one that each side takes into the next match. Until a side has
// chosen, it has the first.
class BoosterInventory : public Inventory<BoosterItemData, BoosterSaveData> {
 public:
  using Records = std::vector<std::shared_ptr<BoosterSaveData>>;

  Callback<> OnPlayerBoosterChanged;
  Callback<> OnOpponentBoosterChanged;

  BoosterItemData* PlayerSelectedBooster() const { return Resolve(playerSelectedBooster); }
  void SetPlayerSelectedBooster(BoosterItemData* booster);
  BoosterItemData* OpponentSelectedBooster() const { return Resolve(opponentSelectedBooster); }
  void SetOpponentSelectedBooster(BoosterItemData* booster);

  // Gives every item its record from the save's own list, to which missing ones are added.
  void SetPlayerData(const std::shared_ptr<Records>& records);

 private:
  BoosterItemData* Resolve(BoosterItemData* selection) const;

  NullBoosterItemData noChoice;
  BoosterItemData* playerSelectedBooster = &noChoice;
  BoosterItemData* opponentSelectedBooster = &noChoice;
};

// A plain list of boosters.
class BoosterContainer : public Asset {
 public:
  std::vector<BoosterItemData*> boosters;
};
