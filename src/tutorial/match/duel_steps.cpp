// The fourth stage: a duel against a gentle bot, with the booster and the bin.

#include "battle/boosters/booster_manager_td.h"
#include "battle/bots/opponent_ai.h"
#include "battle/bots/opponent_ai_new.h"
#include "battle/match/base_match_manager.h"
#include "battle/match/match_events.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/text_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy_spawner.h"
#include "board/boosters/booster_base.h"
#include "board/boosters/booster_inventory.h"
#include "board/grid/grid_cell.h"
#include "board/grid/grid_events.h"
#include "core/events/core_events.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"
#include "tutorial/match/match_step.h"
#include "tutorial/tutorial_overlay.h"

// Both sides get the starter dragons, and the player the first booster.
class Tutorial_Step21Fight : public StageStart {
 public:
  Tutorial_Step21Fight() : StageStart("Step 4\nPvP") {}

 private:
  // The booster and both decks are in place before Init runs, so anything that Init reads from
  // these fields is already the lesson's. Taps stay closed from here until MoveOn.
  void Begin() override {
    BaseMatchManager& match = Match();
    OpenStage();
    HideOpponent();
    BoosterInventory& boosters = *match.boosterManager->boosterInventory;
    // The inventory must hold at least one booster, since the first one is taken.
    boosters.SetPlayerSelectedBooster(boosters.items.at(0));
    DealStarters();
    match.Init();
    // The player may have come without a booster.
    Player().textManager->boosterObject->SetActive(true);
    if (match.config->useAttackSystem) {
      FindInScene<Opponent::OpponentAI_New>(true)->SetTutorialData();
    } else {
      FindInScene<OpponentAI>(true)->SetTutorialData();
    }
    ShowTimedPopup(/*tapAnywhere=*/true);
    match.canInteract = false;
  }

  // A tap and a timeout end the popup alike, so the flag is not read. Interaction, closed since
  // Begin, opens again here.
  void MoveOn(bool) override {
    HideMessage();
    Complete();
    AllowInteraction(true);
    ReleaseNext();
  }
};
REGISTER(Tutorial_Step21Fight, StageStart) {}

// Four summons in a row, led by the hand. The blocker covers the grid meanwhile, but it does not
// stop the guide, because GuideSummons raises the tap event for the cell itself.
class Tutorial_Step22SpawnUnits : public MatchStep {
 public:
  Tutorial_Step22SpawnUnits() : MatchStep("Summon 4 dragons and get ready to defend") {}

 private:
  static constexpr int kSummons = 4;

  void Begin() override {
    std::vector<Ref<GridCell>> cells(kSummons);
    // The draws are independent, so a cell can come up twice. GuideSummons goes by places in the
    // list, so cells 7, 3, 7 and 1 still make four taps.
    for (Ref<GridCell>& cell : cells) cell = CollectionExtensions::Random(Match().playerCells);
    ShowMessage();
    cellBlocker->SetActive(true);
    GuideSummons(cells, [this] {
      cellBlocker->SetActive(false);
      Finish();
    });
  }
};
REGISTER(Tutorial_Step22SpawnUnits, MatchStep) {}

class Tutorial_Step23Zombies : public MatchStep {
 public:
  Tutorial_Step23Zombies() : MatchStep("Defeated zombies go to your opponent's side!") {}

 private:
  void Begin() override {
    ShowPicture(kCrossingPicture, [this] { Finish(); });
    // Closing the picture does not give interaction back. Tutorial_Step24Booster does that when it
    // begins.
    AllowInteraction(false);
  }
};
REGISTER(Tutorial_Step23Zombies, MatchStep) {}

// Narrows the player's choice to the booster: units are locked, the booster is freed and charged,
// and the step ends through OnBoosterActivated.
class Tutorial_Step24Booster : public MatchStep {
 public:
  Tutorial_Step24Booster() : MatchStep("Use your booster. See what it does!") {}

  // Must let the tap on the booster through.
  Ref<SceneObject> overlay;
  // Switched on when this step begins. StageStart has a list of the same name, which OpenStage
  // switches off.
  std::vector<Ref<SceneObject>> boosterVFX;
  Ref<SceneObject> playerBooster;

 private:
  // Long enough to see the cells change colour.
  static constexpr float kPause = 1;

  void Begin() override {
    Match().CanInteractWithUnits = false;
    Match().CanUseBooster = true;
    AllowInteraction(true);
    for (const Ref<SceneObject>& effect : boosterVFX) effect->SetActive(true);
    // A summon may have been refused, or the arena may charge boosters another way.
    BoosterBase& booster = *Player().booster;
    // The step has no other way out than an activation, so a booster that is not yet charged is
    // filled to its maximum here.
    if (!booster.IsCharged()) booster.SetCurrentCharge(booster.boosterData->maxChargeAmount);
    booster.OnBoosterActivated.Add(this, &Tutorial_Step24Booster::ReactToClick);
    PointAt(playerBooster);
    ShowMessage();
    overlay->SetActive(true);
  }

