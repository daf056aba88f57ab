/*
 * Plays whole matches in which one chosen creep walks the player's path against five dragons, and
 * checks what its arrival, its timed ability and its death do to them. Duel builds the match, and
 * a table pairs each creep with its own check. Most tests construct a Duel, adjust fields of the
 * ability, then call Arrive and, once for each trigger, NextTrigger. The table test goes on to
 * kill what is left of a boss and waits for the boss phase to end.
 */
#include <set>

#include "abilities/ability_match.h"
#include "abilities/bosses/boss_vfx.h"
#include "abilities/bosses/boss_zombie_king.h"
#include "abilities/bosses/miniboss_abilities.h"
#include "abilities/bosses/path_boss_abilities.h"
#include "battle/projectiles/projectile_zombie.h"
#include "collection/unit_item_data.h"

namespace {
using enum StatusEffectType;
constexpr int kDragons = 5;

// A match whose only boss or mini-boss is the carrier, against five sturdy dragons.
class Duel : public AbilityMatch {
 public:
  explicit Duel(const std::string& kind)
      : AbilityMatch({.attackSystem = true, .prepare = [&](MatchConfig& rules) {
                        // The lambda is handed to the base constructor, when Duel's own members do
                        // not exist yet. It can set creep because creep is static.
                        creep = &Assets::Get<Creep>("zombies/" + kind);
                        (creep->isBoss ? rules.bossList : rules.minibossList) = {{creep, 100}};
                        rules.baseBossHealth = rules.baseCreepHealth = kSturdy;
                      }}) {
    // A known starting value on both sides, so later checks read castle damage as the difference
    // from kSturdy.
    player->castleHealth = opponent->castleHealth = kSturdy;
    for (int pod = 0; pod < kDragons; ++pod) {
      // Only the dragon in pod 0 gets an Attack ability, and some rows depend on it: pharaoh_parch
      // locks one dragon, and madame_wither halves the health of dragon 0 but weakens the others.
      player->towerPods[pod]->SetActiveAbilityType(pod == 0 ? ActiveAbilityType::Attack : ActiveAbilityType::Support);
      dragons.push_back(Sturdy("Cinder", pod));
    }
  }

  // The cast to a reference throws when the creep carries another class of ability, so a row that
  // names the wrong type fails at once.
  template <class T>
  T& Ability() const {
    return dynamic_cast<T&>(*creep->ability);
  }

  // This is the spawner's own vector, not a copy: a kill can remove entries or add parts between
  // two calls.
  std::vector<Ref<Enemy>>& Path() const { return player->enemySpawner->enemies; }

  // Fills carrier, so it has to come before NextTrigger or a Kill of the carrier.
  void Arrive() {
    creep->isBoss ? match->SpawnBoss() : match->SpawnMiniboss();
    ASSERT_TRUE(WaitUntil([this] { return !Path().empty(); }));
    carrier = Path().front();
    // Standing still keeps it away from the gate while a row waits through several triggers. A row
    // that needs it to get through sets the speed again.
    carrier->speed = 0;
  }

  // Waits for its timer, and then for what it threw.
  void NextTrigger() {
    // Counting first makes each call wait for a fresh trigger and not accept an earlier one.
    const int before = carrier->timesAbilityTriggered;
    ASSERT_TRUE(WaitUntil([&] { return carrier->timesAbilityTriggered > before; }, 30));
    if (!creep->ability->projectile) return;
    // An empty scene means "landed" only once something has been thrown. Without this pause the
    // next wait could succeed before the throw.
    Wait(1.1f);
    WaitUntil([] { return FindAllInScene<Projectile_Zombie>().empty(); });
  }

  // Deals exactly the health that is left. The Ref is taken by value because callers pass
  // Path().front(), a slot of the very vector that the death changes.
  static void Kill(Ref<Enemy> zombie) { zombie->ReceiveDamage(zombie->health, ProjectileEffectOnHit::None, false); }

  // Levels go by the starting order of the dragons, so the list needs at least kDragons entries.
  void SetMergeLevels(const std::vector<int>& levels) {
    for (int i = 0; i < kDragons; ++i) dragons[i]->SetMergeLevel(levels[i]);
  }

  // Lists only dragons still standing, so a lost dragon shortens the result: cinderback's row
  // starts with five levels and expects four.
  std::vector<int> MergeLevels() const {
    std::vector<int> levels;
    for (const Ref<Tower>& dragon : player->Towers()) levels.push_back(dragon->mergeLevel);
    return levels;
  }

