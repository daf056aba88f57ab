/*
 * Registers the checkpoint's fields and the names of its scene locations with the engine.
 */
#include "tutorial/tutorial_checkpoint.h"

#include "engine/engine.h"

REGISTER_ENUM(TutorialCheckpoint::SceneLocation, Match, Menu, Campaign);
REGISTER(TutorialCheckpoint) { FIELDS(checkpointID, sceneLocation); }
