/*
 * Holds one check for each dragon's passive ability, run as a parameterised test, and a few tests
 * for abilities used outside their usual setting. Each check gets a fresh match with its dragon on
 * the middle pod, then adds zombies, allies or rivals and reads the outcome. Many checks look at
 * what a base of 100 becomes under a status effect: 100 means no effect, and for attack speed a
 * lower number means faster. Chances are set to 100 or below zero, so that no outcome is left to
 * luck.
 */
#include "abilities/ability_match.h"
#include "abilities/passive/hit_abilities.h"
#include "abilities/passive/mana_abilities.h"
#include "abilities/passive/self_buffs.h"
#include "abilities/passive/team_abilities.h"
#include "abilities/passive/trap.h"
#include "abilities/status/alignment_config.h"
#include "abilities/status/set_status_on_hit.h"
#include "core/text/localisation.h"

namespace {
using enum StatusEffectType;
// Pods are numbered by rows of three, so 1, 3, 5 and 7 touch the middle one, while 0 and 2 are
// diagonal to it.
constexpr int kMiddle = 4;

template <class Kind = Ability>
Kind& PassiveOf(Ref<Tower> dragon) {
  // Returns the ability itself and not a copy, so what a check writes here changes how the dragon
  // behaves. A wrong kind throws.
  return dynamic_cast<Kind&>(*dragon->unitObject->ability);
}

template <class Kind>
float BuffOf(Ref<Tower> dragon) {
  return PassiveOf<Kind>(dragon).statusEffect.amount;
}

// The dragon stands alone on the player's middle pod.
struct Carrier {
  const char* dragon;
  void (*check)(AbilityMatch& game, Ref<Tower> dragon);
};

// GoogleTest finds this function by its name and prints the dragon in place of the raw bytes of
// the struct.
void PrintTo(const Carrier& carrier, std::ostream* out) { *out << carrier.dragon; }

const Carrier kCarriers[] = {
    {"Cinder",
     [](AbilityMatch& game, Ref<Tower> cinder) {
       // A negative chance rules the buff out, which gives a calm rate to compare with.
       PassiveOf(cinder).mergeLevelBonus[0] = -1;
       const Ref<Enemy> zombie = game.Zombie(kSturdy);
       game.NextHit(zombie);
       const float calm = cinder->currentStats.fireRate;
       EXPECT_EQ(Hundred(cinder, IncreaseAttackSpeed), 100);
       PassiveOf(cinder).mergeLevelBonus[0] = 100;
       game.NextHit(zombie);
       // The buff comes with the hit, and the step lets the dragon's stats take it in.
       game.Step();
       // The fire rate is the interval between shots, so smaller is faster.
       EXPECT_LT(cinder->currentStats.fireRate, calm);
       EXPECT_EQ(Showing(PassiveOf(cinder).VFXname), 1);
     }},
    {"Flurry",
     [](AbilityMatch& game, Ref<Tower> flurry) {
       const Ref<Enemy> zombie = game.Zombie(kSturdy);
       game.NextHit(zombie);
       const Vec2 start = zombie->Position();
       zombie->speed = 1;
       game.Wait(1);
       EXPECT_LT(Distance(zombie->Position(), start), 0.95f);
       // At speed 1 the zombie would cover 1. The amount is negative, so -20, say, would make it
       // 0.8. The check before this one fails if there is no slowing at all.
       EXPECT_NEAR(Distance(zombie->Position(), start), 1 + BuffOf<AddDebuff>(flurry) / 100, 0.03f);
     }},
    {"Sporeling",
     [](AbilityMatch& game, Ref<Tower> sporeling) {
       const Ref<Enemy> zombie = game.Zombie(kSturdy);
       game.NextHit(zombie);
       // With the dragon gone, the next loss of health can only come from the effect left on the
       // zombie.
       sporeling->currentPod->RemoveTower();
       EXPECT_EQ(game.NextHit(zombie), -BuffOf<AddDebuff>(sporeling));
     }},
    {"Dusk",
     [](AbilityMatch& game, Ref<Tower> dusk) {
       const Ref<Enemy> boss = game.Zombie(kSturdy);
       boss->creepObject->type = CreepType::Miniboss;
       const int plain = game.NextHit(boss);
       game.player->enemySpawner->bossOnPath = true;
       // The hit that follows the switch is not measured, as it may still carry the old damage.
       // The same goes for the one after the flag is cleared.
       game.NextHit(boss);
       EXPECT_NEAR(game.NextHit(boss), plain * (1 + PassiveOf(dusk).GetAbilityValue(0, 0) / 100), 1);
       game.player->enemySpawner->bossOnPath = false;
       game.NextHit(boss);
       EXPECT_EQ(game.NextHit(boss), plain);
     }},
    {"Zapp",
     [](AbilityMatch& game, Ref<Tower> zapp) {
       PassiveOf(zapp).effectParam = 100;
       // Triggered with no zombie about, the ability has to cope without a target.
       zapp->TriggerAbility(SpecialEffectTrigger::OnHit);
       const Ref<Enemy> zombie = game.Zombie(kSturdy);
       game.NextHit(zombie);
       EXPECT_TRUE(zombie->IsStunned());
       EXPECT_NEAR(zombie->stunDuration, PassiveOf(zapp).duration, 0.05f);
     }},
    {"Caldera",
     [](AbilityMatch& game, Ref<Tower> caldera) {
       game.Step();
       EXPECT_EQ(Hundred(caldera, IncreaseAttackSpeed), 100);
       // Caldera's state depends on its company: alone it has no buff, with one ally it is faster,
       // and with two it gives up the speed and lays traps.
       game.Place("Jinx", 0);
       game.Step();
       EXPECT_LT(Hundred(caldera, IncreaseAttackSpeed), 100);
       game.Place("Jinx", 1);
       game.Zombie(kSturdy);
       EXPECT_TRUE(game.WaitUntil([] { return bool(FindInScene<Trap>()); }));
       EXPECT_EQ(Hundred(caldera, IncreaseAttackSpeed), 100);
     }},
    {"Puffle",
     [](AbilityMatch& game, Ref<Tower> puffle) {
       game.Place("Puffle", 0);
       const Ref<Enemy> zombie = game.Zombie(kSturdy);
       game.NextHit(zombie);
       // Measured with Puffles on pods 0 and 4, which do not touch. Pod 1 then links them into a
       // group of three, and each of the two others adds the buff once: a parameter of 10 would
       // give 1.2 times the damage.
       const float alone = puffle->currentStats.damage;
       game.Place("Puffle", 1);
       game.Wait(2);
       EXPECT_NEAR(puffle->currentStats.damage, alone * (1 + 2 * PassiveOf(puffle).connectBuffParam / 100), 2);
     }},
    {"Blossom",
     [](AbilityMatch& game, Ref<Tower> blossom) {
       // Pod 3 shares an edge with the middle and is buffed, pod 0 only a corner and is not.
       const Ref<Tower> beside = game.Place("Jinx", 3);
       const Ref<Tower> diagonal = game.Place("Jinx", 0);
       game.Step(2);
       EXPECT_LT(Hundred(beside, IncreaseAttackSpeed), 100);
       EXPECT_EQ(Hundred(diagonal, IncreaseAttackSpeed), 100);
       blossom->currentPod->RemoveTower();
       // The buff has to go once its giver has left.
       game.Step(2);
       EXPECT_EQ(Hundred(beside, IncreaseAttackSpeed), 100);
     }},
    {"Snatch",
     [](AbilityMatch& game, Ref<Tower> snatch) {
       // With 1 health the first hit kills, and that is when the ability pays.
       const Ref<Enemy> zombie = game.Zombie(1);
       zombie->secondPath = true;
       const int before = game.Mana(game.player);
       game.NextHit(zombie);
       const int pay = ToInt(PassiveOf(snatch).GetAbilityValue(0, 0));
       // The usual reward for the zombie comes on top of the ability's pay, but the text on screen
       // shows the pay alone.
       EXPECT_EQ(game.Mana(game.player), before + zombie->resources + pay);
       game.Expect(fmt::format("+{}", pay), 1);
     }},
    {"Halo",
     [](AbilityMatch& game, Ref<Tower> halo) {
       const Ref<Tower> hurt = game.Place("Jinx", 0);
       hurt->health = 1;
       // Half a second over the trigger time is meant to allow one heal, so the ally gains the
       // value once. Halo is at full health and may not go beyond it.
       game.Wait(PassiveOf(halo).triggerTime + 0.5f);
       EXPECT_EQ(hurt->health, 1 + PassiveOf(halo).GetAbilityValue(0, 0));
       EXPECT_EQ(halo->health, halo->maxHealth);
     }},
    {"Kiln",
     [](AbilityMatch& game, Ref<Tower> kiln) {
       const Ref<SetStatusOnHit> looks = kiln->object->GetComponent<SetStatusOnHit>();
       const Ref<Enemy> zombie = game.Zombie(kSturdy);
       const int first = game.NextHit(zombie);
       EXPECT_FALSE(looks->redDrgaon->IsActive());
       // The red look waits for enough hits in a row on the same zombie, and from then on hits are
       // stronger.
       ASSERT_TRUE(game.WaitUntil([&] { return looks->redDrgaon->IsActive(); }));
       EXPECT_EQ(kiln->hitsInRow, looks->numberOfHits);
       EXPECT_GT(game.NextHit(zombie), first);
       // Losing the target breaks the row, so against a new zombie the blue look has to return.
       zombie->Vanish();
       game.Zombie(kSturdy);
       EXPECT_TRUE(game.WaitUntil([&] { return looks->blueDragon->IsActive(); }, 2));
     }},
    {"Eddy",
     [](AbilityMatch& game, Ref<Tower> eddy) {
       game.DragOnto(eddy, game.Place("Blossom", 0));
       // Dropping Eddy on another dragon trades places instead of merging, at the price of a
       // sleep.
       EXPECT_EQ(eddy->currentPod, game.player->towerPods[0]);
       EXPECT_EQ(Showing("Sleep"), 1);
       const Ref<Enemy> zombie = game.Zombie(kSturdy);
       // Stops half a second before the sleep ends, so the zombie must still be unhurt.
       game.Wait(PassiveOf(eddy).cooldownTime - 0.5f);
       EXPECT_EQ(zombie->health, kSturdy);
       game.NextHit(zombie);
       EXPECT_EQ(Showing("Sleep"), 0);
     }},
    {"Bogbelly",
     [](AbilityMatch& game, Ref<Tower> bogbelly) {
       const Ref<Enemy> marked = game.Zombie(kSturdy);
       game.NextHit(marked);
       // The mark must work without its dragon, and no shot of its own can blur the damage
       // measured below.
       bogbelly->currentPod->RemoveTower();
       // The first two die of the same tick, which must not make it miss the third.
       game.Zombie(1);
       game.Zombie(1);
       const Ref<Enemy> near = game.Zombie(kSturdy);
       const Ref<Enemy> far = game.Zombie(kSturdy);
       // Moved out of the trap's reach, to show that the damage is limited to an area.
       far->SetPosition(far->Position() + Vec2{0, 2});
       // The death of the marked zombie is what lays the trap.
       marked->ReceiveDamage(kSturdy, {}, false);
       EXPECT_EQ(game.NextHit(near), PassiveOf(bogbelly).GetAbilityValue(0, 0));
       // The near and the far zombie remain, the marked one and the two weak ones are dead.
       EXPECT_EQ(game.player->enemySpawner->EnemyCount(), 2);
       game.Wait(PassiveOf(bogbelly).GetAbilityDuration(0, 0));
       EXPECT_FALSE(FindInScene<Trap>());
       EXPECT_EQ(far->health, kSturdy);
     }},
    {"Jinx",
     [](AbilityMatch& game, Ref<Tower> jinx) {
       // Jinx merges with a dragon of another kind, which leaves one dragon a level higher.
       game.DragOnto(jinx, game.Place("Cinder", 0));
       ASSERT_EQ(Count(game.player->Towers()), 1);
       EXPECT_EQ(game.player->Towers()[0]->mergeLevel, 1);
     }},
    {"Moonmoth",
     [](AbilityMatch& game, Ref<Tower> moonmoth) {
       for (const int level : {0, 1, 2, 3}) {
         moonmoth->SetMergeLevel(level);
         game.Step();
         // Odd levels carry the buff and even ones do not: 1 and 3 have it, 0 and 2 lack it.
         EXPECT_EQ(Hundred(moonmoth, IncreaseCriticalChance) > 100, level % 2 == 1) << level;
       }
     }},
    {"Ashblade",
     [](AbilityMatch& game, Ref<Tower> ashblade) {
       game.Place("Jinx", 3);
       game.Step();
       EXPECT_GT(Hundred(ashblade, IncreaseDamage), 100);
       // The bonus holds only while Ashblade is the sole one of its kind on the board, whereas the
       // Jinx makes no difference. It returns, with its effect, when the rival leaves.
       const Ref<Tower> rival = game.Place("Ashblade", 5);
       game.Step();
       EXPECT_EQ(Hundred(ashblade, IncreaseDamage), 100);
       EXPECT_FALSE(ashblade->StaticAbilityVFX->isInUse);
       rival->currentPod->RemoveTower();
       game.Step();
       EXPECT_GT(Hundred(ashblade, IncreaseDamage), 100);
       EXPECT_TRUE(ashblade->StaticAbilityVFX->isInUse);
     }},
    {"Mirage",
     [](AbilityMatch& game, Ref<Tower> mirage) {
       game.DragOnto(mirage, game.Place("Cinder", 0));
       // The reference is empty because Mirage has been replaced by a second Cinder.
       EXPECT_FALSE(mirage);
       EXPECT_EQ(game.player->unitsCount.at(&UnitOf("Cinder")), 2);
     }},
    {"Thornscythe",
     [](AbilityMatch& game, Ref<Tower> thornscythe) {
       Slasher& harvest = PassiveOf<Slasher>(thornscythe);
       // The limits must be exceeded, not just met: 3 zombies give nothing, 4 give 10 and 7 give
       // 20. The level bonus of 5 is added to these, hence 115 and 125. The last row shows that a
       // failed chance gives nothing even with 7.
       harvest.enemyCount = {3, 6};
       harvest.additionalDamage = {10, 20};
       harvest.mergeLevelBonus[0] = 5;
       for (const auto& [zombies, chance, damage] :
            {std::tuple{3, 100, 100}, {4, 100, 115}, {7, 100, 125}, {7, -1, 100}}) {
         while (game.player->enemySpawner->EnemyCount() < zombies) game.Zombie(kSturdy);
         harvest.triggerChance = chance;
         game.NextHit(game.player->enemySpawner->enemies[0]);
         EXPECT_FLOAT_EQ(Hundred(thornscythe, IncreaseDamage), damage) << zombies;
       }
     }},
    {"Wisp",
     [](AbilityMatch& game, Ref<Tower> wisp) {
       // Merging two Wisps sends a zombie to the opponent's path, and its death there pays the
       // player.
       game.DragOnto(wisp, game.Place("Wisp", 0));
       ASSERT_EQ(game.opponent->enemySpawner->EnemyCount(), 1);
       const int before = game.Mana(game.player);
       game.opponent->enemySpawner->enemies[0]->ReceiveDamage(kSturdy, {}, false);
       EXPECT_EQ(game.Mana(game.player), before + PassiveOf(wisp).GetAbilityValue(0, 0));
     }},
    {"Prism",
     [](AbilityMatch& game, Ref<Tower>) {
       // One was placed, so the second must have come from the placement itself.
       ASSERT_EQ(Count(game.player->Towers()), 2);
       for (const Ref<Tower>& twin : game.player->Towers()) EXPECT_EQ(twin->unitObject, &UnitOf("Prism"));
     }},
    {"Solflare",
     [](AbilityMatch& game, Ref<Tower> solflare) {
       // The countdown already under way is shortened along with the trigger time, or the first
       // level would come late.
       solflare->abilityTimer = PassiveOf(solflare).triggerTime = 1;
       game.Wait(1.5f);
       EXPECT_EQ(solflare->mergeLevel, 1);
       game.Wait(8);
       // The timer goes on past the top level, which must hold.
       EXPECT_EQ(solflare->mergeLevel, solflare->MaxMergeLevel());
     }},
    {"Maelstrom",
     [](AbilityMatch& game, Ref<Tower> maelstrom) {
       TwinHydra& heads = PassiveOf<TwinHydra>(maelstrom);
       // The dragon in the middle counts too. Pod 0 makes two and gives 110, pod 1 makes three and
       // stays there, pod 2 makes four and gives 130.
       heads.unitsCount = {2, 4};
       heads.increaseAmount = {10, 30};
       for (const auto& [pod, damage] : {std::pair{0, 110}, {1, 110}, {2, 130}}) {
         game.Place("Maelstrom", pod);
         game.Step();
         EXPECT_FLOAT_EQ(Hundred(maelstrom, IncreaseDamage), damage) << pod;
       }
     }},
    {"Elderbough",
     [](AbilityMatch& game, Ref<Tower> elderbough) {
       const Ref<Tower> ally = game.Place("Jinx", 0);
       const Ref<Tower> plain = game.Place("Dusk", 1);
       // Dusk loses its ability to show that the effect passes over dragons that have none.
       UnitOf("Dusk").ability = nullptr;
       game.Wait(PassiveOf(elderbough).triggerTime + 0.2f);
       EXPECT_GT(Hundred(elderbough, IncreaseDamage), 100);
       // The ally is looked up by the id of its own ability, not by Elderbough's.
       EXPECT_TRUE(ally->StatusEffectsManager().Contains(PassiveOf(ally).id));
       EXPECT_EQ(Hundred(plain, IncreaseDamage), 100);
       game.Wait(PassiveOf<ApplyEffectOnAll>(elderbough).statusEffect.duration);
       EXPECT_EQ(Hundred(ally, IncreaseDamage), 100);
     }},
    {"Grimwing",
     [](AbilityMatch& game, Ref<Tower> grimwing) {
       PassiveOf(grimwing).effectParam = 100;
       const Ref<Enemy> zombie = game.Zombie(kSturdy);
       // A boss may not be killed outright, so it is weakened instead. With the flag cleared
       // below, the same zombie can be.
       zombie->creepObject->isBoss = true;
       game.NextHit(zombie);
       EXPECT_GT(zombie->health, kSturdy / 2);
       EXPECT_GT(Hundred(zombie, Exposed), 100);
       zombie->creepObject->isBoss = false;
       game.NextHit(zombie);
       EXPECT_EQ(Showing("InstaKill"), 1);
       // It has crossed, and is out of the second ability's reach.
       EXPECT_FALSE(zombie->isOnPlayerPath);
       EXPECT_EQ(Hundred(zombie, Exposed), 100);
     }},
    {"Zenith",
     [](AbilityMatch& game, Ref<Tower> zenith) {
       // Starts every unit of the opponent at level 1, so that the one Zenith lowers stands out as
       // the only 0.
       for (auto& [unit, level] : game.opponent->towerLevels) level = 1;
       game.Mana(game.opponent) = 1000;
       // The bot's own Zenith hurts the bot too.
       const Ref<Tower> bots = game.Place("Zenith", 0, game.opponent);
       // An empty timer makes the ability fire within the next steps, without the full wait.
       zenith->abilityTimer = 0;
       game.Step(2);
       const float burnt = PassiveOf<MultipleAbilitiesTrigger>(zenith).abilities.at(0)->effectParam;
       EXPECT_EQ(game.Mana(game.opponent), 1000 - burnt);
       EXPECT_EQ(std::ranges::count(game.opponent->towerLevels, 0, &std::pair<Unit*, int>::second), 1);
       bots->TriggerAbility(SpecialEffectTrigger::Timely);
       // Both triggers burn the opponent's mana, whichever side the Zenith stands on.
       EXPECT_EQ(game.Mana(game.opponent), 1000 - 2 * burnt);
     }},
};

class PassiveAbility : public testing::TestWithParam<Carrier> {};
}  // namespace

