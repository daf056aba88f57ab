#pragma once

// How far the player has come in the tutorial. The save and the match record share one of these.
struct TutorialData {
  // The index of the next step to play.
  int lastStep = 0;
  bool completed = false;
};
