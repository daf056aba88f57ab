#pragma once

#include <string>

// Lets the monkey loose for `seconds` in all, in spells, and sees that the game can be played on
// afterwards and starts again from the save that it wrote. The kinds of start are:
//   new       an empty data folder; between spells the guide is followed for a while
//   resumed   the tutorial was left at a step that the seed picks, and the game started again
//   graduate, veteran   those of tests/saves
//   late      the veteran, with an arena, a campaign and decks that the seed picks
bool MonkeySpells(const std::string& kind, int seed, int seconds);
