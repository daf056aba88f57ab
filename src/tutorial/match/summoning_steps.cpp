// The first stage: summoning, mana and the first zombies, and the hand-over of the battle.

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/grid/grid_cell.h"
#include "board/grid/ingredient_data.h"
#include "campaign/campaign_manager.h"
#include "core/text/localisation.h"
#include "engine/engine.h"
#include "tutorial/match/match_step.h"
#include "tutorial/tutorial_overlay.h"

// Locks the first battle and lays out the grid so that the guided summons come in pairs.
class Tutorial_Step_00_Begin : public StageStart {
 public:
  Tutorial_Step_00_Begin() : StageStart("Step 1\nSummoning Dragons") {}

  // The three ingredients are what Begin() deals out over the player's cells; a cell's ingredient
  // decides which dragon the player gets from it.
  IngredientData* dragonFire = nullptr;
  IngredientData* dragonLightning = nullptr;
  IngredientData* dragonFrost = nullptr;

 private:
  void Begin() override {
    BaseMatchManager& match = Match();
    OpenStage();
    // The chained assignment turns all three rights off at once. Merging is given back by
    // Tutorial_Step05_1Wave2::ReactToClick, so a new step placed before that one has to work
    // without it.
    match.CanRemoveUnits = match.CanSwapUnits = match.CanMergeUnits = false;
    match.DisableOpponent = true;
    CampaignManager::Instance->campaignEnabled = true;
    HideOpponent();
    // The opponent gets cards too only in the Normal game mode. In both stage starts the deal
    // comes before Init(), and the cells get their ingredients after it, so keep that order when
    // adding set-up.
    DealNewCards(/*toOpponentToo=*/match.config->gameMode == GameMode::Normal);
    match.Init();
    ShowBlockers();
    SplitGrid();
    // The indexes matter to the later steps. Fire lies at 0, 3, 5 and 6, lightning at 1 and 4,
    // frost at 2 and 7. Tutorial_Step01GettingFamiliar asks for 0, 3, 1, 4, which by this table
    // gives fire, fire, lightning, lightning. Moving an entry breaks those pairs.
    const std::array layout{dragonFire,      dragonLightning, dragonFrost, dragonFire,
                            dragonLightning, dragonFire,      dragonFire,  dragonFrost};
    // The checked at() means that the board must offer at least eight player cells, one for each
    // entry of the table.
    for (int i = 0; i < Count(layout); ++i) match.playerCells.at(i)->SetIngredient(layout[i]);
    ShowTimedPopup(/*tapAnywhere=*/false);
    MakeSupportPods(Player());
    RestartOnLoss();
  }

  // The flag is ignored: a tap and the popup running out of time lead to the same end. The board
  // becomes usable last, when the message is already hidden.
  void MoveOn(bool) override {
    HandOver([this] {
      HideMessage();
      Complete();
      Match().canInteract = true;
    });
  }
};
REGISTER(Tutorial_Step_00_Begin, StageStart) { FIELDS(dragonFire, dragonLightning, dragonFrost); }

// Its message and the dark stay, for the next step to take over.
class Tutorial_Step01_1Welcome : public GreetingStep {
 public:
  Tutorial_Step01_1Welcome()
      : GreetingStep(
            "Welcome Dragonmaster\nWe are under attack and we need your help! Let's go over the basics first") {}

 private:
  void Begin() override {
    AnnounceInteraction(false);
    dark->SetActive(true);
    ShowMessage([this] {
      Complete();
      HandOver();
    });
  }
};
REGISTER(Tutorial_Step01_1Welcome, GreetingStep) {}

// Turns `dark` off without ever turning it on, because the welcome before it leaves it lit. Placed
// elsewhere, this step would show its message with no darkening behind it.
class Tutorial_Step01_2LetsGo : public GreetingStep {
 public:
  Tutorial_Step01_2LetsGo() : GreetingStep("Lets go over the basics first") {}

 private:
  void Begin() override {
    AnnounceInteraction(false);
    ShowMessage([this] {
      HandOver([this] {
        HideMessage();
        dark->SetActive(false);
        Complete();
      });
    });
  }
};
REGISTER(Tutorial_Step01_2LetsGo, GreetingStep) {}

// Two fire dragons and two lightning dragons, to be merged later.
class Tutorial_Step01GettingFamiliar : public GreetingStep {
 public:
  // The text comes from the localisation table, unlike that of the steps which pass a literal to
  // the base constructor, so change the entry and not the code.
  void OnStart() override { Message = Localisation::T("TUTORIAL_GETTING_FAMILIAR"); }

 private:
  void Begin() override {
    AnnounceInteraction(false);
    ShowMessage();
    // ShowMessage() gets no callback here: the step ends with the last of the guided summons, not
    // with a tap on the message.
    GuideSummons({CellOfLowerHalf(0), CellOfLowerHalf(3), CellOfLowerHalf(1), CellOfLowerHalf(4)},
                 [this] { Finish(); });
  }
};
REGISTER(Tutorial_Step01GettingFamiliar, GreetingStep) {}

// Explains the mana display while the board is locked. The step counts as complete on the tap, but
// message, pointer and darkening stay until the callback of HandOver(), which also unlocks the
// board.
class Tutorial_Step02PointMana : public MatchStep {
 public:
  // The mana display.
  Ref<SceneObject> pointerPosition;

  void OnStart() override { Message = Localisation::T("TUTORIAL_STEP2"); }

