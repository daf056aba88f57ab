/*
 * Brings the game to a usable main menu and gives tests one way to count what the player owns.
 * Owned takes a snapshot under the names seen on screen, GainedSince compares a later one with it,
 * and TapThroughChests collects the same kind of counts from the cards, so the results can be
 * compared directly.
 */
#include "campaign/progress_game.h"

#include "campaign/chests/chest_manager.h"
#include "collection/cards_upgrade_config.h"

ProgressGame::ProgressGame(const SaveFolder& save, const std::function<void()>& prepare, std::optional<DateTime> clock)
    : TestGame({.data = save.path, .clock = clock}) {
  if (prepare) prepare();
  Launch();
  // The menu counts as ready once the store tab can really be pressed, not merely when it exists.
  EXPECT_TRUE(WaitUntil([] { return Sight::PressPoint(FindObject("StoreTab")).has_value(); }));
  Wait(0.5f);
}

Holdings ProgressGame::Owned() const {
  Holdings owned{{"Coins", Coins()},
                 {"Dust", profile.Currencies().GetInt(CurrenciesDataFields::Dust)},
                 {"Gems", profile.Currencies().GetInt(CurrenciesDataFields::Gems)}};
  for (int i = 0; i < kMaterialCount; ++i) {
    owned[collection.cardsUpgradeConfig->materialNames.at(i)] = collection.materials->at(i);
  }
  for (const auto& card : *collection.inventory) ++owned[collection.TypeOf(*card)->name];
  for (const BoosterItemData* booster : boosters.items) owned[booster->name] = booster->SavedData->quantity;
  return owned;
}

Holdings ProgressGame::GainedSince(const Holdings& before) const {
  Holdings gained = Owned();
  // A name missing from the new snapshot starts at 0 and so comes out negative: 50 before and 20
  // now gives -30. Unchanged names are erased, so no change at all equals an empty Holdings.
  for (const auto& [name, count] : before) gained[name] -= count;
  std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
  return gained;
}

Holdings ProgressGame::TapThroughChests() {
  // Inactive objects are searched too, as the chest may not be on screen; in that case the loop
  // ends at once and the result is empty.
  const Ref<ChestManager> chest = FindInScene<ChestManager>(true);
  Holdings shown;
  for (Wait(0.5f); chest->object->IsActive(); Wait(0.1f)) {
    EXPECT_TRUE(WaitUntil([&] { return chest->cardObj->IsActive(); }));
    Wait(1.3f);
    if (chest->dragonCard->IsActive()) {
      ++shown[chest->unitCardObjects.unitName->text];
    } else {
      const std::string& number = chest->cardNumber->text;
      // A level text stands for one card; otherwise the sign before the number is dropped. This
      // must be read before the tap moves on to the next card.
      shown[chest->cardName->text] += number == "Lv. 1" ? 1 : std::stoi(number.substr(1));
    }
    Tap("ChestCard");
  }
  return shown;
}