  // Counts over the player's current towers, not over the dragons member. A destroyed dragon drops
  // out, and one placed later is included.
  int DragonsThat(auto test) const { return static_cast<int>(std::ranges::count_if(player->Towers(), test)); }
  int Standing() const { return Count(player->Towers()); }
  int Stunned() const {
    return DragonsThat([](Ref<Tower> dragon) { return dragon->isStunned; });
  }
  // Compares the exact total, so a dragon hit twice for 30 counts in HurtBy(60) and not in
  // HurtBy(30). HurtBy(0) counts the unhurt.
  int HurtBy(int damage) const {
    return DragonsThat([damage](Ref<Tower> dragon) { return dragon->health == kSturdy - damage; });
  }
  // Those whose stat the carrier's effect moves in this direction.
  int Afflicted(StatusEffectType type, float sign) const {
    // The effect is looked up by the ability's id, so effects from other sources are ignored. An
    // amount of zero matches neither sign.
    return DragonsThat([&](Ref<Tower> dragon) {
      const Effect* effect = dragon->StatusEffectsManager().Find(creep->ability->id);
      return effect && effect->statusEffect.type == type && effect->amount * sign > 0;
    });
  }
  // A positive amount is the one that slows. SlimeNeverSpeedsAnUpgradedDragonUp checks that the
  // opposite sign does not occur.
  int Slowed() const { return Afflicted(DecreaseAttackSpeedOfOpponent, 1); }

