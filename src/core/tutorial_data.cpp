/*
 * Lists the tutorial fields that are stored under their names.
 */
#include "core/tutorial_data.h"

#include "engine/engine.h"

REGISTER(TutorialData) { FIELDS(lastStep, completed); }
