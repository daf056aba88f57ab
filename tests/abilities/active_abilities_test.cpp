/*
 * Checks how active abilities charge, whom they hurt, heal or affect, and how each targeting mode
 * picks targets. Tests place a caster in an attack pod and fill a side with dragons at half
 * health, so that Loss can show damage and healing alike. They fire by a tap or through
 * TriggerActiveAbility, then let the match run on before reading results, because effects land
 * after a cast and often a flight.
 */
#include "abilities/ability_match.h"
#include "abilities/active/ability_projectile.h"
#include "abilities/active/active_ability_activation.h"
#include "abilities/active/payloads.h"
#include "battle/sides/tower_merge.h"
#include "core/analytics/match_analytics_events.h"

namespace {
using enum StatusEffectType;
using Mode = ActiveAbilityTargetingType;

// Long enough for the cast and the longest flight.
constexpr float kLanding = 3.5f;

// A match with attack pods, in which dragons have no passive abilities to muddle the counts.
class Duel : public AbilityMatch {
 public:
  explicit Duel(Mode mode = Mode::Semiautomatic) : AbilityMatch({.attackSystem = true}) {
    for (Unit* unit : Assets::All<Unit>()) unit->ability = nullptr;
    match->activeAbilityTargetingType = mode;
    config->autoTriggerActiveAbility = false;
  }

  Ref<Tower> Caster(std::string_view dragon) {
    const Ref<TowerPod> pod = player->attackPods.at(0);
    pod->SetActiveAbilityType(ActiveAbilityType::Attack);
    // Sturdy takes an index into towerPods, so the attack pod's place in that list is looked up.
    return Sturdy(dragon, IndexOf(player->towerPods, pod));
  }
  Ref<Tower> Charged(std::string_view dragon) {
    const Ref<Tower> caster = Caster(dragon);
    Step();
    // A charge of kSturdy is far beyond what the abilities here ask for. In automatic mode the
    // ability fires during this call, so the caster comes back already discharged.
    caster->SetActiveAbilityCharge(kSturdy);
    return caster;
  }

  // Unarmoured, with half of their health.
  std::vector<Ref<Tower>> Fill(Ref<PlayerManager> side, int count) {
    // Takes free pods in order and passes over occupied ones, such as the caster's. On an empty
    // side, dragon i therefore stands in pod i. Asking for more dragons than there are free pods
    // makes at() throw.
    std::vector<Ref<Tower>> dragons;
    for (int pod = 0; Count(dragons) < count; ++pod) {
      if (side->towerPods.at(pod)->occupied) continue;
      dragons.push_back(Sturdy("Blossom", pod, side));
      dragons.back()->armor = 0;
      dragons.back()->health = kSturdy / 2;
    }
    return dragons;
  }

  void TapOn(Ref<Component> thing) {
    TapAt(OnScreen(thing));
    Step(2);
  }
};

// Holds only for a dragon that started at half health. Damage of 30 gives 30, and healing of 30
// gives -30.
int Loss(Ref<Tower> dragon) { return kSturdy / 2 - dragon->health; }

int CountHurt(const std::vector<Ref<Tower>>& dragons) {
  return static_cast<int>(std::ranges::count_if(dragons, [](Ref<Tower> dragon) { return Loss(dragon) > 0; }));
}

// What an ability does to a full board of foes and four wounded allies.
struct Cast {
  const char* dragon;
  // The number of foes hurt must lie between these two; equal bounds ask for an exact count.
  int leastHurt;
  int mostHurt;
  int healed = 0;
  std::optional<StatusEffectType> status = {};
  // How many dragons on the targeted side must hold the status, and also how many of its visual
  // effects must be showing.
  int holders = 0;
  // Whether the status raises the stat that it changes.
  bool raises = false;
};

void PrintTo(const Cast& cast, std::ostream* out) { *out << cast.dragon; }

// Snatch's row, for example, reads: exactly one foe hurt, no ally healed, and one foe whose
// LockActiveAbility stat comes out above 100. Moonmoth's five holders are the four allies and the
// caster itself. Rows that name no status skip the status checks.
const Cast kCasts[] = {
    {"Cinder", 3, 5},
    {"Flurry", 1, 1, 0, DecreaseAttackSpeedOfOpponent, 1, true},
    {"Sporeling", 1, 1, 0, Poisoned, 1},
    {"Dusk", 1, 1},
    {"Zapp", 1, 1},
    {"Caldera", 3, 5},
    {"Puffle", 3, 3},
    {"Snatch", 1, 1, 0, LockActiveAbility, 1, true},
    {"Halo", 0, 0, 3},
    {"Kiln", 1, 1},
    {"Eddy", 3, 5},
    {"Bogbelly", 3, 5, 0, DecreaseDefense, 1},
    {"Moonmoth", 0, 0, 0, IncreaseCriticalChance, 5, true},
    {"Ashblade", 1, 1},
    {"Mirage", 9, 9, 0, DeacreaseCriticalChanceOfOpponent, 9},
    {"Thornscythe", 3, 3},
    {"Wisp", 1, 1, 0, DecreaseAttackSpeedOfOpponent, 1, true},
    {"Prism", 2, 2},
    {"Solflare", 0, 0, 2, IncreaseDamage, 2, true},
    {"Maelstrom", 9, 9},
    {"Elderbough", 0, 0, 0, IncreaseAttackSpeed, 5},
    {"Grimwing", 1, 1},
    {"Zenith", 9, 9},
};

class ActiveAbilityCast : public testing::TestWithParam<Cast> {};
}  // namespace

