#pragma once

#include <functional>

#include "playtest/pilot.h"

// A path in the repository.
std::filesystem::path RepositoryPath(const std::string& relative);
// Fills a data folder from tests/saves/<name>.
void CopySave(const std::string& name, const std::filesystem::path& data);

// One run of the game, from launch to quitting, in a process of its own. The seed also picks the
// window's shape and the hour. A crash, a caught exception or a PlayFailure makes it false, and is
// printed with the end of the log and what was on screen.
bool RunGame(const std::filesystem::path& data, int seed, const std::function<void(Pilot&)>& play);
