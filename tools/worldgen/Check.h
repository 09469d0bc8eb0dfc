#pragma once

#include "Mission.h"

#include <map>
#include <string>
#include <vector>

namespace worldgen {

// Whether a pixel rectangle (right and bottom exclusive) overlaps a solid
// quarter of the decor, by the game's own solidity table.
bool hitsDecor(const Grid& decor, int left, int right, int top, int bottom);

// The designer mistakes that would make a mission unplayable or unreadable;
// throws DesignError at the first one.
void checkMission(const Mission& m);

// Across all missions: world doors lead to hubs, hub signs to their missions and
// the way back to the main map; throws DesignError at the first that leads nowhere.
void checkTree(const std::map<int, Mission>& missions);

} // namespace worldgen
