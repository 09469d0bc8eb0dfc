#pragma once

#include "Mission.h"

#include <string>

namespace worldgen {

// The mission as world-file text: every field followed by a space, each grid
// as one line per column whose elements are the cells from the top down.
std::string worldText(const Mission& m);

// "world001.txt" for mission 1.
std::string worldFileName(int mission);

} // namespace worldgen