TEST_P(PassiveAbility, DoesWhatItsDragonPromises) {
  AbilityMatch game;
  GetParam().check(game, game.Place(GetParam().dragon, kMiddle));
}

INSTANTIATE_TEST_SUITE_P(Dragons, PassiveAbility, testing::ValuesIn(kCarriers));

TEST(DragonAbilities, EveryDragonIsCheckedDescribedAndKeyedApart) {
  AbilityMatch game;
  const std::vector<UnitItemData*>& types = game.match->unitsInventory->items;
  // A dragon added to the inventory fails here until it has a check of its own.
  ASSERT_EQ(types.size(), std::size(kCarriers));
  for (const UnitItemData* type : types) {
    const std::string key = type->unitData->unitName + "_Description";
    // A text that is missing comes back as its key, so the two must differ.
    EXPECT_NE(Localisation::T(key), key);
    if (const ActiveAbility* active = type->unitData->activeAbility) {
      EXPECT_NE(Localisation::T(active->abilityName), active->abilityName);
    }
  }
  std::vector<std::string> ids;
  for (const Ability* ability : Assets::All<Ability>()) {
    // Status effects are looked up by these ids, so two abilities sharing one would be taken for
    // each other.
    EXPECT_FALSE(Contains(ids, ability->id)) << ability->id;
    ids.push_back(ability->id);
  }
}

