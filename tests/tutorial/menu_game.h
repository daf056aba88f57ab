#pragma once

#include <set>

#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "tutorial/tutorial_game.h"

// A graduate's data folder, taken back to a step of the tutorial.
class SaveAtStep : public SaveFolder {
 public:
  explicit SaveAtStep(int step);
};

// The game, resuming the tutorial at one of the menu's checkpoints.
class MenuGame : private SaveAtStep, public TutorialGame, public Tracked {
 public:
  // The save is loaded and the menu not yet built. `lessons` names a folder of tests/tutorial/menus
  // whose steps replace the menu's own.
  explicit MenuGame(int step, const std::string& lessons = "");

  static void SetNodeWon(int index, bool won);
  // As after the tutorial's second battle.
  void GiveHealerAndTrainers(int trainers = 2);
  void SetPurse(int currency, int amount) { profile.Currencies().Set(currency, amount); }
  bool WaitForHand();
  // Waits for the hand, and taps what it points at.
  void TapHand();
  // Nothing of a lesson is left in the way of taps or of the back key.
  void ExpectFreeMenu();

  ProfileData& profile = Assets::Get<ProfileData>("profile");
  UnitsInventory& collection = Assets::Get<UnitsInventory>("units_inventory");
  std::shared_ptr<Card> healer;
  // The IDs of the steps that have announced their completion.
  std::multiset<int> announced;
  LogCapture log;

 private:
  void Note(const TutorialStepCompleteEvent& event) { announced.insert(event.StepCompletedID); }
};