  // Set before the match starts.
  static inline Creep* creep = nullptr;
  // Empty until Arrive. Rows still read it after its death, for instance to see that its list of
  // affected towers is empty.
  Ref<Enemy> carrier;
  std::vector<Ref<Tower>> dragons;
};

// The kind serves as asset name, as test name and as the key for the arena check, so it may hold
// only letters, digits and underscores, as GoogleTest requires of names.
struct Carrier {
  const char* kind;
  void (*check)(Duel& game);
};

// A row added here is also picked up by EveryCarrierWalksInSomeArena, so its creep must be listed
// in an arena too.
const Carrier kCarriers[] = {
    {"nightshiv",
     [](Duel& game) {
       auto& ability = game.Ability<Boss_Assasin>();
       // A chance of 0 rules the carrier's own stun out for the first three triggers. Raising it
       // to 2, above any probability, forces the stun at the fourth.
       ability.firstAbilityStunChance = 0;
       game.SetMergeLevels({0, 1, 0, 0, 0});
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.MergeLevels(), (std::vector{0, 0, 0, 0, 0}));
       // The last 0 is the duration and makes the slow permanent, so if it is gone after the
       // trigger, the ability removed it and time did not.
       game.carrier->StatusEffectsManager().AddStatusEffect("slow", {DecreaseTargetMovementSpeed, true, 0, 0}, -50);
       game.NextTrigger();
       EXPECT_FALSE(game.carrier->StatusEffectsManager().Contains("slow"));
       game.NextTrigger();
       EXPECT_EQ(game.Standing(), 4);
       // With no merge level left to take, it tries to kill.
       ability.firstAbilityStunChance = 2;
       game.NextTrigger();
       EXPECT_TRUE(game.carrier->IsStunned());
       // Still four: the trigger that stunned the carrier cost no further dragon.
       EXPECT_EQ(game.Standing(), 4);
     }},
    {"pharaoh_parch",
     [](Duel& game) {
       // Only dragon 1 has tower levels to lose. One trigger takes it from 2 to 1, while dragon 0
       // stays at 0 and does not go negative.
       game.dragons[1]->towerLevel = 2;
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.dragons[0]->towerLevel, 0);
       EXPECT_EQ(game.dragons[1]->towerLevel, 1);
       EXPECT_EQ(game.Afflicted(LockActiveAbility, 1), 1);
       EXPECT_EQ(game.dragons[0]->activeAbilityCharge, 0);
       game.Kill(game.carrier);
       // The lock lasts only as long as its carrier lives.
       EXPECT_EQ(game.Afflicted(LockActiveAbility, 1), 0);
     }},
    {"old_headsman",
     [](Duel& game) {
       auto& ability = game.Ability<Boss_DestroyUnits>();
       ability.destroyHalf = true;
       game.Arrive();
       game.NextTrigger();
       // Half of five is rounded down: two dragons fall and three stand.
       EXPECT_EQ(game.Standing(), 3);
       ability.destroyHalf = false;
       // With all three set to 1 the toll is 1 + 1 * 1 = 2, so three dragons become one. The next
       // trigger again wants two, finds one and takes it.
       ability.fixedNumberToDestroy = ability.addEachWave = game.match->waveNumber = 1;
       game.NextTrigger();
       EXPECT_EQ(game.Standing(), 1);
       game.NextTrigger();
       EXPECT_EQ(game.Standing(), 0);
     }},
    {"queen_rime",
     [](Duel& game) {
       game.Ability<Boss_FreezeUnits>().freezeCount = 2;
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.HurtBy(30), 2);
       EXPECT_EQ(game.Slowed(), 2);
       EXPECT_EQ(Showing("Status_Frozen"), 2);
       game.Kill(game.carrier);
       // Both the slow and its frozen display end with the carrier; the sum checks the two at
       // once.
       EXPECT_EQ(game.Slowed() + Showing("Status_Frozen"), 0);
     }},
    {"madame_wither",
     [](Duel& game) {
       game.Ability<Boss_Mystic>().healthReductionMultiplier = 0.5f;
       game.Arrive();
       // The sixth dragon is placed after the arrival, in the first free pod, to show that it is
       // left out of the curse.
       game.Sturdy("Cinder", kDragons);
       EXPECT_EQ(game.Afflicted(IncreaseDamage, -1), 0);
       game.NextTrigger();
       EXPECT_EQ(game.Afflicted(IncreaseDamage, -1), 4) << "not the attacker, nor the latecomer";
       EXPECT_EQ(game.dragons[0]->health, kSturdy / 2);
       // Six dragons stand by now and only the attacker was hurt, which leaves five at full
       // health.
       EXPECT_EQ(game.HurtBy(0), 5);
       game.Kill(game.carrier);
       EXPECT_EQ(game.Afflicted(IncreaseDamage, -1), 0);
     }},
    {"powder_keg",
     [](Duel& game) {
       game.Ability<Boss_Stunner_Ability>().stunCount = 1;
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.HurtBy(25), 1);
       EXPECT_EQ(game.Stunned(), 1);
       // The bomb it carries is hidden once it has been thrown.
       EXPECT_FALSE(game.carrier->object->GetComponent<Bomber_Bomb_Display>()->bomb->IsActive());
       const Ref<Enemy> bystander = game.Zombie(kSturdy);
       game.Kill(game.carrier);
       // A bomber that has already thrown does not blow up when it dies, so a zombie beside it
       // keeps its health.
       EXPECT_EQ(bystander->health, kSturdy);
     }},
    {"brother_knell",
     [](Duel& game) {
       game.Ability<Stunner_Ability>().stunCount = 1;
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.Stunned(), 1);
       game.Wait(game.Ability<Stunner_Ability>().stunDuration + 0.1f);
       EXPECT_EQ(game.Stunned(), 0);
     }},
    {"cinderback",
     [](Duel& game) {
       game.SetMergeLevels({1, 2, 3, 0, 4});
       game.Arrive();
       // This happens on arrival, before any trigger: the dragon at level 0 is lost, the one at
       // level 2 drops to 1, and levels 1, 3 and 4 stay.
       EXPECT_EQ(game.MergeLevels(), (std::vector{1, 1, 3, 4}));
       game.NextTrigger();
       const float before = game.carrier->GetDistance();
       game.Wait(0.5f);
       // GetDistance falls as it dashes. Half a second covers half of dashSpeed, although Arrive
       // has set its ordinary speed to 0.
       EXPECT_NEAR(before - game.carrier->GetDistance(), game.Ability<Boss_Volcano>().dashSpeed / 2, 0.03);
     }},
    {"jumble_jack",
     [](Duel& game) {
       // Each dragon gets its own index as merge level, so it can be seen afterwards whether a
       // level has moved to another dragon.
       game.SetMergeLevels({0, 1, 2, 3, 4});
       game.Arrive();
       game.NextTrigger();
       EXPECT_TRUE(std::ranges::is_permutation(game.MergeLevels(), std::vector{0, 1, 2, 3, 4}));
       EXPECT_TRUE(std::ranges::is_permutation(game.player->Towers(), game.dragons));
       EXPECT_NE(game.player->Towers(), game.dragons);
       // All five would match if every level had stayed with its dragon, so a lower count proves
       // that at least one moved.
       EXPECT_LT(game.DragonsThat([&](Ref<Tower> d) { return d->mergeLevel == IndexOf(game.dragons, d); }), kDragons);
       // Each pod must point back at the dragon that now names it, or the shuffle has left the two
       // sides out of step.
       EXPECT_EQ(game.DragonsThat([](Ref<Tower> d) { return d->currentPod->tower == d; }), kDragons);
     }},
    {"zombie_king",
     [](Duel& game) {
       game.Ability<Boss_ZombieKing>().targetCount = 1;
       game.SetMergeLevels({2, 2, 2, 2, 2});
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.HurtBy(30), 1);
       EXPECT_EQ(game.Slowed(), 1);
       game.Kill(game.carrier);
       // The king's death leaves two halves. Killing one of them removes it and adds two quarters:
       // 2 - 1 + 2 = 3.
       ASSERT_EQ(Count(game.Path()), 2);
       game.Kill(game.Path().front());
       EXPECT_EQ(Count(game.Path()), 3);
     }},
    {"mana_porter",
     [](Duel& game) {
       const int flask = game.Ability<MiniBoss_Carrier_Ability>().amountOfResources;
       game.Arrive();
       const int before = game.Mana(game.player);
       game.Kill(game.carrier);
       // A kill pays the creep's ordinary reward and, on top of it, the flask.
       EXPECT_EQ(game.Mana(game.player), before + game.carrier->resources + flask);
       EXPECT_EQ(Showing("ManaGain"), 1);
       // It has crossed, and now gets through.
       const int rival = game.Mana(game.opponent);
       game.carrier->speed = 20;
       ASSERT_TRUE(game.WaitUntil([&] { return game.carrier->hasPassedGate; }));
       // Getting through the gate pays the opponent nothing; the flask is tied to the kill.
       EXPECT_EQ(game.Mana(game.opponent), rival);
     }},
    {"gaoler_grim",
     [](Duel& game) {
       auto& ability = game.Ability<GenericMB_Enforcer>();
       ability.targetCount = 2;
       ability.debuffStrength = 0.5f;
       // At card level 0 no card growth enters the sum, so the expected amount is simply half of
       // the unit's own attack.
       for (const Ref<Tower>& dragon : game.dragons) dragon->cardLevel = 0;
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.Afflicted(IncreaseDamage, -1), 2);
       EXPECT_FLOAT_EQ(ability.statusEffect.amount, -0.5f * game.dragons[0]->unitData->stats.attack);
       EXPECT_TRUE(game.carrier->towersAffectedByAbility.empty());
     }},
    {"stopclock_ghost",
     [](Duel& game) {
       game.Ability<GenericMB_Statis>().targetCount = 2;
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.Slowed(), 2);
     }},
    {"gloomfly",
     [](Duel& game) {
       game.Ability<GenericMB_Firefly>().targetCount = 2;
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.HurtBy(50), 2);
       game.NextTrigger();
       // Four dragons hurt once each means that the second trigger chose two that the first had
       // spared. A repeated target would stand at 100 damage and not be counted.
       EXPECT_EQ(game.HurtBy(50), 4);
       game.Kill(game.carrier);
       EXPECT_TRUE(game.carrier->towersAffectedByAbility.empty());
     }},
    {"fletcher_bones",
     [](Duel& game) {
       auto& ability = game.Ability<GenericMB_SimpleProjectile>();
       ability.targetCount = 1;
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(Showing("Boss_Traget_VFX"), 0);
       game.NextTrigger();
       // One target per trigger, two triggers and two dragons hurt exactly once: the second shot
       // went to a different dragon.
       EXPECT_EQ(game.HurtBy(ability.damage), 2);
     }},
    {"slushy",
     [](Duel& game) {
       game.Ability<GenericMB_Freezer>().freezeCount = 1.5f;
       game.Arrive();
       game.NextTrigger();
       // A count of 1.5 comes out as two hits. They may fall on two dragons (2 + 0) or both on one
       // (0 + 2 * 1), and the sum is 2 either way.
       EXPECT_EQ(game.HurtBy(30) + 2 * game.HurtBy(60), 2);
       // However the hits fell, each dragon that was hurt is slowed, and no other.
       EXPECT_EQ(game.Slowed(), kDragons - game.HurtBy(0));
     }},
    {"snipper",
     [](Duel& game) {
       game.Ability<GenericMB_Splitter>().targetCount = 2.5f;
       // Only dragon 2 has levels to lose, so the whole blow falls on it: 4 to 1, then 1 to 0.
       // Dragons at level 0 stay on the field.
       game.SetMergeLevels({0, 0, 4, 0, 0});
       game.Arrive();
       game.NextTrigger();
       EXPECT_EQ(game.MergeLevels(), (std::vector{0, 0, 1, 0, 0}));
       game.NextTrigger();
       EXPECT_EQ(game.MergeLevels(), (std::vector{0, 0, 0, 0, 0}));
     }},
    {"sexton_mould",
     [](Duel& game) {
       auto& ability = game.Ability<GenericMB_Summoner>();
       ability.numberOfZombies = 2;
       ability.spawnDelay = 1;
       game.Arrive();
       game.NextTrigger();
       // The carrier and two zombies make 3, two more make 5, and after that the summoning stops.
       for (const int onPath : {3, 5, 5}) {
         game.Wait(1.1f);
         EXPECT_EQ(Count(game.Path()), onPath);
       }
       EXPECT_EQ(game.Path().back()->creepObject, ability.zombieToSpawn);
     }},
};