TEST(DragonAbilities, NeighboursAreHealedOnlyOnEverySoManyKills) {
  AbilityMatch game;
  const Ref<Tower> healer = game.Place("Blossom", kMiddle);
  const Ref<Tower> beside = game.Place("Jinx", 3);
  NeightbourBuff& heal = PassiveOf<NeightbourBuff>(healer);
  heal.effects = Effects::Heal;
  heal.effectParam = 10;
  heal.numberOfCreeps = 3;
  beside->health = 1;
  // The dragon's own kill count is the loop variable, because Trigger reads it. Of the kills 1 to
  // 7 only 3 and 6 are multiples of 3, so 1 health becomes 1 + 2 * 10 = 21.
  for (healer->creepsKilled = 1; healer->creepsKilled <= 7; ++healer->creepsKilled) heal.Trigger(healer);
  EXPECT_EQ(beside->health, 21);
}

TEST(DragonAbilities, AnEffectOnAllCanHealItsOwnSideInstead) {
  AbilityMatch game;
  const Ref<Tower> healer = game.Place("Elderbough", 0);
  const Ref<Tower> ally = game.Place("Jinx", kMiddle);
  const Ref<Tower> rival = game.Place("Jinx", 0, game.opponent);
  ApplyEffectOnAll& heal = PassiveOf<ApplyEffectOnAll>(healer);
  heal.effects = Effects::Heal;
  // The fraction is dropped, so 10 is healed and 1 becomes 11. The rival has to stay at 1.
  heal.effectParam = 10.9f;
  heal.mergeLevelBonus = {1};
  heal.manaLevelBonus = {};
  healer->health = ally->health = rival->health = 1;
  heal.Trigger(healer);
  EXPECT_EQ(std::tuple(healer->health, ally->health, rival->health), std::tuple(11, 11, 1));
}

