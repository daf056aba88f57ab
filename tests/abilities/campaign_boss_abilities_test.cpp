/*
 * Lets campaign bosses cast at a few placed dragons and checks who is hurt, stunned, poisoned or
 * locked out. A test first meets its boss, which sets up the node, enters the battle and places
 * the dragons, then tunes the returned ability and casts by hand. That ability is the one the boss
 * itself uses, so changes take effect at the next cast. Waiting lets shots land and delayed
 * effects run out.
 */
#include "abilities/bosses/campaign_boss_abilities.h"

#include "abilities/bosses/boss_vfx.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/projectiles/projectile_zombie.h"
#include "board/grid/grid_cell.h"
#include "campaign/campaign_game.h"
#include "collection/unit_stats.h"

namespace {
constexpr int kFull = CampaignGame::kDragonHealth;

class CampaignBossAbilities : public testing::Test {
 protected:
  // Opens a battle without zombies against this boss, whose blows count double.
  template <class Kind>
  Kind& Meet(const std::string& name, const std::vector<int>& pods) {
    Campaign_Node& node = game.Node();
    // The node must be filled in before Enter, which creates the boss from it.
    node.finalBoss = game.Boss(name);
    node.finalBoss->maxHealth = 1000;
    node.bossHealthMultiplier = 1;
    // A damage of 40 therefore shows up as a wound of 80.
    node.bossAbilityMultiplier = 2;
    game.Enter();
    game.match->StopSpawning = true;
    boss = game.match->finalBossObject;
    // With nobody to attack, nothing may go wrong.
    if (name != "rotwood_warden") Cast();
    // The dragons come after the empty cast and in the order of the pods, so tests can address
    // them by index.
    for (const int pod : pods) dragons.push_back(game.Place(pod));
    // Casting to a reference throws when the boss carries another kind of ability, which fails the
    // test at once.
    return dynamic_cast<Kind&>(*boss->config->ability);
  }

  void Cast() { boss->config->ability->TriggerAbility(boss); }

  // Sorted, since victims are drawn.
  std::vector<int> Wounds() const {
    std::vector<int> wounds;
    for (const Ref<Tower>& dragon : dragons) wounds.push_back(kFull - dragon->health);
    std::ranges::sort(wounds);
    return wounds;
  }
  // Takes a pointer to a flag of Tower, so one count serves for both poisoned and stunned dragons.
  int Those(bool Tower::* state) const {
    return std::ranges::count_if(dragons, [&](const Ref<Tower>& dragon) { return (*dragon).*state; });
  }