class PathBoss : public testing::TestWithParam<Carrier> {};

// What is left on the player's path is killed, while the opponent lets its own through.
TEST_P(PathBoss, WorksItsAbilityAndItsPhaseEnds) {
  Duel game(GetParam().kind);
  GetParam().check(game);
  // A mini-boss opens no boss phase, so its row ends with its own check.
  if (!game.creep->isBoss) return;

  // Looks at the path afresh each time, because killing the king or a half of it puts new parts
  // there.
  while (!game.Path().empty()) {
    // While a boss creep is at the front the path must be marked as held by a boss. For any other
    // zombie in front either state will do.
    EXPECT_TRUE(game.player->enemySpawner->bossOnPath || !game.Path().front()->creepObject->isBoss);
    game.Kill(game.Path().front());
  }
  EXPECT_FALSE(game.player->enemySpawner->bossOnPath);
  game.match->StopSpawning = false;
  EXPECT_TRUE(game.WaitUntil([&] { return !game.match->bossPhase; }, 90));
  // The opponent's castle lost health, so its own carrier did get through and was not just
  // removed.
  EXPECT_LT(game.opponent->castleHealth, kSturdy);
}

INSTANTIATE_TEST_SUITE_P(Carriers, PathBoss, testing::ValuesIn(kCarriers),
                         [](const auto& row) { return row.param.kind; });