TEST(DragonAbilities, ThoseAimedAtADragonUseTheSourcesGrowth) {
  AbilityMatch game;
  UnitItemData& type = *game.match->unitsInventory->FindType("Jinx");
  // The accessor hands out a constant map, and the cast lets the test write growth figures of its
  // own into it.
  auto& growth = const_cast<OrderedMap<AttributeType, UpgradeAttribute>&>(type.GetAttributes());
  growth[AttributeType::ActiveAbilityValue].statsIncrement = {40};
  growth[AttributeType::ActiveAbilityChance].statsIncrement = {100};
  growth[AttributeType::AbilityDuration].statsIncrement = {2};
  const Ref<Tower> source = game.Place("Jinx", 0);
  const Ref<Tower> target = game.Place("Dusk", 0, game.opponent);
  // At level 1 the first increments count. The values below come out right only if they are read
  // from the source and not from the target.
  source->cardLevel = 1;

  game.Mana(game.player) = 0;
  game.Mana(game.opponent) = 70;
  StealOpponentMana steal;
  steal.Trigger(source, target);
  // The first theft moves 40 of the 70. The 30 left do not cover a second, which therefore takes
  // nothing at all.
  steal.Trigger(source, target);
  EXPECT_EQ(game.Mana(game.player), 40);
  EXPECT_EQ(game.Mana(game.opponent), 30);

  AddDebuff slow;
  // The amount starts at 0, so the 40 in the result is due to growth alone. For the victim it
  // means a longer interval, 140 in place of 100.
  slow.statusEffect = {DecreaseAttackSpeedOfOpponent, true, 0, 0};
  slow.Trigger(source, target);
  EXPECT_FLOAT_EQ(Hundred(target, DecreaseAttackSpeedOfOpponent), 140);

  target->SetMergeLevel(2);
  ReduceMergeLevel().Trigger(source, target);
  EXPECT_EQ(target->mergeLevel, 1);
  Stun().Trigger(source, target);
  EXPECT_TRUE(target->isStunned && target->stunDuration == 2);
  // Comes last, since it takes away the target that the steps above need.
  InstantKill().Trigger(source, target);
  EXPECT_TRUE(game.opponent->Towers().empty());
}