 private:
  void Begin() override {
    Match().canInteract = false;
    PointAt(pointerPosition);
    dark->SetActive(true);
    ShowMessage([this] {
      Complete();
      HandOver([this] {
        HideMessage();
        HidePointer();
        dark->SetActive(false);
        Match().canInteract = true;
      });
    });
  }
};
REGISTER(Tutorial_Step02PointMana, MatchStep) { FIELDS(pointerPosition); }

// The first zombies: one more than `creepNumber`. The next step waits until they are gone.
class Tutorial_Step03MoreUnits : public MatchStep {
 public:
  Creep* zombie = nullptr;
  // Counts the zombies of the routine alone; Begin() sends one more before it. With 0 the routine
  // spawns none, and goes straight on to clearing the overlay.
  int creepNumber = 0;
  float spawnInterval = 1.5f;

 private:
  void Begin() override {
    // The second argument is the one that Tutorial_Step19UpgradeResult raises from zombie to
    // zombie; 0 sends the plain creep.
    Player().enemySpawner->SpawnEnemy(zombie, 0);
    // Completing the step does not let the next one in. That takes ReleaseNext(), which the
    // routine calls after PathCleared(), so the two calls must not be merged into one Finish()
    // here.
    Complete();
    StartRoutine(SpawnZombies());
  }

  Routine SpawnZombies() {
    // The pause follows each spawn, the last one included: with creepNumber 3 and an interval of
    // 1.5, the loop ends 4.5 seconds after its first zombie. A match that ends meanwhile stops
    // further spawns, yet the lines below still run.
    for (int i = 0; i < creepNumber && !Match().matchEnded; ++i) {
      Player().enemySpawner->SpawnEnemy(zombie, 0);
      co_await Seconds(spawnInterval);
    }
    mask->SetActive(false);
    HidePointer();
    Overlay().messageCanvas->object->SetActive(false);
    co_await PathCleared();
    ReleaseNext();
  }
};
REGISTER(Tutorial_Step03MoreUnits, MatchStep) { FIELDS(zombie, creepNumber, spawnInterval); }

// Spawns nothing, whatever its name says: it shows the merge picture over a locked board and
// finishes once that is dismissed. It only explains merging, which Tutorial_Step05_1Wave2 allows
// later.
class Tutorial_Step04MoreZombies : public MatchStep {
 public:
  Tutorial_Step04MoreZombies()
      : MatchStep(
            "Combine 2 identical dragons to get an improved unit. Dragons start with Merge Level 1 and can go up to "
            "Merge Level 5.") {}

 private:
  void Begin() override {
    Match().canInteract = false;
    ShowPicture(kMergePicture, [this] { Finish(); });
  }
};
REGISTER(Tutorial_Step04MoreZombies, MatchStep) {}

class Tutorial_Step05SummonUnits : public MatchStep {
 public:
  Tutorial_Step05SummonUnits() : MatchStep("Your dragons can't handle the enemy advance!! Summon a few more dragons") {}

  // How many cell taps the step waits for before it finishes.
  int unitsNo = 0;

 private:
  static constexpr float kPause = 2;

  void Begin() override {
    ShowMessage();
    // The player chooses the cells freely here, so the blocker has to go.
    // Tutorial_Step17SpawnUnits, which guides the summons to given cells, puts it up instead.
    cellBlocker->SetActive(false);
    AwaitCellTaps(unitsNo, [this] { Finish(nullptr, kPause); });
  }
};
REGISTER(Tutorial_Step05SummonUnits, MatchStep) { FIELDS(unitsNo); }

class Tutorial_Step05_1Wave : public MatchStep {
 public:
  Tutorial_Step05_1Wave() : MatchStep("After every wave a mini-boss will be spawned and eventually the Boss") {}

 private:
  void Begin() override {
    dark->SetActive(true);
    ShowMessage([this] { Finish([this] { dark->SetActive(false); }); });
  }
};
REGISTER(Tutorial_Step05_1Wave, MatchStep) {}

// Hands the battle to the player, and ends with it.
class Tutorial_Step05_1Wave2 : public MatchStep {
 public:
  Tutorial_Step05_1Wave2()
      : MatchStep("Remember, Defeating the boss will grant you the win automatically. Good Luck!!") {}

  // For a win, on top of the node's own.
  std::vector<Reward> rewards;

 private:
  void Begin() override {
    dark->SetActive(true);
    ShowMessage([this] { ReactToClick(); });
  }

  // Merging is allowed and the battle released before the routine starts, since the routine waits
  // for an end that the player must first be able to bring about. Neither Complete() nor Finish()
  // is called here; the rest of the step is left to AwaitEndAndReward().
  void ReactToClick() {
    HideMessage();
    HidePointer();
    Match().CanMergeUnits = true;
    ReleaseBattle();
    dark->SetActive(false);
    StartRoutine(AwaitEndAndReward(rewards));
  }
};
REGISTER(Tutorial_Step05_1Wave2, MatchStep) { FIELDS(rewards); }

class Tutorial_Step06StageComplete : public MatchStep {
 public:
  Tutorial_Step06StageComplete() : MatchStep("Step 1\nTutorial Complete") {}

 private:
  void Begin() override {
    Match().canInteract = false;
    ShowPopup([this] { ReactToClick(); }, /*tapAnywhere=*/false);
  }

  // Keeps the order of the step before: the battle is released first, and only then does the
  // routine wait to end the stage with it.
  void ReactToClick() {
    ReleaseBattle();
    StartRoutine(EndStageWithBattle());
  }
};
REGISTER(Tutorial_Step06StageComplete, MatchStep) {}
