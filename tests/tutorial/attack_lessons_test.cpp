/*
 * Plays the tutorial's attack battle and the healer's lesson, and checks what is left on the
 * screen and in the inventory when they are finished, won early or lost. MenuGame carries the play
 * up to a given step or message; the tests then step in by charging a dragon, ending the match or
 * felling the castle. The healer is the reward to watch: a win pays one, a loss none until the
 * lesson has been played again.
 */
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "board/grid/grid_cell.h"
#include "collection/unit.h"
#include "tutorial/attack/attack_steps.h"
#include "tutorial/menu_game.h"

namespace {
// The player is on his way into the tutorial's second battle.
class AttackLesson : public testing::Test {
 protected:
  AttackLesson() {
    // Nodes count from 0, so the first battle is left alone and the second and third are still to
    // be won.
    game.SetNodeWon(1, false);
    game.SetNodeWon(2, false);
  }

  int Healers() const { return static_cast<int>(std::ranges::count(*game.collection.inventory, "Halo", &Card::name)); }

  // The first attack pod's dragon is charged again, and the hand is on it.
  void PlayToSecondCharge() {
    game.PlayTo(22);
    // A charge this large fills the ability at once, so the test needn't fight for it.
    game.Side().attackPods.at(0)->tower->SetActiveAbilityCharge(1e6f);
    ASSERT_TRUE(game.WaitForHand());
  }

  MenuGame game{12};
};
}  // namespace

TEST_F(AttackLesson, MovesADragonToAnAttackPodFiresItAndPaysTheHealer) {
  game.PlayTo(18);
  // Keeps the tower and not its pod, so that its currentPod tells below where the lesson has moved
  // it.
  const Ref<Tower> stray = game.Side().towerPods.at(2)->tower;
  ASSERT_TRUE(stray);
  game.PlayToText("Active Ability gets charged");
  EXPECT_TRUE(stray->currentPod->IsAttackPod());
  EXPECT_EQ(Time::Scale(), 0);

  game.PlayToText("Looks like your Ability is charged");
  const Ref<Tower> dragon = game.Side().attackPods.at(0)->tower;
  EXPECT_TRUE(dragon->activeAbilityCharged);
  // On the glove, beside the dragon.
  game.TapAt(FindObject("TutorialHand")->Position() + Vec2{70, -120});
  EXPECT_FALSE(dragon->activeAbilityCharged);

  PlayToSecondCharge();
  EXPECT_TRUE(game.Match().CanMergeUnits);
  game.TapHand();
  // Ends the battle while the lesson is still in progress; the reward must come all the same, and
  // only once.
  game.Match().EndMatch(true);
  game.Expect("Wow! You have received a 2 Star dragon");
  EXPECT_EQ(Healers(), 1);
}

TEST_F(AttackLesson, AWinUnderTheFirstHandStillPays) {
  game.PlayToText("Looks like your Ability is charged");
  game.Match().EndMatch(true);
  game.Expect("Wow! You have received a 2 Star dragon");
  // The hand and the dark panel belong to the interrupted step, and neither may outlast the
  // battle.
  EXPECT_FALSE(FindObject("TutorialHand") || FindObject("AttackDark"));
  EXPECT_EQ(Healers(), 1);
}

TEST_F(AttackLesson, AWinUnderTheSecondHandClearsItAndPays) {
  PlayToSecondCharge();
  game.Match().EndMatch(true);
  game.Expect("Wow! You have received a 2 Star dragon");
  EXPECT_FALSE(FindObject("TutorialHand") || FindObject("AttackDark"));
  EXPECT_EQ(Healers(), 1);
}

TEST_F(AttackLesson, ALossPaysNothingAndTheLessonIsGivenAgain) {
  PlayToSecondCharge();
  // Damage equal to the health that is left fells the castle in one blow.
  game.Side().TakeDamage(game.Side().castleHealth);
  game.Wait(1);
  EXPECT_FALSE(FindObject("TutorialHand") || FindObject("AttackDark"));
  EXPECT_EQ(Healers(), 0);
  // The record goes back to step 14, so "Attack System" is taught again. The healer, unpaid at
  // this point, is there by step 24.
  EXPECT_EQ(game.Saved().lastStep, 14);
  game.PlayToText("Attack System");
  game.PlayTo(24);
  EXPECT_EQ(Healers(), 1);
}

TEST_F(AttackLesson, ADeckWithOneAbilityDragonIsDealtWhatItHas) {
  // Starts at 1, so the first dragon of the deck alone keeps its ability. The first cell must then
  // be dealt that dragon's ingredient.
  for (int i = 1; i < kDeckSize; ++i) game.collection.items.at(i)->unitData->useActiveAbility = false;
  game.PlayToText("Attack System");
  EXPECT_EQ(game.Match().playerCells.at(0)->Ingredient(), game.collection.items.at(0)->unitData->towerIngredient);
  game.PlayTo(22);
}

TEST_F(AttackLesson, TheSpareCooldownStepStopsTheClockUntilItIsAnswered) {
  game.PlayToText("Attack System");
  game.Wait(2);
  // Silences the tutorial that is running and clears its canvas, so that the spare step spawned
  // below has the screen to itself.
  game.Tutorial().isPlaying = false;
  TutorialCommonCanvas::Instance->Clear();
  // The step's fields refer to its children by name, so the names in the list must match those in
  // the line above it.
  const Ref<TutorialStep> step = game.Spawn(R"(
name: Cooldown
Tutorial_Step_Attack5_Cooldown: {ID: 99, dark: Dark, mask: Mask, cellBlocker: Cells, cooldownTimer: Timer}
children: [{use: tutorial/dark}, {name: Mask}, {name: Cells}, {name: Timer}]
)")
                                     ->GetComponent<TutorialStep>();
  step->StartStep();
  game.Expect("Every Swap will result in a cooldown");
  EXPECT_EQ(Time::Scale(), 0);
  game.TapAt({540, 900});
  game.Wait(4.5f);
  // 4.5 seconds after the tap spawning is allowed again but the step isn't complete; a second
  // later it is. Its end thus falls between 4.5 and 5.5 seconds.
  EXPECT_FALSE(game.Match().StopSpawning || step->isCompleted);
  game.Wait(1);
  EXPECT_TRUE(step->isCompleted);
}

TEST(HealerLesson, SpeaksOnceTheHealerIsChargedAndALossLeadsBackToTheBattle) {
  MenuGame game(33);
  game.GiveHealerAndTrainers(0);
  game.collection.campaignDeck->front() = game.healer->ID;
  game.PlayTo(35);
  game.Wait(4);
  // The healer is on the board but uncharged, so the lesson must stay silent until the charge is
  // set below.
  ASSERT_TRUE(game.Side().AddTower(game.healer->itemDataIndex, {}, false, false, -1));
  game.Wait(1);
  EXPECT_FALSE(Sight::Shows("healing ability"));
  game.Side().Towers().front()->SetActiveAbilityCharge(1e6f);
  game.Expect("Your new dragon has a healing ability. Use it to heal your dragons", 1);
  game.Side().TakeDamage(game.Side().castleHealth);
  game.PlayTo(36);
  // Only the hand that leads back to the battle.
  EXPECT_TRUE(game.WaitForHand());
  game.PlayTo(37);
}