TEST(DragonAbilities, ADeckOfOneElementStrengthensOnlyThePlayersSide) {
  // The elements have to be changed before the match starts, as decks and their bonuses are
  // settled by then.
  AbilityMatch game({.prepare = [](MatchConfig&) {
    for (UnitItemData* type : Assets::Get<UnitsInventory>("units_inventory").items) type->element = UnitElement::Fire;
  }});
  const Ref<Tower> own = game.Place("Jinx", 0);
  const Ref<Tower> bots = game.Place("Jinx", 0, game.opponent);
  // Equal card levels leave the alignment as the one difference between the two dragons.
  own->cardLevel = bots->cardLevel = 0;
  game.Zombie(kSturdy);
  game.Zombie(kSturdy, "shambler", game.opponent);
  game.Wait(2);
  const float bonus = game.match->alignmentConfig->GetAlignmentByNumber(5, false)->statusEffect.amount;
  // The bot's dragon keeps its bare attack, although its deck is of one element as well.
  EXPECT_EQ(bots->currentStats.damage, own->unitData->stats.attack);
  // With a bonus of 10, for instance, a damage of 50 would become 55. The fraction is dropped as
  // in the game.
  EXPECT_EQ(own->currentStats.damage, ToInt(bots->currentStats.damage * (1 + bonus / 100)));
}