TEST_P(ActiveAbilityCast, ChargesInBattleAndLandsOnATap) {
  const Cast& cast = GetParam();
  Duel game;
  const Ref<Tower> caster = game.Caster(cast.dragon);
  ActiveAbility& ability = *caster->unitObject->activeAbility;
  const bool friendly = ability.targetUnitType == ActiveAbilityTargetUnitType::Allies;
  game.opponent->attackPods.at(0)->SetActiveAbilityType(ActiveAbilityType::Attack);
  const std::vector<Ref<Tower>> foes = game.Fill(game.opponent, 9);
  std::vector<Ref<Tower>> allies = game.Fill(game.player, 4);
  // The caster counts as an ally and is brought to half health like the others, so Loss is valid
  // for it too.
  allies.push_back(caster);
  caster->health = kSturdy / 2;

  // With so low a threshold, a short fight with the zombie is enough to charge the caster, and the
  // test goes through real charging instead of setting the charge.
  ability.triggerValue = 1;
  game.Zombie(1)->secondPath = true;
  ASSERT_TRUE(game.WaitUntil([&] { return caster->activeAbilityCharged; }));
  game.TapOn(caster);
  EXPECT_FALSE(caster->activeAbilityCharged);
  game.Wait(kLanding);

  EXPECT_GE(CountHurt(foes), cast.leastHurt);
  EXPECT_LE(CountHurt(foes), cast.mostHurt);
  EXPECT_EQ(CountHurt(allies), 0);
  EXPECT_EQ(std::ranges::count_if(allies, [](Ref<Tower> ally) { return Loss(ally) < 0; }), cast.healed);
  EXPECT_FALSE(FindInScene<Ability_Projectile>());
  if (!cast.status) return;
  // Reads the status through its effect on a stat of 100, so a status that is present but changes
  // nothing does not count.
  const auto holds = [&](Ref<Tower> dragon) {
    return cast.raises ? Hundred(dragon, *cast.status) > 100 : Hundred(dragon, *cast.status) < 100;
  };
  EXPECT_EQ(std::ranges::count_if(friendly ? allies : foes, holds), cast.holders);
  // The status's visual belongs to the secondary ability where there is one, otherwise to the main
  // one.
  EXPECT_EQ(Showing((ability.secondaryAbility ? ability.secondaryAbility : ability.ability)->VFXname), cast.holders);
}

INSTANTIATE_TEST_SUITE_P(Dragons, ActiveAbilityCast, testing::ValuesIn(kCasts));

TEST(ActiveAbilities, TheChargeNeededGrowsWithTheWaveOutsideTheCampaign) {
  const ActiveAbility ability;
  EXPECT_EQ(ability.GetTriggerValue(2, true), 200);
  EXPECT_EQ(ability.GetTriggerValue(7, false), 125);
}

