#pragma once

#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <string>
#include <vector>

namespace Replay {

// The player a replay starts the mission for: a progress block as the game keeps
// it. Nothing here touches the game's own storage.

// A new player (player A), with lives, last world and the listed door flags open.
WindowsPhoneTorvelGlimo::GameData NewPlayer(const std::vector<int>& openDoors, int lives, int lastWorld);
// The block of a saved progress file (exactly GameData::TotalLength bytes) with
// player gamer (0, 1 or 2) selected. Throws std::runtime_error when the file
// cannot be read, has the wrong size or gamer is out of range.
WindowsPhoneTorvelGlimo::GameData LoadProgress(const std::string& path, int gamer);
// "3,5,180-183": door indexes and inclusive ranges, each 0 ... 199; an empty
// list opens nothing. Throws std::runtime_error on anything else.
std::vector<int> ParseDoorList(const std::string& list);

} // namespace Replay
