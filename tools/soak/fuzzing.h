#pragma once

#include <string>

// Feeds one reader (save, preferences, leaderboard, analytics or csv) mutations of a sound file. It
// may refuse them, but must not crash or throw, and what it takes it must be able to write again.
bool FuzzReader(const std::string& reader, int seed, int inputs);

// Plays a veteran's data folder after changing some of the values in its files: the menu's tabs, a
// battle of each kind, the monkey, and home again.
bool PlayDamagedFolder(int seed);
