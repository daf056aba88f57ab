#pragma once

#include <vector>

#include "core/rewards/reward.h"
#include "tutorial/guided_step.h"

class BaseMatchManager;
class GridCell;
struct ClickedCell_Event;
class PlayerManager;

// A step of a lesson that is given inside a battle. The scene sets the props that the step uses.
class MatchStep : public GuidedStep {
 public:
  Ref<SceneObject> dark;
  // Frames a target in the dark.
  Ref<SceneObject> mask;
  // These keep taps off the grid and off the upgrade buttons.
  Ref<SceneObject> cellBlocker;
  Ref<SceneObject> upgradeBlocker;

 protected:
  using GuidedStep::GuidedStep;

  // The overlay's picture boxes.
  static constexpr int kCrossingPicture = 0;
  static constexpr int kMergePicture = 1;

  static BaseMatchManager& Match();
  static PlayerManager& Player();
  // Counted from the middle of the grid, where the player's half begins.
  static Ref<GridCell> CellOfLowerHalf(int index);
  // Summons as the player's own tap would.
  static void TapCell(Ref<GridCell> cell);
  static void AnnounceInteraction(bool allowed);
  // Sets `canInteract` and announces it.
  static void AllowInteraction(bool allowed);
  // In a replay, shows the button that breaks it off.
  static void OfferSkip();
  static bool IsReplay();
  // Until no zombie walks the player's path.
  static Wait PathCleared();

  // Takes the message and the hand away, completes, and hands over.
  void Finish(Action then = nullptr, float seconds = kHandOver);
  // Lets the waves and the bosses come, and the player summon.
  void ReleaseBattle();
  // Clears the overlay, and completes the stage when the campaign battle is decided.
  Routine EndStageWithBattle();
  // Counts taps on the player's cells, whether or not they summon.
  void AwaitCellTaps(int count, Action done);
  void OnUnitSummoned(const ClickedCell_Event& tap);

  // If the battle is lost, the tutorial goes back to this step.
  void RestartOnLoss();
  // Waits for the battle's end, pays if it was won, and completes either way.
  Routine AwaitEndAndReward(std::vector<Reward> rewards);
  // Points at the cells in turn, in the dark, and summons from each when the hand is tapped.
  void GuideSummons(std::vector<Ref<GridCell>> cells, Action done);

 private:
  void ResetOnLose();

  int tapsAwaited = 0;
  Action tapsDone;
};

// A step whose message stands near the middle of the screen unless the scene places it.
class GreetingStep : public MatchStep {
 public:
  float messagePosYPos = 10;

  void OnCreate() override { messagePosY = messagePosYPos; }

 protected:
  using MatchStep::MatchStep;
};

// A step whose popup moves on by itself if it is not tapped in time. Either way it moves on once.
class TimedPopupStep : public MatchStep {
 public:
  // At 0 the popup waits for its tap.
  float autoNextTime = 2;

  void OnUpdate() override;

 protected:
  using MatchStep::MatchStep;

  void ShowTimedPopup(bool tapAnywhere);
  virtual void MoveOn(bool tapped) = 0;

 private:
  void Answer(bool tapped);

  bool waiting = false;
};

// The first step of a stage. It sets the battle up anew with the starter dragons, and locks it.
class StageStart : public TimedPopupStep {
 public:
  std::vector<Ref<SceneObject>> boosterVFX;
  // The battle's own "3, 2, 1", which would promise zombies that do not come.
  Ref<SceneObject> countdown;

  bool CanStart() override { return Enabled(); }

 protected:
  using TimedPopupStep::TimedPopupStep;

  // Holds the waves and the booster, and hides what would distract.
  void OpenStage();
  // The first five default dragons as new cards, for the player and, if asked, for the rival.
  static void DealNewCards(bool toOpponentToo);
  // The first five dragons that everyone owns, for both sides. A side keeps the cards it has of them.
  static void DealStarters();
  static void HideOpponent();
  // The upper half to the rival and the lower half to the player, dealt anew.
  static void SplitGrid();
  static void MakeSupportPods(PlayerManager& side);
  void ShowBlockers();
};
