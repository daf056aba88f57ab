#pragma once

#include "abilities/active/active_ability.h"
#include "abilities/passive/ability.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/sides/tower_merge.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/events/event_manager.h"
#include "support/test_match.h"

// Writes down the towers that set it off.
struct SpyAbility : Ability {
  explicit SpyAbility(SpecialEffectTrigger trigger) { specialEffectTrigger = trigger; }

  using Ability::Trigger;
  void Trigger(Ref<Tower> tower) override {
    ++fired;
    if (onFired) onFired(*tower);
  }

  int fired = 0;
  std::function<void(Tower&)> onFired;
};

// Collects the events of one class from the bus.
template <class Event>
struct Heard : Tracked, std::vector<Event> {
  Heard() {
    EventManager::AddListener<Event>(this, [this](const Event& event) { this->push_back(event); });
  }
};

// A quiet match whose dragons have round numbers and no passive ability: 100 health, and 10 damage once
// a second, 10 more for each merge level and 1 more for each upgrade. No pod is an attack pod.
class PlainMatch : public TestMatch {
 public:
  PlainMatch() : PlainMatch(Setup{}) {}
  explicit PlainMatch(const Setup& setup) : TestMatch(setup) {
    for (UnitItemData* type : match->unitsInventory->items) {
      type->stats = {.health = 100, .attack = 10, .fireRate = 1};
      Unit& dragon = *type->unitData;
      dragon.ability = nullptr;
      dragon.secondaryAbilities.clear();
      dragon.projectile = Type("Cinder").unitData->projectile;
      dragon.targeting = {};
      dragon.criticalDamageChance = -1;
      dragon.armorPenetration = 0;
      dragon.mergeDamageBonus = {0, 10, 20, 30, 40};
      dragon.manaUpgradeDamageBonus = {0, 1, 2, 3, 4};
      dragon.attackInterval = dragon.bonusInterval = {0, 0, 0, 0, 0};
    }
    for (const Ref<PlayerManager>& side : {player, opponent}) {
      for (auto& [dragon, level] : side->cardLevels) level = 0;
      SetAttackPods({}, side);
    }
  }

  // The abilities that a test has lent are gone before the towers are.
  ~PlainMatch() {
    for (Unit* dragon : Assets::All<Unit>()) dragon->ability = nullptr;
  }

  UnitItemData& Type(std::string_view name) const { return *match->unitsInventory->FindType(name); }
  Unit& Dragon(std::string_view name) const { return *Type(name).unitData; }
  int IndexOfType(std::string_view name) const { return IndexOf(match->unitsInventory->items, &Type(name)); }
  Ref<TowerPod> Pod(int index) const { return player->towerPods.at(index); }
  Vec2 OnScreen(int pod) const { return Camera::ScreenPosition(*Pod(pod)->object); }
  void DragPod(int from, int to) { DragBetween(OnScreen(from), OnScreen(to)); }
  void DragToBin(int pod) { DragBetween(OnScreen(pod), Camera::ScreenPosition(*player->removeUnitObject)); }

  void SetAttackPods(const std::vector<int>& pods, Ref<PlayerManager> side) {
    for (int i = 0; i < Count(side->towerPods); ++i)
      side->towerPods[i]->SetActiveAbilityType(Contains(pods, i) ? ActiveAbilityType::Attack
                                                                 : ActiveAbilityType::Support);
    for (int i = 0; i < Count(pods); ++i) side->attackPods.at(i) = side->towerPods.at(pods[i]);
    side->towerMerge->Init();
  }

  // Without armour, standing on the player's lane.
  Ref<Enemy> ZombieAt(float x, int health = 1000) {
    const Ref<Enemy> zombie = Zombie(health);
    zombie->armor = 0;
    zombie->SetPosition({x, -2.12f});
    return zombie;
  }

  // Lets the tower fire once at this zombie, and waits for the shot to land.
  void ShootOnce(Ref<Tower> tower, Ref<Enemy> zombie) {
    tower->SetEnabled(false);
    tower->SetCurrentTarget(zombie);
    tower->Shoot();
    EXPECT_TRUE(WaitUntil([this] { return player->projectileManager->ProjectileCount() == 0; }));
  }
};
