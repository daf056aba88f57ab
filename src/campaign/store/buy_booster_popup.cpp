/*
 * Puts an order of boosters to the player as a question, then adds them to the save and takes the
 * coins. Show has to come before Buy, which works through the stored order without checking the
 * balance; BuySingle ignores that order and checks the balance itself.
 */
#include "campaign/store/buy_booster_popup.h"

#include "board/boosters/booster_item_data.h"
#include "campaign/store/store_analytics_events.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

REGISTER(BuyBoosterPopup) {
  FIELDS(profile, buyText);
  METHODS(Buy, BuySingle, Hide);
}

void BuyBoosterPopup::Show(Order counts, Action onBought) {
  object->SetActive(true);
  buyCount = std::move(counts);
  OnBoosterBought = std::move(onBought);

  std::vector<std::string> entries;
  int total = 0;
  // Zero counts stay out of the text: 2 of A, 0 of B and 1 of C read "Buy 2 A, 1 C boosters?".
  for (const auto& [booster, count] : buyCount) {
    if (count != 0) entries.push_back(fmt::format("{} {}", count, booster->name));
    total += count;
  }
  buyText->text = "Buy " + Text::Join(entries, ", ") + (total == 1 ? " booster?" : " boosters?");
}

void BuyBoosterPopup::Buy() {
  for (const auto& [booster, count] : buyCount) Purchase(booster, count);
  if (OnBoosterBought) OnBoosterBought();
}

void BuyBoosterPopup::BuySingle(BoosterItemData* booster) {
  if (profile->Currencies().Has(CurrenciesDataFields::Coins, booster->price)) Purchase(booster, 1);
}

void BuyBoosterPopup::Hide() { object->SetActive(false); }

void BuyBoosterPopup::Purchase(BoosterItemData* booster, int count) {
  booster->SavedData->quantity += count;
  EventManager::Raise(BOOSTER_BUY(booster, count, false));
  profile->Currencies().Substract(CurrenciesDataFields::Coins, booster->price * static_cast<float>(count));
}
