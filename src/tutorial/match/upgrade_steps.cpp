// The third stage: upgrading dragons with mana.

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/tower_upgrade.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/grid/gameplay_grid.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/events/core_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"
#include "tutorial/match/match_step.h"
#include "tutorial/tutorial_overlay.h"

// Gives mana, frames the dragons of one kind and the button that upgrades them, and performs the
// upgrade when the pointer is tapped. Tutorial_Step17SpawnUnits normally fills in unitData just
// before this step.
class Tutorial_Step18UpgradeUnits : public MatchStep {
 public:
  Tutorial_Step18UpgradeUnits()
      : MatchStep("Dragons can also be upgraded using mana upgrade down below. Try upgrading them!") {}

  Ref<SceneObject> overlay;
  // Frames to lay over the dragons on the board. Their number is the most that can be framed at
  // once.
  std::vector<Ref<SceneObject>> unitsMasks;
  Ref<SceneObject> upgradeMask;
  // The dragon to upgrade. Without one, it is the first on the board.
  Unit* unitData = nullptr;

 private:
  static constexpr int kManaGift = 100;

  void Begin() override {
    Player().resourcesManager->AddResources(kManaGift);
    std::vector<Ref<Tower>> towers = Player().Towers();
    // The choice has to come before the filter below, which compares with it. On an empty board
    // unitData stays null, and no dragon is framed.
    if (!unitData && !towers.empty()) unitData = towers.front()->unitObject;
    // Works on a local list, so the dragons on the board are untouched. What remains are the
    // towers that share the very same Unit object.
    std::erase_if(towers, [this](const Ref<Tower>& tower) { return tower->unitObject != unitData; });
    // Frames and towers are matched by position. With four frames and three towers, three are
    // placed and the fourth is hidden; with five towers, the fifth simply gets no frame.
    for (int i = 0; i < Count(unitsMasks); ++i) {
      i < Count(towers) ? Frame(unitsMasks[i], towers[i]->currentPod->object) : unitsMasks[i]->SetActive(false);
    }

    const Ref<TowerUpgrade> upgrades = Player().towerUpgrade;
    // unitsObject and upgradeButtons run in parallel, so the dragon's index in one finds its
    // button in the other. A dragon that is not listed gives a negative index, which max() turns
    // into 0, the first button.
    const Ref<TowerUpgradeButton> button =
        upgrades->upgradeButtons.at(std::max(IndexOf(upgrades->unitsObject, unitData), 0));
    Frame(upgradeMask, button->object);
    overlay->SetActive(true);
    ShowMessage();
    PointAt(upgradeMask, [this] { ReactToClick(); });
    // The tap lands on the pointer and not on the button beneath, so the upgrade is called from
    // here; without this listener the step would finish with nothing upgraded. It holds its own
    // references and does not use the step.
    Overlay().pointerCanvas->AddPointerListener([upgrades, button] { upgrades->UpgradeTower(button); });
  }

  void ReactToClick() {
    upgradeBlocker->SetActive(false);
    overlay->SetActive(false);
    Finish();
  }
};
REGISTER(Tutorial_Step18UpgradeUnits, MatchStep) { FIELDS(overlay, unitsMasks, upgradeMask, unitData); }

// Summons from the cells that the stage's start has prepared.
class Tutorial_Step17SpawnUnits : public MatchStep {
 public:
  Tutorial_Step17SpawnUnits() : MatchStep("Summon 4 dragons") {}

  // Cells, despite the name, in the order in which the player is led to them.
  // Tutorial_Step16ManaUpgrade fills the list, so it is not among the registered fields.
  std::vector<Ref<GridCell>> unitsToBuy;
  // Not used by this step, only carried from the stage's start to the upgrade step.
  Unit* unitData = nullptr;

 private:
  void Begin() override {
    ShowMessage();
    cellBlocker->SetActive(true);
    // The callback ties the order of the steps: the next one must be Tutorial_Step18UpgradeUnits,
    // and must get its dragon before its Begin() reads it.
    GuideSummons(unitsToBuy,
                 [this] { Finish([this] { nextStep.As<Tutorial_Step18UpgradeUnits>()->unitData = unitData; }); });
  }
};
REGISTER(Tutorial_Step17SpawnUnits, MatchStep) {}

// Opens the stage, and chooses the dragon that it is about.
class Tutorial_Step16ManaUpgrade : public StageStart {
 public:
  Tutorial_Step16ManaUpgrade() : StageStart("Step 3\nMana Upgrade") { autoNextTime = 0; }

 private:
  static constexpr int kCopies = 3;

  void Begin() override {
    BaseMatchManager& match = Match();
    OpenStage();
    match.canInteract = match.CanRemoveUnits = match.CanMergeUnits = match.CanSwapUnits = false;
    DealStarters();
    match.Init();
    HideOpponent();
    SplitGrid();
    // Follows the deal and Init(), because it draws on the player's units and on the cells of the
    // grid.
    SetCells();
    ShowTimedPopup(/*tapAnywhere=*/false);
    ShowBlockers();
    MakeSupportPods(Player());
    // A match can come without an opponent, so its pods are made only if there is one.
    if (match.opponent) MakeSupportPods(*match.opponent);
  }

