/*
 * Fires dragons' abilities at a row of campaign bosses and counts the bosses that lose health. The
 * fixture enters a battle with several bosses and no zombies, and gives them so much health that
 * they outlast the attacks. Dragons take turns on one pod, and the count of hurt bosses refills
 * their health, so a test reads a boss's own health before it asks for that count.
 */
#include "abilities/ability_match.h"
#include "abilities/active/ability_projectile.h"
#include "abilities/active/active_ability_activation.h"
#include "campaign/campaign_game.h"

namespace {
class AbilitiesInCampaign : public testing::Test {
 protected:
  AbilitiesInCampaign() {
    Campaign_Node& node = CampaignGame::Node();
    // Two copies of the final boss join the row, so that splash and hit-all attacks have
    // neighbours to reach.
    node.miniBosses = {node.finalBoss, node.finalBoss};
    game.Enter();
    game.match->StopSpawning = true;
    game.match->config->useAttackSystem = true;
    game.match->config->autoTriggerActiveAbility = false;
    game.WaitUntil([this] { return !game.match->starting; });
    for (const Ref<CampaignBoss>& boss : game.match->allEnemies) boss->health = kSturdy;
  }

  Ref<Tower> Place(std::string_view dragon) {
    const Ref<PlayerManager> side = game.match->player;
    const Ref<TowerPod> pod = side->attackPods.at(0);
    // The pod is shared by the dragons of a test, so the last one must leave first.
    if (pod->occupied) pod->RemoveTower();
    pod->SetActiveAbilityType(ActiveAbilityType::Attack);
    const UnitsInventory& collection = *game.match->unitsInventory;
    // AddTower works with positions in the inventory and in the pod list, hence the two lookups.
    side->AddTower(IndexOf(collection.items, collection.FindType(dragon)), {}, true, false,
                   IndexOf(side->towerPods, pod));
    game.Step();
    return pod->tower;
  }

  // How many bosses have lost health since the last time of asking.
  int BossesHurt() {
    int hurt = 0;
    // The exchange returns the old health while refilling it, so damage is counted once and never
    // carried into the next call.
    for (const Ref<CampaignBoss>& boss : game.match->allEnemies) hurt += std::exchange(boss->health, kSturdy) < kSturdy;
    return hurt;
  }

  SaveFolder save{"graduate"};
  CampaignGame game{save};
};
}  // namespace

TEST_F(AbilitiesInCampaign, EveryAttackReachesTheRowOfBosses) {
  const int bosses = Count(game.match->allEnemies);
  ASSERT_GT(bosses, 1);
  for (const UnitItemData* type : game.match->unitsInventory->items) {
    const ActiveAbility* ability = type->unitData->activeAbility;
    if (!ability || ability->targetUnitType == ActiveAbilityTargetUnitType::Allies) continue;
    // Effects left by the previous dragon could go on hurting bosses and be credited to this one.
    for (const Ref<CampaignBoss>& boss : game.match->allEnemies) boss->StatusEffectsManager().ClearEffects();
    Place(type->name)->TriggerActiveAbility(nullptr, true);
    game.Wait(3.5f);
    // This relies on the order of the enum: All and whatever follows it must reach the whole row.
    const bool hitsAll = ability->targetingType >= ActiveAbilityTargetingEnemies::All;
    EXPECT_GE(BossesHurt(), hitsAll ? bosses : 1) << type->name;
    EXPECT_FALSE(FindInScene<Ability_Projectile>()) << type->name;
  }
}

TEST_F(AbilitiesInCampaign, ASplashReachesTheOtherBossesInItsRadius) {
  const Ref<Tower> cinder = Place("Cinder");
  // The radius of 0.5 covers just the boss that is hit, while 20 spans the row.
  for (const auto& [radius, hurt] : {std::pair{0.5f, 1}, {20.f, Count(game.match->allEnemies)}}) {
    cinder->unitObject->activeAbility->AOE_Size = radius;
    cinder->TriggerActiveAbility(nullptr, true);
    game.Wait(3.5f);
    EXPECT_EQ(BossesHurt(), hurt);
  }
}

TEST_F(AbilitiesInCampaign, ABossIsPickedByATap) {
  game.match->activeAbilityTargetingType = ActiveAbilityTargetingType::Manual;
  const Ref<Tower> dusk = Place("Dusk");
  const Ref<CampaignBoss> boss = game.match->allEnemies.back();
  dusk->SetActiveAbilityCharge(kSturdy);
  // The first tap picks the dragon and puts an arrow over every boss, the second chooses the
  // victim.
  game.TapAt(OnScreen(dusk));
  game.Step(2);
  EXPECT_EQ(Showing("Arrow_Point_Down_Red"), Count(game.match->allEnemies));
  EXPECT_TRUE(boss->attachedVFX);
  game.TapAt(OnScreen(boss));
  game.Wait(3.5f);
  EXPECT_LT(boss->health, kSturdy);
  EXPECT_EQ(BossesHurt(), 1);
}

TEST_F(AbilitiesInCampaign, ThoseThatNeedARivalGetByWithoutOne) {
  Place("Zenith")->TriggerAbility(SpecialEffectTrigger::Timely);
  // Counted after Zenith has acted, so that the one extra zombie can only be Wisp's, which lands
  // on this same path.
  const int zombies = game.Path()->EnemyCount();
  Place("Wisp")->TriggerAbility(SpecialEffectTrigger::Merged_Killed);
  ASSERT_EQ(game.Path()->EnemyCount(), zombies + 1);
  game.Path()->enemies.back()->ReceiveDamage(kSturdy, {}, false);
  EXPECT_EQ(game.Path()->EnemyCount(), zombies);
}

TEST_F(AbilitiesInCampaign, ABossThatLeavesItsRowLeavesNoStatusLookBehind) {
  const Ref<CampaignBoss> boss = game.match->finalBossObject;
  const Ref<Tower> flurry = Place("Flurry");
  flurry->TriggerActiveAbility(boss, true);
  game.Wait(4);
  EXPECT_EQ(Showing("Status_Chilled"), 1);
  flurry->TriggerActiveAbility(boss, true);
  // The new boss arrives while the second attack is under way, so the chill must not remain on
  // show for the one replaced.
  game.match->SpawnBoss(boss->config->bossData, kSturdy);
  game.Wait(4);
  EXPECT_EQ(Showing("Status_Chilled"), 0);
}
