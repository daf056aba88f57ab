#pragma once

#include "engine/assets/template.h"

class BoosterInventory;
class BoosterItem;
class BoosterItemData;
class ProfileData;

// Base of the screens that show a tile for every booster and keep the player's choice among them.
class BoosterList : public Component {
 public:
  BoosterInventory* boosterInventory = nullptr;
  ProfileData* profileData = nullptr;
  Template<BoosterItem> tileTemplate;
  Ref<SceneObject> boosterContainer;

  std::vector<Ref<BoosterItem>> instantiatedBoosterItems;

  virtual void OnItemSelected(Ref<BoosterItem> item) = 0;
  void DeselectBooster();
  void UpdateItemsData();

  // Restores the saved choice and makes the tiles.
  void OnStart() override;
  void OnEnable() override;

 protected:
  // Takes the booster into the next match, and remembers it for later runs.
  void Choose(BoosterItemData* booster);
  // Marks this booster's tile, and no other.
  void Mark(const BoosterItemData* booster);
  bool CanPay(double price) const;

  // The booster last tapped that the player does not own.
  Ref<BoosterItem> selectedItem;

 private:
  void RestoreChoice();
  void MarkChoice();
};
