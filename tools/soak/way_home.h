#pragma once

#include "playtest/pilot.h"

// From wherever the game stands to the home screen, as a person would: through the rest of the
// tutorial or of a match, and out of whatever is open. A PlayFailure when there is no way, or when
// he arrives to a clock that is off its pace or a back key that does nothing.
void FindWayHome(Pilot& pilot);

// Home, and from there into a battle. It gives up quietly when there is no energy for it.
void HeadForBattle(Pilot& pilot, bool campaign);