  SaveFolder save{"graduate"};
  CampaignGame game{save};
  Ref<CampaignBoss> boss;
  std::vector<Ref<Tower>> dragons;
};

TEST_F(CampaignBossAbilities, AThrowerHitsOneDragonWithItsOwnShot) {
  auto& ability = Meet<Boss_DamageUnits_Campaign>("deathcap_throwing", {3, 4});
  ability.damage = 40;
  ability.projectile = {};
  Cast();
  game.Wait(3);
  // Either dragon may be drawn, but sorting puts the unhurt one first.
  EXPECT_EQ(Wounds(), (std::vector{0, 80}));
}

TEST_F(CampaignBossAbilities, DeathcapsPoisonKills) {
  auto& ability = Meet<Boss_Grassland>("deathcap", {3, 4, 5});
  ability.poisonCount = 2;
  ability.poisonKillTime = 2;
  Cast();
  EXPECT_EQ(Those(&Tower::isPoisoned), 2);
  game.Wait(2.5f);
  // Two of the three were poisoned and 2.5 outlasts their kill time of 2, which leaves one.
  EXPECT_EQ(game.match->player->Towers().size(), 1u);
}

TEST_F(CampaignBossAbilities, ThePyreLordCutsEverySecondDragon) {
  Meet<Boss_VolcanoCampaign>("pyre_lord", {0, 3, 4, 8});
  // The dragons at index 1 and 3 are cut. The level gives the first of them something to lose, so
  // it drops from 2 to 1 and stays, while the other is removed.
  dragons[1]->SetMergeLevel(2);
  Cast();
  game.Wait(1);
  EXPECT_EQ(game.match->player->Towers(), (std::vector{dragons[0], dragons[1], dragons[2]}));
  EXPECT_EQ(dragons[1]->mergeLevel, 1);
}

TEST_F(CampaignBossAbilities, TheWardenLocksLashesAndHealsByTurns) {
  auto& ability = Meet<CC_Boss_Grassland>("rotwood_warden", {3, 4, 5});
  // More than the board has, so the cast must bring the number down to the count of cells.
  ability.gridCellsToLock = 99;
  ability.timeUntilCellsUnlock = 2;
  ability.percentHPDamage = ability.percentHeal = 0.25f;
  const Ref<GridCell> cell = game.match->playerCells.front();
  // The three casts of this test lock, lash and heal in that order. A cast during Meet would shift
  // the turns, which is why the warden is excepted there.
  Cast();
  EXPECT_EQ(ability.gridCellsToLock, Count(game.match->playerCells));
  game.Tap(cell->object);
  EXPECT_EQ(game.match->player->Towers().size(), 3u);
  game.Wait(2.1f);
  // The lock of 2 has run out, so the tap that did nothing before now places a fourth dragon.
  game.Tap(cell->object);
  EXPECT_EQ(game.match->player->Towers().size(), 4u);

  ability.numberOfTowerToDamage = 9;
  Cast();
  // The dragon placed by the tap is not in the fixture's list, so three wounds are seen.
  EXPECT_EQ(Wounds(), (std::vector{250, 250, 250}));
  game.Hit(boss, 100);
  Cast();
  // The heal is larger than the 100 lost, yet health stops at the maximum of 1000.
  EXPECT_EQ(boss->health, 1000);
  // After the third ability the turn is back at the first.
  EXPECT_EQ(ability.currentAbility, 0);
}

TEST_F(CampaignBossAbilities, BoltsSeekOnlyAttackPods) {
  Meet<GenericMB_Bolt>("doctor_volt", {0, 1, 8});
  for (const Ref<Tower>& dragon : dragons) {
    dragon->currentPod->SetActiveAbilityType(dragon == dragons[2] ? ActiveAbilityType::Support
                                                                  : ActiveAbilityType::Attack);
  }
  Cast();
  game.Wait(3);
  EXPECT_EQ(Wounds(), (std::vector{0, 60, 60}));
  EXPECT_EQ(dragons[2]->health, kFull);
}

TEST_F(CampaignBossAbilities, TheStareStunsTheLivingAfterAMoment) {
  auto& ability = Meet<GenericMB_Stunner>("count_daze", {3, 4, 5});
  ability.stunCount = 5;
  ability.stunDuration = 1;
  Cast();
  // The victim dies between the cast and the stun, so two are stunned although five were allowed.
  game.Hit(dragons[0], kFull);
  EXPECT_EQ(Those(&Tower::isStunned), 0);
  game.Wait(0.6f);
  EXPECT_EQ(Those(&Tower::isStunned), 2);
  // Longer than the stun of 1, so both are free again.
  game.Wait(1.1f);
  EXPECT_EQ(Those(&Tower::isStunned), 0);
}

TEST_F(CampaignBossAbilities, ThunderStrikesEachOnceAndShortOfTargetsShowsNoCast) {
  auto& ability = Meet<GenericMB_Thunderer>("thunder_thane", {3, 4});
  ability.damage = 30;
  ability.targetCount = 3;
  Cast();
  // Three targets are wanted and two exist, so the cast animation is left out, though both are
  // still struck once for twice 30.
  EXPECT_NE(boss->animator->CurrentState(), "AbilityCast");
  game.Wait(0.8f);
  EXPECT_EQ(Wounds(), (std::vector{60, 60}));
  ability.targetCount = 1;
  Cast();
  EXPECT_EQ(boss->animator->CurrentState(), "AbilityCast");
}

TEST_F(CampaignBossAbilities, VenomSpreadsToNeighboursUnlessTheBiteKills) {
  auto& ability = Meet<GenericMB_Viper>("crypt_viper", {3});
  ability.targetCount = 1;
  ability.statusEffect.duration = 30;
  Cast();
  // Placed after the cast, so the bite can only go to the first dragon. Pod 4 lies next to pod 3,
  // pod 5 does not.
  const Ref<Tower> near = game.Place(4);
  const Ref<Tower> far = game.Place(5);
  ASSERT_TRUE(game.WaitUntil([&] { return dragons[0]->StatusEffectsManager().Contains(""); }));
  EXPECT_EQ(Wounds(), std::vector{50});
  game.Wait(3.1f);
  EXPECT_TRUE(near->StatusEffectsManager().Contains(ability.id));
  EXPECT_FALSE(far->StatusEffectsManager().Contains(ability.id));

  game.Hit(dragons[0], kFull);
  game.Hit(near, kFull);
  // With 1 health the bite is deadly, and the poison must not pass to pod 8, right beside pod 5.
  far->health = 1;
  Cast();
  const Ref<Tower> bystander = game.Place(8);
  game.Wait(8);
  // The reference tests false once the dragon is gone, but its fields can still be read.
  EXPECT_FALSE(far);
  EXPECT_FALSE(far->StatusEffectsManager().Contains(""));
  EXPECT_FALSE(bystander->StatusEffectsManager().Contains(ability.id));
}

TEST_F(CampaignBossAbilities, AnArrivalTakesAsLongWithZombiesAsWithout) {
  Meet<CampaignBossAbility>("boulder_bruiser", {});
  for (const int zombies : {3, 0}) {
    for (int i = 0; i < zombies; ++i) game.match->SpawnEnemy();
    const float start = Time::Now();
    // Clearing the path starts the arrival. Spirits appear only if there were zombies, and the
    // length stays near 3.5 in both rounds.
    game.Path()->RemoveEnemies(false, true);
    EXPECT_EQ(static_cast<bool>(FindObject("ZombieSpirit")), zombies > 0);
    game.WaitUntil([&] { return game.Path()->bossVFX->IsCompleted; });
    EXPECT_NEAR(Time::Now() - start, 3.5, 0.1);
    EXPECT_FALSE(FindObject("ZombieSpirit"));
  }
}
}  // namespace
