// The second stage, merging: its opening, what the guide says around the merges, its zombies and its end.

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/grid/gameplay_grid.h"
#include "campaign/campaign_manager.h"
#include "campaign/model/campaign_node.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "engine/engine.h"
#include "tutorial/match/match_step.h"
#include "tutorial/tutorial_overlay.h"

// Opens the stage in the battle of `requiredNode`, once `node` has been won.
class Tutorial_Step07MergingUnits : public StageStart {
 public:
  Tutorial_Step07MergingUnits() : StageStart("Step 2\nMerging Dragons") {}

  Campaign_Node* requiredNode = nullptr;
  Campaign_Node* node = nullptr;

  // Read once at the start, so a node that is won afterwards does not open the stage until this
  // step is started anew.
  void OnStart() override { nodeCompleted = node->SaveData->completed; }
  bool CanStart() override {
    return Enabled() && nodeCompleted && CampaignManager::Instance->selectedNode == requiredNode;
  }

 private:
  void Begin() override {
    BaseMatchManager& match = Match();
    OpenStage();
    match.CanRemoveUnits = match.CanSwapUnits = match.canInteract = false;
    match.DisableOpponent = true;
    CampaignManager::Instance->campaignEnabled = true;
    // The deck must be dealt before its first dragon is looked up below, and it must not be empty.
    DealNewCards(/*toOpponentToo=*/false);
    match.Init();
    match.GetCells();
    IngredientData* firstDragon = match.playerUnits.at(0)->unitData->towerIngredient;
    // The same dragon goes into the first cell of the lower half and into the last cell of the
    // grid. With 40 cells these are 20 and 39, the very pair that Tutorial_Step08Summon2Units
    // compares first, so its search has a match to find.
    CellOfLowerHalf(0)->SetIngredient(firstDragon);
    match.gameplayGrid->cells.ToArray().back()->SetIngredient(firstDragon);
    ShowTimedPopup(/*tapAnywhere=*/false);
    ShowBlockers();
    MakeSupportPods(Player());
    RestartOnLoss();
  }

  void MoveOn(bool) override {
    ReleaseNext();
    HideMessage();
    Complete();
    Match().canInteract = true;
  }

  bool nodeCompleted = false;
};
REGISTER(Tutorial_Step07MergingUnits, StageStart) { FIELDS(requiredNode, node); }

class Tutorial_Step08Summon2Units : public MatchStep {
 public:
  Tutorial_Step08Summon2Units() : MatchStep("Summon two dragons") {}

 private:
  void Begin() override {
    ShowMessage();
    GuideSummons(GetCells(), [this] {
      Complete();
      // GuideSummons has just put the dark out. It is lit again so that the screen stays dimmed
      // until the hand-over.
      dark->SetActive(true);
      HandOver([this] {
        HideMessage();
        dark->SetActive(false);
      });
    });
  }

  // Two of the player's cells in the lower half that show the same dragon.
  static std::vector<Ref<GridCell>> GetCells() {
    const Matrix<Ref<GridCell>>& cells = Match().gameplayGrid->cells;
    // Compares the earliest cell with the latest ones first and returns the first match. If there
    // is none, the empty list makes GuideSummons finish at once, so the lesson goes on without the
    // two summons.
    for (int i = cells.Count() / 2; i < cells.Count(); ++i) {
      for (int j = cells.Count() - 1; j > i; --j) {
        const bool owned = cells[i]->IsPlayerCell() && cells[j]->IsPlayerCell();
        if (owned && cells[i]->Ingredient() == cells[j]->Ingredient()) return {cells[i], cells[j]};
      }
    }
    Log::Error("Tutorial Step 08 Error");
    return {};
  }
};
REGISTER(Tutorial_Step08Summon2Units, MatchStep) {}

class Tutorial_Step11MoreUnits : public MatchStep {
 public:
  Tutorial_Step11MoreUnits() : MatchStep("Summon more dragons and try merging them") {}

  int unitsToSpawn = 3;

 private:
  static constexpr int kManaGift = 100;

  void Begin() override {
    Player().resourcesManager->AddResources(kManaGift);
    ShowMessage();
    cellBlocker->SetActive(false);
    // The grid is open just for these taps, and the blocker returns after the last of them. Taps
    // are what is counted, so the mana is given beforehand to pay for the summons.
    AwaitCellTaps(unitsToSpawn, [this] {
      Finish();
      cellBlocker->SetActive(true);
    });
  }
};
REGISTER(Tutorial_Step11MoreUnits, MatchStep) { FIELDS(unitsToSpawn); }

// The damage that it shows is real.
class Tutorial_Step12Castle : public MatchStep {
 public:
  Tutorial_Step12Castle()
      : MatchStep(
            "Zombies deal damage to the castle when they reach it: normal zombies deal 1 damage, bosses and mini "
            "bosses deal 2 damage") {}