TEST(ActiveAbilities, DamageFollowsTheClampedRankAndTheTargetsArmour) {
  Duel game;
  const Ref<Tower> caster = game.Caster("Dusk");
  const Ref<Tower> foe = game.Fill(game.opponent, 1)[0];
  caster->unitObject->activeAbility->damageMultiplier = {100, 200};
  caster->armorPenetration = 0.25f;
  // Penetration is subtracted from armour: 0.5 - 0.25 leaves 0.25, so 100 becomes 75. Rank -3
  // counts as 0, and armour of 0 does not go negative, so damage stays 100 rather than 125. Rank 9
  // counts as the last entry, 200, and armour of 0.25 is cancelled out entirely.
  for (const auto& [rank, armor, damage] : {std::tuple{0, 0.5f, 75}, {-3, 0.f, 100}, {9, 0.25f, 200}}) {
    caster->cardData->SavedData->aaRank = rank;
    foe->armor = armor;
    // Restored for each round, so that Loss shows one cast and not the sum.
    foe->health = kSturdy / 2;
    caster->TriggerActiveAbility(nullptr, true);
    game.Wait(kLanding);
    EXPECT_EQ(Loss(foe), damage) << rank;
  }
}

TEST(ActiveAbilities, TheHealerPicksTheMostWoundedAndReportsTheLast) {
  Duel game;
  const Ref<Tower> halo = game.Caster("Halo");
  const std::vector<Ref<Tower>> allies = game.Fill(game.player, 4);
  // Health runs 100, 99, 98, 97. Three are healed, so the first, the least wounded of the four,
  // must stay at 100.
  for (int i = 0; i < 4; ++i) allies[i]->health = 100 - i;
  struct Ear : Tracked {
    std::vector<std::string> reports;
    void Hear(const PVP_AA_USE& use) { reports.push_back(use.unitID + ">" + use.targetName); }
  } ear;
  EventManager::AddListener(&ear, &Ear::Hear);

  halo->TriggerActiveAbility(nullptr, true);
  // The trajectory can be changed only on shots that exist, so the test waits for the cast to
  // release them.
  ASSERT_TRUE(game.WaitUntil([] { return bool(FindInScene<Ability_Projectile>()); }));
  // An arc, too, must reach an ally in the caster's own row.
  for (const Ref<Ability_Projectile>& shot : FindAllInScene<Ability_Projectile>()) {
    shot->projectileTrajectory = ProjectileTrajectory::Parabola;
  }
  game.Wait(2);
  EXPECT_EQ(allies[0]->health, 100);
  for (int i = 1; i < 4; ++i) EXPECT_GT(allies[i]->health, 100) << i;
  // Three allies are healed but a single report is expected. All of them are Blossoms, so the name
  // does not tell which one was reported.
  EXPECT_EQ(ear.reports, std::vector<std::string>{"Halo>Blossom"});
}

TEST(ActiveAbilities, OnlyTheFirstProjectileCarriesThePayloadUnlessAllDo) {
  Duel game;
  const Ref<Tower> caster = game.Caster("Mirage");
  const std::vector<Ref<Tower>> foes = game.Fill(game.opponent, 2);
  // Both foes are targeted, but with this off only the first of them may receive the status.
  caster->unitObject->activeAbility->triggerForEachProjectile = false;
  caster->TriggerActiveAbility(nullptr, true);
  game.Wait(kLanding);
  EXPECT_TRUE(foes[0]->StatusEffectsManager().Contains(DeacreaseCriticalChanceOfOpponent));
  EXPECT_FALSE(foes[1]->StatusEffectsManager().Contains(DeacreaseCriticalChanceOfOpponent));
}

