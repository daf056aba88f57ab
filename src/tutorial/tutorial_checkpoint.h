#pragma once

// A step at which an interrupted tutorial may resume, and the scene that holds it.
struct TutorialCheckpoint {
  enum class SceneLocation { Match = 0, Menu = 1, Campaign = 2 };

  int checkpointID = 0;
  SceneLocation sceneLocation = SceneLocation::Match;
};
