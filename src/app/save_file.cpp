/*
 * Lists the fields that make up a save and pulls its counts back into range. CapCounts changes the
 * records in place, and it follows the pointers unchecked, so the lists must hold no null entries
 * when it runs.
 */
#include "app/save_file.h"

#include "engine/engine.h"

using SaveFileBase = Zv::Core::SaveFile<Zv::TowerDefence::SaveHeader>;

REGISTER(Zv::TowerDefence::SaveHeader, SaveFileHeader) {}
REGISTER(SaveFileBase, SaveStores) { FIELDS(header); }
REGISTER(Zv::TowerDefence::SaveFile, SaveFileBase) {
  FIELDS(timerData, timers, tutorialData, profile, selectedDeck, decks, unitsData, deckData, campaignDeckData,
         materialsData, boosterData, rewardData, bracketsData, campaignConfigSaveData, campaignNodeSaveData, cards);
}

void Zv::TowerDefence::SaveFile::CapCounts() {
  // Two counts at this limit still add up to less than the largest 32-bit int.
  constexpr int kLargestCount = 1'000'000'000;
  // Clamps each argument in its own type: -5 becomes 0, and 2'000'000'000 becomes 1'000'000'000.
  const auto cap = []<class... Number>(Number&... counts) {
    ((counts = Clamp<Number>(counts, 0, kLargestCount)), ...);
  };
  for (const auto& wallet : {profile->currencies, profile->playerStats, profile->coreProfile->onlineData}) {
    // A wallet may say "none" with -1.
    for (auto& [key, amount] : wallet->currencies) amount = Clamp<double>(amount, -1, kLargestCount);
  }
  for (int& count : materialsData) cap(count);
  for (const auto& booster : boosterData) cap(booster->quantity, booster->NumberOfTimesSelected);
  for (const auto& chapter : campaignConfigSaveData) cap(chapter->stars);
  for (const auto& node : campaignNodeSaveData) cap(node->winStars);
  for (const auto& card : cards) cap(card->SavedData->xp, card->SavedData->rankLevels, card->SavedData->totalLevel);
}