TEST(ActiveAbilities, AShotInFlightOutlivesItsDragonButAPendingOneDoesNot) {
  Duel game;
  const std::vector<Ref<Tower>> foes = game.Fill(game.opponent, 3);
  // Here the caster goes one second into the cast, before anything has been released, so nothing
  // may land even after the full wait. Removing it also frees the attack pod for the next caster.
  for (const char* dragon : {"Bogbelly", "Maelstrom"}) {
    const Ref<Tower> caster = game.Caster(dragon);
    caster->TriggerActiveAbility(nullptr, true);
    game.Wait(1);
    caster->currentPod->RemoveTower();
    game.Wait(kLanding);
    EXPECT_EQ(CountHurt(foes), 0) << dragon;
  }

  const Ref<Tower> caster = game.Caster("Bogbelly");
  // The middle one of three neighbours is the target, so the splash reaches foes on both sides.
  caster->TriggerActiveAbility(foes[1], true);
  ASSERT_TRUE(game.WaitUntil([] { return bool(FindInScene<Ability_Projectile>()); }));
  caster->currentPod->RemoveTower();
  // The splash goes on past those it kills, and the payload leaves the dead alone.
  foes[0]->health = foes[1]->health = 1;
  game.Wait(2);
  // A Ref tests false once its dragon is gone.
  EXPECT_FALSE(foes[0] || foes[1]);
  EXPECT_GT(Loss(foes[2]), 0);
  EXPECT_EQ(Showing("Status_Corroded"), 0);
}

TEST(ActiveAbilities, TheBoardWideHitGrowsWithItsKindAndSkipsTheGone) {
  Duel game;
  const Ref<Tower> caster = game.Caster("Maelstrom");
  game.Place("Maelstrom", 7);
  game.Place("Maelstrom", 8);
  auto& wave = dynamic_cast<BoardWideHit&>(*caster->unitObject->activeAbility->ability);
  wave.amount = {100};
  wave.percentageIncreasePerHydra = 10;
  const std::vector<Ref<Tower>> foes = game.Fill(game.opponent, 3);
  const Vec2 rest = Camera::Main()->Position();
  caster->TriggerActiveAbility(nullptr, true);
  // One foe leaves before the hit and another will die from it; the third must still take its full
  // damage.
  foes[0]->currentPod->RemoveTower();
  foes[1]->health = 1;
  // The hit falls between 1.4 and 1.5 seconds after the cast: nothing is lost at the first check,
  // everything at the second.
  game.Wait(1.4f);
  EXPECT_EQ(Loss(foes[2]), 0);
  game.Wait(0.1f);
  // Two more Maelstroms stand on the board and the caster does not count itself: 100 plus 2 times
  // 10 percent is 120.
  EXPECT_EQ(Loss(foes[2]), 120);
  EXPECT_NE(Camera::Main()->Position(), rest);
  game.Wait(0.3f);
  // The shake must put the camera back exactly where it was, or repeated hits would let it drift.
  EXPECT_EQ(Camera::Main()->Position(), rest);
}

TEST(ActiveAbilities, PayloadsWithoutAFittingTargetDoNothing) {
  Duel game;
  const Ref<Tower> caster = game.Caster("Solflare");
  const Ref<Enemy> zombie = game.Zombie(10);
  // First no target at all, then a zombie handed straight to a payload meant for allies. Neither
  // may change health or show an effect.
  caster->unitObject->activeAbility->TriggerAbility(caster, nullptr);
  caster->unitObject->activeAbility->ability->Trigger(caster, Ref<Character>(zombie));
  EXPECT_EQ(zombie->health, 10);
  EXPECT_EQ(Showing("Fx_HealPod") + Showing("Buff_Damage"), 0);
}

TEST(ActiveAbilities, TheCampaignTwinHurtsOnlyWithSingleAndAll) {
  Duel game;
  const Ref<Tower> caster = game.Caster("Dusk");
  const Ref<Tower> foe = game.Fill(game.opponent, 1)[0];
  // The foe's health is not restored between rounds. That works because the two harmless kinds
  // come first; with Single earlier, its 30 would show up in the later rounds.
  for (const auto& [targeting, damage] : {std::pair{"AOE", 0}, {"Multiple", 0}, {"Single", 30}}) {
    const auto shot =
        game.Spawn(fmt::format("{{name: Shot, Campaign_Ability_Projectile: {{speed: 20, targeting: {}}}}}", targeting))
            ->GetComponent<Campaign_Ability_Projectile>();
    shot->SetDamage(caster, Ref<Character>(foe), 30, 1);
    game.Wait(1);
    // The shot must be gone within the second, whether or not it did damage.
    EXPECT_FALSE(shot);
    EXPECT_EQ(Loss(foe), damage) << targeting;
  }
}