  // Three cells get the lesson's dragon; the fourth shows another, if any cell does.
  void SetCells() {
    // The dragon of the whole lesson is drawn at random from the player's units, and travels from
    // here through the next two steps.
    unit = CollectionExtensions::Random(Match().playerUnits)->unitData;
    std::vector<Ref<GridCell>> rest = Match().gameplayGrid->CellsOf(/*player=*/true);
    for (int i = 0; i < kCopies; ++i) {
      modifiedCells.push_back(CollectionExtensions::Random(rest));
      modifiedCells.back()->SetIngredient(unit->towerIngredient);
      // Taking the chosen cell out keeps the draws distinct. From eight cells, three draws leave
      // five to look through for the fourth.
      RemoveFirst(rest, modifiedCells.back());
    }
    const auto other =
        std::ranges::find_if(rest, [this](const auto& cell) { return cell->Ingredient() != unit->towerIngredient; });
    // When the remaining cells all show the lesson's dragon too, the first of them is taken, so
    // the player still gets four summons. This needs at least four player cells.
    modifiedCells.push_back(other != rest.end() ? *other : rest.at(0));
  }

  void MoveOn(bool) override {
    Match().canInteract = true;
    // The cells and the dragon must reach the next step before it begins, and that step must be
    // Tutorial_Step17SpawnUnits.
    Finish([this] {
      const auto summons = nextStep.As<Tutorial_Step17SpawnUnits>();
      summons->unitsToBuy = modifiedCells;
      summons->unitData = unit;
    });
  }

  // Holds the three copies first and the odd one last, which is also the order of the guided
  // summons.
  std::vector<Ref<GridCell>> modifiedCells;
  Unit* unit = nullptr;
};
REGISTER(Tutorial_Step16ManaUpgrade, StageStart) {}

// Tries the upgrade on a row of ever tougher zombies.
class Tutorial_Step19UpgradeResult : public MatchStep {
 public:
  Tutorial_Step19UpgradeResult()
      : MatchStep("Upgrades affect all dragons: both those already on the field and new ones that will be summoned") {}

  Creep* creep = nullptr;
  int creepsNumber = 0;
  float spawnInterval = 0;
  // A field of this step, separate from the inherited cellBlocker that Tutorial_Step17SpawnUnits
  // puts up.
  Ref<SceneObject> cellsBlocker;

 private:
  static constexpr int kHealthPerZombie = 10;

  void Begin() override {
    Match().canInteract = false;
    ShowMessage([this] {
      Match().canInteract = true;
      HideMessage();
      cellsBlocker->SetActive(false);
      StartRoutine(SpawnCreeps());
    });
  }

  Routine SpawnCreeps() {
    for (int i = 0; i < creepsNumber; ++i) {
      // The pause comes before each zombie, so even the first one keeps the player waiting for one
      // interval.
      co_await Seconds(spawnInterval);
      // The addition grows from zero: four zombies get 0, 10, 20 and 30. If the match ends early,
      // the spawns stop but the remaining pauses still pass.
      if (!Match().matchEnded) Player().enemySpawner->SpawnEnemy(creep, kHealthPerZombie * i);
    }
    co_await PathCleared();
    Finish();
  }
};
REGISTER(Tutorial_Step19UpgradeResult, MatchStep) { FIELDS(creep, creepsNumber, spawnInterval, cellsBlocker); }

class Tutorial_Step19_1 : public GreetingStep {
 public:
  Tutorial_Step19_1() : GreetingStep("Sometimes it's better to spend mana upgrading units rather than merging them") {}

 private:
  void Begin() override {
    AnnounceInteraction(false);
    ShowMessage([this] { Finish(); });
  }
};
REGISTER(Tutorial_Step19_1, GreetingStep) {}

// Ends the stage by opening the campaign scene anew. Its popup covers the change.
class Tutorial_Step20Stage3Complete : public TimedPopupStep {
 public:
  Tutorial_Step20Stage3Complete() : TimedPopupStep("Step 3\nTutorial Complete") { autoNextTime = 5; }

 private:
  void Begin() override {
    Match().canInteract = false;
    ShowTimedPopup(/*tapAnywhere=*/true);
    // The popup is the listener's owner, for this step is gone by then.
    FTUE_message* popup = ftue_Message.Get();
    Scenes::onLoaded.Add(popup, [popup] {
      // Removing itself makes the listener work once; otherwise later scene loads would go on
      // hiding the popup.
      Scenes::onLoaded.RemoveAll(popup);
      popup->object->SetActive(false);
    });
  }

  // Both a tap and the end of the waiting time arrive here. Only the tap unlocks the board and
  // clears the skip button's listeners.
  void MoveOn(bool tapped) override {
    if (tapped) {
      Match().canInteract = true;
      Overlay().skipTutorialButton->onClick.Clear();
    }
    HandOver([this] {
      // Must come before the event, since the reload takes this step away with the scene.
      Complete();
      EventManager::Raise(ReloadScene_Event());
    });
  }
};
REGISTER(Tutorial_Step20Stage3Complete, TimedPopupStep) {}
