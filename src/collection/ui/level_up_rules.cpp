// What the levels of a card cost, and buying them. Costs come from the row of its rarity.

#include "collection/cards_upgrade_config.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

namespace {
// Entries past the end cost nothing: the level limit refuses those levels.
int Sum(const std::vector<int>& table, int first, int count) {
  // Adds count entries from first on: first 3 and count 2 read entries 3 and 4. A count of 0 gives
  // 0.
  int sum = 0;
  for (int i = first; i < std::min(first + count, Count(table)); ++i) sum += table.at(i);
  return sum;
}
}  // namespace

const CardRankData& UIUnitsSelectionScreen::RarityRowOf(const Card& card) const {
  return cardsUpgradeConfig->RarityRow(unitsInventory->TypeOf(card)->category);
}

int UIUnitsSelectionScreen::GetLevelGoldCost(const Card& card, int levelsToAdd) const {
  // The gold entry at a level is the price of leaving it, so the sum starts at the current level.
  return Sum(RarityRowOf(card).goldRequired, card.SavedData->level, levelsToAdd);
}

int UIUnitsSelectionScreen::GetLevelExpCost(const Card& card, int levelsToAdd) const {
  // The experience entry at a level is the price of reaching it, so this starts one index later
  // than gold does. BuyOneLevel charges by the same two indexes.
  return Sum(RarityRowOf(card).xpRequired, card.SavedData->level + 1, levelsToAdd);
}

int UIUnitsSelectionScreen::GetLevelDustCost(const Card& card, int levelsToAdd) const {
  const int level = card.SavedData->level;
  const int crossed = (levelsToAdd + level + 1) / kLevelsPerBracket - (level + 1) / kLevelsPerBracket;
  return Sum(RarityRowOf(card).dustPrices, level / kLevelsPerBracket, crossed);
}

bool UIUnitsSelectionScreen::HasEnoughDust(const Card& card) const {
  // The entry for the next level's bracket, which is also the one that BuyOneLevel charges.
  const int price = RarityRowOf(card).dustPrices.at((card.SavedData->level + 1) / kLevelsPerBracket);
  return profileData->Currencies().Has(CurrenciesDataFields::Dust, price);
}

bool UIUnitsSelectionScreen::CanLevelUp(const Card& card, int levelsToAdd, bool ignoreExperience) {
  // Leaves the reason for the caller to show. A success does not clear it, so read it only after a
  // refusal.
  const auto refuse = [this](const char* reason) {
    canLevelUpErrorString = reason;
    return false;
  };
  const Wallet& wallet = profileData->Currencies();
  const CardRankData& row = RarityRowOf(card);
  const int reached = card.SavedData->level + levelsToAdd;

  if (!wallet.Has(CurrenciesDataFields::Coins, GetLevelGoldCost(card, levelsToAdd))) return refuse("Not enough coins!");
  if (wallet.Get(CurrenciesDataFields::Dust) < GetLevelDustCost(card, levelsToAdd)) return refuse("Not enough dust!");
  // Levels count from 0, so the highest is one below the limit: with a limit of 10 and a long
  // enough table, 9 passes and 10 does not.
  if (reached >= row.levelLimit || reached >= Count(row.xpRequired)) return refuse("Dragon already at maximum level!");
  if (!ignoreExperience && card.SavedData->xp < GetLevelExpCost(card, levelsToAdd)) {
    return refuse("Not enough experience!");
  }
  return true;
}

// Buys one level, or with fullyLevel keeps on until BuyOneLevel refuses. Running out partway keeps
// the levels already bought.
void UIUnitsSelectionScreen::LevelUpDragon(Card& card, bool fullyLevel) {
  if (RarityRowOf(card).levelLimit < card.SavedData->level + 1) return;
  while (BuyOneLevel(card) && fullyLevel) continue;
}

bool UIUnitsSelectionScreen::BuyOneLevel(Card& card) {
  UnitSaveData& progress = *card.SavedData;
  Wallet& wallet = profileData->Currencies();
  const CardRankData& row = RarityRowOf(card);
  const int level = progress.level;
  const int next = level + 1;

  // All the checks come before the first payment, so a refusal leaves card and wallet as they
  // were.
  if (!row.HasXpToLeave(level, progress.xp) || cardsUpgradeConfig->IsAtLevelCap(progress)) return false;
  Log::Info("not max level");
  // Dust is due only when the new level is a multiple of kLevelsPerBracket.
  const bool needsDust = next % kLevelsPerBracket == 0;
  if (needsDust && !HasEnoughDust(card)) return false;
  Log::Info("enough dust");
  if (!wallet.Has(CurrenciesDataFields::Coins, row.goldRequired.at(level))) return false;
  Log::Info("enough coins");
  Log::Info("leveling up");

  progress.SetXP(progress.xp - row.xpRequired.at(next));
  if (needsDust) wallet.Substract(CurrenciesDataFields::Dust, row.dustPrices.at(next / kLevelsPerBracket));
  wallet.Substract(CurrenciesDataFields::Coins, row.goldRequired.at(level));
  progress.SetLevel(next);
  return true;
}
