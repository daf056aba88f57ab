/*
 * Checks that the figures in the detail popup match those of the same dragon in battle. The popup
 * is read for every type while the match is being prepared, then each dragon is placed in turn and
 * compared by index.
 */
#include "abilities/ability_match.h"
#include "collection/detail/ui_unit_attribute.h"
#include "collection/detail/ui_unit_info.h"

TEST(DetailFigures, OfARankZeroCardAreThoseOfItsDragonInBattle) {
  constexpr int kLevel = 13;
  struct Shown {
    int health;
    int damage;
    float interval;
  };
  std::vector<Shown> shown;
  AbilityMatch game({.prepare = [&](MatchConfig&) {
    const UnitsInventory& collection = Assets::Get<UnitsInventory>("units_inventory");
    const Ref<UIUnitInfo> detail = FindInScene<UIUnitInfo>(true);
    for (UnitItemData* type : collection.items) {
      // The growing count gives each card a number of its own.
      detail->ShowInfoPopUp(type, Card::Create(*type, Count(shown), kLevel), nullptr);
      shown.push_back({std::stoi(detail->healthText->text), std::stoi(detail->damageText->text),
                       std::stof(detail->unitFireRate->label->PlainText())});
      detail->HideInfo();
    }
  }});

  // The figures are those before any ability or alignment.
  game.player->StatusEffectsManager().ClearEffects();
  game.Zombie(kSturdy);
  for (int i = 0; i < Count(shown); ++i) {
    const UnitItemData& type = *game.match->unitsInventory->items[i];
    SCOPED_TRACE(type.name);
    // Without its ability and with plain targeting, nothing but the level shapes the figures.
    type.unitData->ability = nullptr;
    type.unitData->targeting.targetingType = TargetingType::First;
    // The level must be in place before the dragon is, to match the card shown.
    game.player->cardLevels[type.unitData] = kLevel;
    const Ref<Tower> dragon = game.Place(type.name, 0);
    game.Step(3);
    EXPECT_EQ(dragon->maxHealth, shown[i].health);
    EXPECT_EQ(dragon->currentStats.damage, shown[i].damage);
    // The popup's text is rounded, so half a hundredth is allowed.
    EXPECT_NEAR(dragon->currentStats.fireRate, shown[i].interval, 0.005f);
    dragon->currentPod->RemoveTower();
  }
}
