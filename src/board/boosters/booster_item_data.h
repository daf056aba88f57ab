#pragma once

#include <optional>
#include <string>

#include "board/inventory.h"
#include "engine/assets/template.h"
#include "engine/render/sprite.h"

class BoosterBase;
class ImagesContainer;

enum class BoosterCategory { Bronze = 0, Silver = 1, Gold = 2, Diamond = 3, DoubleDiamond = 4 };

// What the save keeps of one kind of booster.
struct BoosterSaveData : InventoryItemSaveData {
  BoosterSaveData() = default;
  BoosterSaveData(std::string name, int quantity, bool unlocked)
      : InventoryItemSaveData(std::move(name), quantity), Unlocked(unlocked) {}

  std::optional<std::string> LastTimeUsed;
  int NumberOfTimesSelected = 0;
  bool Unlocked = false;
};

// One kind of booster: its price, its look, how it charges and what it does.
class BoosterItemData : public InventoryItem<BoosterSaveData> {
 public:
  BoosterCategory category = BoosterCategory::Bronze;
  float price = 0;
  bool isRefillable = false;
  bool unlockedByDefault = false;
  // Minutes; -1 for none.
  int rechargeTime = -1;
  float maxChargeAmount = 0;
  float chargeAmountPerServe = 0;
  const Sprite* graphics = nullptr;
  const Sprite* lockedGraphics = nullptr;
  ImagesContainer* images = nullptr;
  Template<BoosterBase> mechanic;

  bool IsWaitingForRecharge() const;
  int RemainingWaitTime() const;
  void ResetTimer();

 private:
  std::string TimerId() const { return name + "_boosterItem"; }
};

// Stands where no booster has been chosen yet.
class NullBoosterItemData : public BoosterItemData {};
