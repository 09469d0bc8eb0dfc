#pragma once

#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <optional>
#include <string>

namespace Replay {

// The lines of a world file given by its path, split as the game splits them.
// Throws std::runtime_error when it cannot be read or is empty.
WindowsPhoneTorvelGlimo::Worlds::Lines ReadWorldFile(const std::string& path);
// The mission the game would load from this file: n for a name worldNNN.txt.
std::optional<int> MissionOfWorldFile(const std::string& path);

} // namespace Replay