TEST(AbilityAiming, AutomaticFiresWithoutATap) {
  Duel game(Mode::Automatic);
  const std::vector<Ref<Tower>> foes = game.Fill(game.opponent, 2);
  EXPECT_FALSE(game.Charged("Dusk")->activeAbilityCharged);
  game.Wait(kLanding);
  EXPECT_EQ(CountHurt(foes), 1);
}

TEST(AbilityAiming, ManualMarksTheFoesAndFiresAtThoseTapped) {
  Duel game(Mode::Manual);
  const std::vector<Ref<Tower>> foes = game.Fill(game.opponent, 5);
  const Ref<Tower> caster = game.Charged("Puffle");
  game.TapOn(caster);
  EXPECT_EQ(Showing("Arrow_Point_Down_Red"), 5);
  EXPECT_FALSE(game.player->towerMerge->canDrag);
  game.Expect("Pick your targets!", 1);

  game.TapOn(foes[4]);
  game.Expect("1/3!", 1);
  // A second tap on a marked foe neither counts again nor takes the choice back: after foes 4, 4
  // and 1, two are chosen and 5 - 2 = 3 arrows remain.
  game.TapOn(foes[4]);
  game.TapOn(foes[1]);
  EXPECT_EQ(Showing("Arrow_Point_Down_Red"), 3);
  // The charge is kept until the third and last target is picked, which fires the ability and
  // allows dragging again.
  EXPECT_TRUE(caster->activeAbilityCharged);
  game.TapOn(foes[3]);
  EXPECT_EQ(Showing("Arrow_Point_Down_Red"), 0);
  EXPECT_TRUE(game.player->towerMerge->canDrag);
  game.Wait(kLanding);
  EXPECT_EQ(CountHurt(foes), 3);
  EXPECT_EQ(Loss(foes[0]) + Loss(foes[2]), 0);
}

TEST(AbilityAiming, ManualFiresAtOnceWhenThereIsNoChoice) {
  Duel game(Mode::Manual);
  const std::vector<Ref<Tower>> foes = game.Fill(game.opponent, 1);
  // With one foe for one shot, the tap on the caster fires without showing any arrows.
  game.TapOn(game.Charged("Dusk"));
  EXPECT_EQ(Showing("Arrow_Point_Down_Red"), 0);
  game.Wait(kLanding);
  EXPECT_EQ(CountHurt(foes), 1);
}

TEST(AbilityAiming, ManualHealingIgnoresTheSourceCancelsOnAMissAndHealsTwice) {
  Duel game(Mode::Manual);
  const Ref<Tower> halo = game.Charged("Halo");
  const std::vector<Ref<Tower>> allies = game.Fill(game.player, 4);
  game.TapOn(halo);
  // The second tap on the healer must neither select it nor end the aim, so four arrows remain,
  // one for each other ally.
  game.TapOn(halo);
  EXPECT_EQ(Showing("Arrow_Point_Down_Green"), 4);
  // An opponent's pod is no target for healing. The tap ends the aim but leaves the charge, so the
  // healer can aim again below.
  game.TapOn(game.opponent->towerPods[4]);
  EXPECT_EQ(Showing("Arrow_Point_Down_Green"), 0);
  EXPECT_TRUE(halo->activeAbilityCharged);

  game.TapOn(halo);
  for (int i = 1; i < 4; ++i) game.TapOn(allies[i]);
  game.Wait(kLanding);
  EXPECT_EQ(Loss(allies[0]), 0);
  // Each chosen ally receives the amount twice, and Loss is negative for healing.
  EXPECT_EQ(Loss(allies[3]), -2 * halo->unitObject->activeAbility->ability->amount.at(0));
}

TEST(AbilityAiming, TheAimEndsWithItsDragon) {
  Duel game(Mode::Manual);
  game.Fill(game.opponent, 3);
  const Ref<Tower> caster = game.Charged("Dusk");
  game.TapOn(caster);
  // Equal to the caster's full health. Its death must remove the arrows and give dragging back, or
  // the player could no longer merge.
  caster->ReceiveDamage(kSturdy, {}, false);
  game.Step(2);
  EXPECT_EQ(Showing("Arrow_Point_Down_Red"), 0);
  EXPECT_TRUE(game.player->towerMerge->canDrag);
}
