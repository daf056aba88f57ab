#pragma once

#include <optional>

#include "playtest/pilot.h"

class GridCell;
class PlayerManager;
class TowerPod;

// Plays the running match, PvP or campaign, as a sensible person would. It looks at the game's state,
// but acts only by pointer and at most twice a second. It leaves alone whatever interface covers or
// the director forbids, so it can be let loose between the steps of a tutorial.
class MatchPlayer {
 public:
  explicit MatchPlayer(Pilot& pilot) : pilot(pilot) {}

  // A match has been set up and has not ended.
  static bool InMatch();
  // Makes the best move or, when there is none, watches for a moment.
  void Play();
  // Waits for a match to begin, plays it out, prints the result and leaves by the result screen.
  // True for a win.
  bool PlayMatch();

  // Each makes one move of its kind if it can, wise or not, and says whether it did.
  bool Summon();
  bool Merge();
  bool Upgrade();
  bool Dump();
  bool Swap();
  bool FireAbility();
  bool UseBooster();

  // Any other press or drag, at the same pace. False, with nothing done, while the object is covered.
  bool Tap(Ref<SceneObject> object);
  bool Drag(Ref<SceneObject> from, Ref<SceneObject> to);
  // The same at points of the screen, whatever is there.
  void TapAt(Vec2 point);
  void DragBetween(Vec2 from, Vec2 to);
  // The same for the first object of this name, or with this "text", that a press would reach.
  bool TapNamed(std::string_view target);

 private:
  bool MakeBestMove();
  bool Invest();
  bool SummonFrom(std::vector<Ref<GridCell>> cells);
  void AwaitTurn();
  std::optional<Vec2> Reach(Ref<SceneObject> object);

  Pilot& pilot;
  float nextActionTime = 0;
};
