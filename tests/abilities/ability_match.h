#pragma once

#include "abilities/active/active_ability.h"
#include "abilities/fx/vfx.h"
#include "abilities/passive/ability.h"
#include "abilities/status/status_effects_manager.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "support/test_match.h"

// More than any dragon gets through in a test.
inline constexpr int kSturdy = 1'000'000;

inline Unit& UnitOf(std::string_view dragon) {
  return *Assets::Get<UnitsInventory>("units_inventory").FindType(dragon)->unitData;
}

// How many pooled effects of this name are showing.
inline int Showing(std::string_view name) {
  return static_cast<int>(std::ranges::count_if(
      FindAllInScene<VFX>(), [name](const Ref<VFX>& vfx) { return vfx->isInUse && vfx->nameOfVFX == name; }));
}

// What the character's running effects make of a stat of 100.
inline float Hundred(Ref<Character> character, StatusEffectType type) {
  return character->StatusEffectsManager().ModifyStat(100, type);
}

inline Vec2 OnScreen(Ref<Component> thing) { return Camera::ScreenPosition(*thing->object); }

// A quiet match, past its countdown, in which no hit is critical.
class AbilityMatch : public TestMatch {
 public:
  explicit AbilityMatch(const Setup& setup = {}) : TestMatch(setup) {
    for (Unit* unit : Assets::All<Unit>()) unit->criticalDamageChance = -1;
    WaitUntil([this] { return !match->starting; });
  }

  ~AbilityMatch() { EXPECT_FALSE(log.Has("[FxManager]")) << "an effect was asked for by a name that none has"; }

  Ref<Tower> Sturdy(std::string_view dragon, int pod, Ref<PlayerManager> side = nullptr) {
    const Ref<Tower> tower = Place(dragon, pod, side);
    tower->health = tower->maxHealth = kSturdy;
    return tower;
  }

  // Waits for the zombie's next loss of health, and returns it.
  int NextHit(Ref<Enemy> zombie) {
    const int before = zombie->health;
    EXPECT_TRUE(WaitUntil([&] { return zombie->health != before; }));
    return before - zombie->health;
  }

  void DragOnto(Ref<Tower> dragged, Ref<Tower> target) {
    Step();
    DragBetween(OnScreen(dragged), OnScreen(target));
    Step(2);
  }

  int& Mana(Ref<PlayerManager> side) { return side->resourcesManager->resources; }

 private:
  LogCapture log;
};
