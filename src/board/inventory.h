#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

// What the save keeps of anything that the player can own.
struct InventoryItemSaveData {
  InventoryItemSaveData() = default;
  InventoryItemSaveData(std::string name, int quantity) : name(std::move(name)), quantity(quantity) {}

  std::string name;
  int quantity = 0;
};

// Gives a name to an item that lives in the save rather than among the assets.
struct NamedRecord {
  std::string name;
};

// A named thing with saved progress. Subclasses list `name` and `SavedData` among their own fields.
template <class SaveData, class Named = Asset>
class InventoryItem : public Named {
 public:
  std::shared_ptr<SaveData> SavedData = std::make_shared<SaveData>();
};

// An authored list of items. Saves refer to them by position, so only ever append to it.
// Subclasses list `items` among their own fields.
template <class Item, class SaveData>
class Inventory : public Asset {
 public:
  std::vector<Item*> items;
};