// A rank-up raises the card's own attack above its type's, and the weakening blow follows the card.
class WeakeningBlow : public testing::TestWithParam<const char*> {};

TEST_P(WeakeningBlow, IsWeighedOnTheCardsOwnAttack) {
  Duel game(GetParam());
  constexpr int kCardLevel = 3;
  constexpr float kShare = 0.5f;
  // Each parameter matches one of these two casts. The other gives null and is skipped.
  if (auto* mystic = dynamic_cast<Boss_Mystic*>(game.creep->ability)) mystic->damageReductionAmount = kShare;
  if (auto* enforcer = dynamic_cast<GenericMB_Enforcer*>(game.creep->ability)) enforcer->debuffStrength = kShare;
  // The five dragons are of one type, and so share the deck's one card.
  UnitStats& card = game.dragons[0]->cardData->SavedData->baseStats;
  const int authored = game.dragons[0]->unitData->stats.attack;
  // Chosen to differ clearly from the authored value, so the two stay apart after scaling and
  // rounding.
  const int ranked = authored * 2 + 7;
  card.attack = ranked;
  for (const Ref<Tower>& dragon : game.dragons) dragon->cardLevel = kCardLevel;
  game.Arrive();
  game.NextTrigger();
  // The card is shared by the dragons, so it is put back. The curse keeps the amount worked out
  // when it struck, which is what the loop compares.
  card.attack = authored;

  const Tower& grown = *game.dragons[1];
  // The expected blow applies the card level's growth twice, the second time to the result of the
  // first, and converts to int only at the end.
  const auto twice = [&](int attack) {
    return ToInt(grown.GetAttribute(grown.GetAttribute(attack, AttributeType::Damage, kCardLevel),
                                    AttributeType::Damage, kCardLevel));
  };
  // If rounding made the two equal, the comparison below could not tell which attack was used.
  ASSERT_NE(twice(ranked), twice(authored));
  int weakened = 0;
  for (const Ref<Tower>& dragon : game.dragons) {
    const Effect* curse = dragon->StatusEffectsManager().Find(game.creep->ability->id);
    if (!curse) continue;
    ++weakened;
    EXPECT_FLOAT_EQ(curse->amount, -kShare * static_cast<float>(twice(ranked)));
  }
  // The loop skips dragons without a curse, so without this check it could pass having compared
  // nothing.
  EXPECT_GT(weakened, 0);
}