  Ref<SceneObject> overlay;
  // The castle.
  Ref<SceneObject> pointerPos;

 private:
  static constexpr int kBossDamage = 2;

  void Begin() override {
    Match().canInteract = false;
    ShowMessage([this] {
      overlay->SetActive(false);
      Finish();
      Match().canInteract = true;
    });
    PointAt(pointerPos);
    overlay->SetActive(true);
    // The amount matches the 2 damage that the message names for bosses, so the player sees the
    // castle lose what the text says.
    Player().TakeDamage(kBossDamage);
  }
};
REGISTER(Tutorial_Step12Castle, MatchStep) { FIELDS(overlay, pointerPos); }

class Tutorial_Step13MoreUnits : public MatchStep {
 public:
  Tutorial_Step13MoreUnits()
      : MatchStep("Well done! Merge results are random but will always result in a more powerful dragon.") {}

 private:
  void Begin() override {
    // Merging stays off beyond this step. Tutorial_Step13_1Summon allows it again once its guided
    // summons are done.
    Match().CanMergeUnits = false;
    Match().CanInteractWithUnits = Match().canInteract = true;
    dark->SetActive(true);
    ShowMessage([this] { Finish([this] { dark->SetActive(false); }); });
  }
};
REGISTER(Tutorial_Step13MoreUnits, MatchStep) {}

// A row of zombies. It completes when they are gone.
class Tutorial_Step14SpawnCreeps : public MatchStep {
 public:
  Creep* creep = nullptr;
  int creepHealth = 0;
  int creepsNumber = 10;
  float spawnInterval = 1;

 protected:
  void Begin() override { StartRoutine(SpawnCreeps()); }

 private:
  Routine SpawnCreeps() {
    for (int i = 0; i < creepsNumber; ++i) {
      co_await Seconds(spawnInterval);
      // After the match has ended the loop still counts down its intervals but sends no more
      // zombies. With the default values the row takes ten seconds to spawn.
      if (!Match().matchEnded) Player().enemySpawner->SpawnEnemy(creep, 0)->SetHealth(creepHealth);
    }
    // Must come after the loop, because the path is also empty before the first zombie appears.
    co_await PathCleared();
    Complete();
    HandOver();
  }
};
REGISTER(Tutorial_Step14SpawnCreeps, MatchStep) { FIELDS(creep, creepHealth, creepsNumber, spawnInterval); }

// The same row, ahead of the stage's end.
class Tutorial_Step14SpawnCreepsTypeB : public Tutorial_Step14SpawnCreeps {
 public:
  // Begin is protected, so this is the public way to start the row from outside.
  void StartSpawning() { Begin(); }
};
REGISTER(Tutorial_Step14SpawnCreepsTypeB, Tutorial_Step14SpawnCreeps) { METHODS(StartSpawning); }

// Frees all but the booster and swapping, and ends with the battle.
class Tutorial_Step15Stage2Complete : public MatchStep {
 public:
  Tutorial_Step15Stage2Complete() : MatchStep("Step 2\nTutorial Complete") {}

 private:
  void Begin() override {
    Match().canInteract = false;
    ShowPopup([this] { StartRoutine(NextStep()); }, /*tapAnywhere=*/true);
  }

  Routine NextStep() {
    BaseMatchManager& match = Match();
    match.InTutorial = match.CanRemoveUnits = match.CanInteractWithUnits = match.CanMergeUnits = true;
    match.CanUseBooster = match.CanSwapUnits = false;
    // The guided merges left their chosen result in force. Without this, merges in the free battle
    // would go on giving that same dragon.
    Player().towerMerge->forceResultTower = false;
    // Opens the grid, the waves and the opponent, but none of the permissions set above, which is
    // why they are set separately.
    ReleaseBattle();
    upgradeBlocker->SetActive(false);
    // EndStageWithBattle completes the step once the battle is decided. The skip handler is
    // cleared after that, so it stays attached while the battle runs.
    co_await EndStageWithBattle();
    Overlay().skipTutorialButton->onClick.Clear();
  }
};
REGISTER(Tutorial_Step15Stage2Complete, MatchStep) {}

class Tutorial_Step15_1UpgradeDialog : public MatchStep {
 public:
  Tutorial_Step15_1UpgradeDialog() : MatchStep("Merging units are necessary but not always a good idea") {}

 private:
  void Begin() override {
    // Only canInteract is given back when the message is tapped. Merging stays off until a later
    // step allows it, as Tutorial_Step15Stage2Complete does.
    Match().canInteract = Match().CanMergeUnits = false;
    mask->SetActive(true);
    ShowMessage([this] {
      Finish([this] { mask->SetActive(false); });
      Match().canInteract = true;
    });
  }
};
REGISTER(Tutorial_Step15_1UpgradeDialog, MatchStep) {}