  void ReactToClick() {
    overlay->SetActive(false);
    // Without this, a second activation during the pause would finish the step again.
    Player().booster->OnBoosterActivated.RemoveAll(this);
    // The taken cells must still be there for the next step, which lifts this.
    cellBlocker->SetActive(true);
    Finish([] { Match().CanInteractWithUnits = true; }, kPause);
  }
};
REGISTER(Tutorial_Step24Booster, MatchStep) { FIELDS(overlay, boosterVFX, playerBooster); }

// Time stands still meanwhile, or the cell would go back.
class Tutorial_Step25ConvertedCells : public MatchStep {
 public:
  Tutorial_Step25ConvertedCells() : MatchStep("Try picking the dragons from these converted cells") {}

 private:
  void Begin() override {
    // A copy, so that cutting it down leaves the player's own list of changed cells as it was.
    std::vector<Ref<GridCell>> cells = Player().changedCells;
    // One cell is enough for the lesson: three converted cells become one. An empty list must stay
    // empty, because resize(1) would add a null cell, which GuideSummons would then try to frame.
    if (!cells.empty()) cells.resize(1);
    ShowMessage();
    // Time must stop before GuideSummons is called. With no cells it runs the closing action at
    // once, and stopping time after that would leave the battle frozen.
    Time::SetScale(0);
    GuideSummons(cells, [this] {
      Time::SetScale(1);
      cellBlocker->SetActive(false);
      Finish();
    });
  }
};
REGISTER(Tutorial_Step25ConvertedCells, MatchStep) {}

class Tutorial_Step25_1Booster2 : public MatchStep {
 public:
  Tutorial_Step25_1Booster2() : MatchStep("Boosters are useful for stealing enemy dragons to your advantage") {}

 private:
  void Begin() override {
    AllowInteraction(false);
    dark->SetActive(true);
    ShowMessage([this] { ReactOnClick(); });
  }

  void ReactOnClick() {
    Finish([this] { dark->SetActive(false); });
    // The rival has been hidden since HideOpponent in the stage's first step.
    Match().opponent->object->SetActive(true);
  }
};
REGISTER(Tutorial_Step25_1Booster2, MatchStep) {}

// Completes when a snatched dragon goes to the bin, or when none is left to go there.
class Tutorial_Step26DumpUnit : public MatchStep {
 public:
  Tutorial_Step26DumpUnit()
      : MatchStep("You can also dump dragons that are not needed. Try dumping the dragon you just snatched") {}

  Ref<SceneObject> overlay;
  Ref<SceneObject> unitMask;
  // The bin.
  Ref<SceneObject> trashPos;

 private:
  void Begin() override {
    Match().CanInteractWithUnits = false;
    Match().CanRemoveUnits = Match().canInteract = true;
    ShowMessage();
    overlay->SetActive(true);
    // Added before the routine starts, so that Next finds the listener to remove even if there is
    // no snatched dragon and the routine ends early.
    Player().OnTowerDumped.Add(this, &Tutorial_Step26DumpUnit::OnDump);
    StartRoutine(FollowSnatchedDragon());
  }

  // Only the snatched dragon counts.
  void OnDump(Ref<Tower> tower) { dumped = dumped || tower->isOpponentUnit; }
  // Picks the dragon up, for the player to drop on the bin.
  static void CheckTowerPod(Ref<TowerPod> pod) { Player().towerMerge->DragTower(pod); }

  // The pod of the first tower that came from the opponent. Null means that none is left, which
  // ends the loop in FollowSnatchedDragon.
  static Ref<TowerPod> SnatchedPod() {
    for (const Ref<Tower>& tower : Player().Towers()) {
      if (tower->isOpponentUnit) return tower->currentPod;
    }
    return nullptr;
  }

  static EventTrigger& Trigger() { return *Overlay().customButton->object->GetComponentInChildren<EventTrigger>(true); }

  Routine FollowSnatchedDragon() {
    // The pod is looked up afresh on each round, because the dragon may move. If it goes from pod
    // A to pod B, the wait ends, and the frame, the hand and the button are set again for B. If it
    // is dumped or gone, the loop ends and the step closes.
    for (Ref<TowerPod> pod = SnatchedPod(); pod && !dumped; pod = SnatchedPod()) {
      ShowWayToBin(pod);
      co_await Until([this, pod] { return dumped || SnatchedPod() != pod; });
    }
    Next();
  }

  void ShowWayToBin(Ref<TowerPod> pod) {
    // One action serves the drag hint, the button and the button's begin-drag trigger, so the same
    // dragon is picked up whichever of them fires.
    const Action pickUp = [pod] { CheckTowerPod(pod); };
    Frame(unitMask, pod->object);
    ShowDrag(pod->object, trashPos, pickUp);
    Overlay().customButton->SetPointerPosition(pod->object, pickUp, /*isInWorld=*/true);
    Overlay().customButton->object->SetActive(true);
    // This runs again whenever the dragon changes pods. Without the clearing, a drag would also
    // pick up from the earlier pods.
    Trigger().onBeginDrag.Clear();
    Trigger().onBeginDrag.Add(this, pickUp);
  }

