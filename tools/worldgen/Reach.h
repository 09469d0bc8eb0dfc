#pragma once

#include "Legend.h"
#include "Mission.h"

#include <string>
#include <vector>

namespace worldgen {

// Where the hero can go in a mission, at cell resolution and without timing:
// walking, stepping, jumping and riding lifts, belts and boxes, and the tree's
// mechanics each at its most generous (springs and up-streams throw him higher,
// water, bars and air streams hold him, teleporters of one icon are one ride,
// vanishing blocks and falling planks let him through, treasure doors count as
// open; once he can get to it, the helicopter or a wasp's sting lets him fly
// anywhere free, a jeep, tank, skateboard or hovercraft carries his jumps further,
// a box is a step, a key opens its doors, a shield or the drink carries him through
// hazards, a lollipop makes him jump higher). So it only refuses what no play can
// reach: every goal and treasure must be reachable from the start, and from every
// standing cell the hero can reach the goal must stay reachable. On the main map
// and the hubs the doors take the goal's place (gold and closed doors count as
// open there).
//
// A failure throws DesignError with the source line, the place and the moves the
// model considered.
void checkReach(const Mission& m);

// On the main map the gold doors open one per world won, in the door search's
// order (rows from the bottom up, right to left in a row); the k-th to open must
// be the only way to world k + 1 and the last the only way to the goal. Throws
// DesignError naming the gold door that does not. checkReach runs it for the main map.
void checkGoldDoors(const Mission& m);

// The longest fall that ends in a death: from a standing place (a lift's deck
// included) the hero walks off an edge and drops out of the world or into lava.
// A fall onto floor or into water is a descent, not counted. frames is 0 when
// no fall kills.
struct DeadlyFall {
    int frames = 0;
    Point edge; // the standing cell he walks off
};
DeadlyFall longestDeadlyFall(const Mission& m);

// Throws DesignError, with the source line of the edge's row, when a deadly fall
// lasts longer than a player waits for his next try.
void checkFalls(const Mission& m);

// Throws DesignError, with the source line, for scenery drawn where the hero
// stands or walks: the decor is drawn over him, so it would hide him.
void checkScenery(const Mission& m, const DecorInventory& inventory);
constexpr int kLongestDeadlyFall = 30;

} // namespace worldgen
