/*
 * Turns experience into player levels and pays out what each level brings. AddExp is the way in:
 * it repeats CheckForLevelUp and LevelUp until the remaining experience is too small, and LevelUp
 * passes the rewards of the new level to GiveLevelUpReward one at a time. Level and experience
 * live in the profile's online data, not in this asset, so Level() moves on as soon as LevelUp has
 * stored the new one.
 */
#include "collection/player_level_config.h"

#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

REGISTER(PlayerLevelConfig::LevelUpRewards) { FIELDS(rewards); }
REGISTER(PlayerLevelConfig) { FIELDS(xpRequired, profile, unitsInventory, maxEnergy, levelRewards); }

namespace {
// The last three horns come only from the ladder.
constexpr int kGiftMaterialCount = 12;

// The rarity that "Random Rare Dragon" and its like name.
std::optional<int> RarityOfRandomDragon(const std::string& rewardName) {
  for (int rarity = 0; rarity <= static_cast<int>(UnitCategory::Legendary); ++rarity) {
    if (rewardName == fmt::format("Random {} Dragon", EnumName(static_cast<UnitCategory>(rarity)))) return rarity;
  }
  return std::nullopt;
}
}  // namespace

int PlayerLevelConfig::Level() const { return profile->OnlineData().GetInt(OnlineDataFields::Level); }

void PlayerLevelConfig::AddExp(int experience) {
  int total = profile->OnlineData().GetInt(OnlineDataFields::XP) + experience;
  while (CheckForLevelUp(total, 0)) {
    // The price is taken before LevelUp, which moves Level() on to the next entry. With xpRequired
    // 100, 200, 300, a player at level 0 with 50 who gains 270 goes 320, 220, 20 and ends at level
    // 2 with 20.
    total -= xpRequired.at(Level());
    LevelUp();
  }
  profile->OnlineData().Set(OnlineDataFields::XP, total);
}

bool PlayerLevelConfig::CheckForLevelUp(int current, int added) const {
  // The last entry is never charged: with three entries, level 2 is the last level.
  const bool hasNextLevel = Level() >= 0 && Level() + 1 < Count(xpRequired);
  return hasNextLevel && current + added >= xpRequired[Level()];
}

void PlayerLevelConfig::LevelUp() {
  const int reached = Level() + 1;
  profile->OnlineData().Set(OnlineDataFields::Level, reached);
  profile->Currencies().Set(CurrenciesDataFields::Energy, maxEnergy);
  levelUpScreenPending = true;
  Log::Info("Player has reached level {}", reached + 1);
  for (const Reward& reward : RewardsOf(reached)) GiveLevelUpReward(reward);
}

std::vector<Reward> PlayerLevelConfig::RewardsOf(int level) const {
  return HasIndex(levelRewards, level) ? levelRewards[level].rewards : std::vector<Reward>();
}

std::vector<UnitItemData*> PlayerLevelConfig::GetUnitsByRarity(int rarity) const {
  // A copy, so that erasing leaves the inventory's own list whole.
  std::vector<UnitItemData*> types = unitsInventory->items;
  std::erase_if(types, [&](const UnitItemData* type) { return static_cast<int>(type->category) != rarity; });
  return types;
}

void PlayerLevelConfig::GiveLevelUpReward(const Reward& reward) {
  const std::string& kind = reward.Name();
  if (kind == "Coins") {
    profile->Currencies().Add(CurrenciesDataFields::Coins, reward.amount);
  } else if (kind == "Dust") {
    profile->Currencies().Add(CurrenciesDataFields::Dust, reward.amount);
  } else if (kind == "Unit") {
    unitsInventory->AddCard(unitsInventory->FindType(reward.Tags().at(0)));
  } else if (kind == "Upgrade Materials") {
    // One random counter gets the whole amount.
    unitsInventory->materials->at(Random::Range(0, kGiftMaterialCount)) += ToInt(reward.amount);
  } else if (const std::optional<int> rarity = RarityOfRandomDragon(kind)) {
    const std::vector<UnitItemData*> types = GetUnitsByRarity(*rarity);
    // A rarity without types gives nothing.
    if (!types.empty()) unitsInventory->AddCard(types[Random::Range(0, Count(types))]);
  }
}