  // Reached after a dump and also when there was no snatched dragon at all, so it undoes
  // everything that Begin and ShowWayToBin may have set up.
  void Next() {
    overlay->SetActive(false);
    Player().OnTowerDumped.RemoveAll(this);
    Overlay().customButton->object->SetActive(false);
    Trigger().onBeginDrag.Clear();
    Finish();
    Match().CanInteractWithUnits = true;
  }

  // Once true it stays true: dumping one of the player's own dragons afterwards does not reset it.
  bool dumped = false;
};
REGISTER(Tutorial_Step26DumpUnit, MatchStep) { FIELDS(overlay, unitMask, trashPos); }

class Tutorial_Step27GainMana : public MatchStep {
 public:
  Tutorial_Step27GainMana() : MatchStep("Dumping dragons picked from the converted cells will yield mana") {}

  Ref<SceneObject> overlay;

 private:
  void Begin() override {
    overlay->SetActive(true);
    AllowInteraction(false);
    ShowMessage([this] { ReactOnClick(); });
  }

  void ReactOnClick() {
    overlay->SetActive(false);
    Finish();
    AllowInteraction(true);
  }
};
REGISTER(Tutorial_Step27GainMana, MatchStep) { FIELDS(overlay); }

// The free fight. The next step comes when a castle falls.
class Tutorial_Step28Knowledge : public MatchStep {
 public:
  Tutorial_Step28Knowledge() : MatchStep("Use the knowledge you've gained and hold on longer than your opponent") {}

 private:
  // The bin refuses a dragon that the player cannot spare.
  static constexpr int kDragonsToKeep = 4;

  // Two listeners keep the bin's gate in step with the number of dragons, one for taps on cells
  // and one for dumps. Until the first of them fires, CanRemoveUnits keeps the value it had
  // before.
  void Begin() override {
    EventManager::AddListener<ClickedCell_Event>(this, &Tutorial_Step28Knowledge::GetUnits);
    // A dump is announced while the dragon still stands.
    Player().OnTowerDumped.Add(this, [] { GateBin(Count(Player().Towers()) - 1); });
    dark->SetActive(true);
    AllowInteraction(false);
    ShowMessage([this] { ReactOnClick(); });
  }

  void ReactOnClick() { StartRoutine(Fight()); }

  void GetUnits() { GateBin(Count(Player().Towers())); }
  // With five dragons the gate is open, as 5 > 4. Dumping one passes 5 - 1 = 4, and 4 > 4 is
  // false, so the bin closes and four dragons remain.
  static void GateBin(int dragons) { Match().CanRemoveUnits = dragons > kDragonsToKeep; }

  // The step counts as completed when the fight starts, but the next step is released when a
  // castle is down. Both listeners must last through the whole fight, so they are removed at the
  // very end.
  Routine Fight() {
    HideMessage();
    Complete();
    Match().StopSpawning = false;
    Match().CanSwapUnits = true;
    Match().opponent->object->SetActive(true);
    AllowInteraction(true);
    // A tap on a random cell of the rival's side, so that the opponent makes a move as soon as the
    // fight opens.
    EventManager::Raise(AI_ClickedCell_Event(CollectionExtensions::Random(Match().opponentCells)));
    dark->SetActive(false);

    co_await Until([] { return Player().castleHealth == 0 || Match().opponent->castleHealth == 0; });
    ReleaseNext();
    EventManager::RemoveListener<ClickedCell_Event>(this, &Tutorial_Step28Knowledge::GetUnits);
    Player().OnTowerDumped.RemoveAll(this);
  }
};
REGISTER(Tutorial_Step28Knowledge, MatchStep) {}

// The first time, the lesson pays whether it was won or lost. A replay pays nothing.
class Tutorial_Step29Stage4Complete : public MatchStep {
 public:
  Tutorial_Step29Stage4Complete() : MatchStep("Step 4\nTutorial Complete") {}

 private:
  static constexpr int kTrophies = 30;
  static constexpr int kCoins = 50;

  void Begin() override {
    // Spawning stops before the enemies are removed. The other way round, a wave could still put
    // new ones on the cleared paths.
    Match().StopSpawning = true;
    ShowPopup([this] { NextStep(); }, /*tapAnywhere=*/true);
    AllowInteraction(false);
    for (const Ref<PlayerManager>& side : {Match().player, Match().opponent}) {
      side->enemySpawner->RemoveEnemies(/*includeBoss=*/true, /*useVFX=*/false);
    }
  }

  void NextStep() {
    Match().CheckForWin();
    AllowInteraction(true);
    // Drops the handler that OfferSkip added in a replay, now that there is nothing left to skip.
    Overlay().skipTutorialButton->onClick.Clear();
    Complete();
    Overlay().DisableAll();
    // The comparison is strict, so equal health counts as a loss: 3 against 0 is a win, 0 against
    // 0 is not.
    const bool won = Match().opponent->castleHealth < Player().castleHealth;
    Sounds::Play(won ? "MatchWin" : "MatchLoss");
    if (IsReplay()) return EventManager::Raise(BackToMainMenu_Event());
    EventManager::Raise(ShowEndScreen_Event(won, kTrophies, kCoins));
  }
};
REGISTER(Tutorial_Step29Stage4Complete, MatchStep) {}
