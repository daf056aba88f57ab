#pragma once

class Label;

// Writes an arena's name in that arena's colour.
void ShowArenaName(Label& label, int arenaIndex);