INSTANTIATE_TEST_SUITE_P(Curses, WeakeningBlow, testing::Values("madame_wither", "gaoler_grim"));

TEST(PathBosses, EveryCarrierWalksInSomeArena) {
  TestGame game;
  std::set<const Creep*> listed;
  for (const MatchConfig* arena : Assets::Get<MatchConfigContainer>("match_configs/by_arena").matchConfigs) {
    for (const auto& list : {arena->minibossList, arena->bossList}) {
      for (const CreepTable& entry : list) {
        // An entry with no weight does not count as walking in that arena.
        if (entry.weight > 0) listed.insert(entry.creepData);
      }
    }
  }
  for (const Carrier& carrier : kCarriers) {
    // Creeps are compared by address, so this relies on the arena lists pointing at the same
    // loaded asset that Assets::Get returns.
    EXPECT_TRUE(listed.contains(&Assets::Get<Creep>(fmt::format("zombies/{}", carrier.kind)))) << carrier.kind;
  }
}

TEST(PathBosses, ABomberKilledBeforeItsThrowBlowsUpAmongItsOwn) {
  Duel game("powder_keg");
  const auto& ability = game.Ability<Boss_Stunner_Ability>();
  game.Arrive();
  const Ref<Enemy> frail = game.Zombie(1);
  const Ref<Enemy> near = game.Zombie(kSturdy);
  const Ref<Enemy> far = game.Zombie(kSturdy);
  // 0.1 beyond the blast radius, measured from where the zombie was put on the path.
  far->SetPosition(far->Position() + Vec2{0, ability.deathBlastRadius + 0.1f});
  // There was no NextTrigger, so the carrier dies with its bomb still in hand, unlike in the
  // powder_keg row.
  game.Kill(game.carrier);
  EXPECT_FALSE(frail->isOnPlayerPath);
  EXPECT_TRUE(near->IsStunned());
  EXPECT_EQ(near->health, kSturdy - ability.deathBlastDamage);
  EXPECT_FALSE(far->IsStunned());
}

class KillingThrow : public testing::TestWithParam<const char*> {};

TEST_P(KillingThrow, NeitherStunsNorAfflictsTheDragon) {
  Duel game(GetParam());
  // With 1 health any hit kills, so the stun or frost that comes with the hit meets a dragon that
  // is already dead.
  for (const Ref<Tower>& dragon : game.dragons) dragon->health = 1;
  game.Arrive();
  game.NextTrigger();
  EXPECT_LT(game.Standing(), kDragons);
  // Walks the dragons member and not the player's towers, because the fallen are the ones in
  // question and the towers no longer list them.
  for (const Ref<Tower>& dragon : game.dragons) EXPECT_FALSE(dragon->isStunned);
  EXPECT_EQ(Showing("FX_Stun") + Showing("Status_Frozen"), 0);
}

INSTANTIATE_TEST_SUITE_P(Throwers, KillingThrow, testing::Values("powder_keg", "queen_rime"));

TEST(PathBosses, TheKingsPhaseEndsWhenPartsOfHimGetThrough) {
  Duel game("zombie_king");
  game.Arrive();
  game.Kill(game.carrier);
  game.Kill(game.Path().front());
  // The king leaves two halves. Killing the front one leaves a half and two quarters, and killing
  // a quarter at the back leaves two parts of different size.
  game.Kill(game.Path().back());
  ASSERT_EQ(Count(game.Path()), 2) << "a half and a quarter";
  for (const Ref<Enemy>& part : game.Path()) part->speed *= 10;
  ASSERT_TRUE(game.WaitUntil([&] { return game.Path().empty(); }));
  EXPECT_FALSE(game.player->enemySpawner->bossOnPath);
  // Each part costs the castle 1, whatever its size.
  EXPECT_EQ(game.player->castleHealth, kSturdy - 2);
}

TEST(PathBosses, SlimeNeverSpeedsAnUpgradedDragonUp) {
  Duel game("zombie_king");
  // Index 1 goes with tower level 1, which the next line gives to each dragon.
  UnitOf("Cinder").bonusInterval.at(1) = 0.2f;
  for (const Ref<Tower>& dragon : game.dragons) dragon->towerLevel = 1;
  game.Arrive();
  game.NextTrigger();
  // Makes sure that slime did land; otherwise finding no negative amount would prove nothing.
  EXPECT_GT(game.HurtBy(30), 0);
  EXPECT_EQ(game.Afflicted(DecreaseAttackSpeedOfOpponent, -1), 0);
}
}  // namespace
