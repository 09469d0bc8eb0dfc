/*
 * Refuses missions that compile but could not be played, by throwing a DesignError that names the
 * source line. checkMission looks at one mission in a fixed order: the hero's start, then the
 * objects, then the trips between their two end points. The start and the trips rest on hitsDecor,
 * which asks the game's solidity table about each quarter cell under a rectangle. checkTree needs
 * the whole set of missions, since it compares names and follows doors from one mission to
 * another. Nothing is changed or collected, so a designer sees one mistake per call.
 */
#include "Check.h"

#include "ObjectTypes.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace worldgen {

using WindowsPhoneTorvelGlimo::Tables;
namespace Cell = WindowsPhoneTorvelGlimo::CellIcon;

bool hitsDecor(const Grid& decor, int left, int right, int top, int bottom)
{
    // Decor is solid by quarters, 4 x 4 to a cell: quarter column 9 is column 1 of cell 2. Taking
    // 1 off right and bottom keeps a box that ends exactly on a border from touching the quarter
    // beyond it.
    constexpr int Q = facts::kQuarterSize;
    for (int qy = top / Q; qy <= (bottom - 1) / Q; ++qy) {
        for (int qx = left / Q; qx <= (right - 1) / Q; ++qx) {
            const int cx = qx / 4, cy = qy / 4;
            // Quarters past the right or bottom border count as free, and the test keeps the
            // lookup inside the grid.
            if (cx < 0 || cy < 0 || cx >= kCells || cy >= kCells)
                continue;
            if (Tables::IsQuartSolid(decor[cx][cy], qx % 4, qy % 4))
                return true;
        }
    }
    return false;
}

namespace {

void checkStart(const Mission& m)
{
    // Checked before the start is turned into pixels, which a far-off cell would overflow.
    if (m.startCell.x < 0 || m.startCell.y < 0 || m.startCell.x >= kCells || m.startCell.y >= kCells - 1)
        throw DesignError(m.file, m.startLine, "the hero starts outside the world");
    const Point p = m.heroStart();
    // The hero's box must be free and the strip under his feet solid.
    constexpr facts::BoxOffsets box = facts::kHeroBox;
    if (hitsDecor(m.decor, p.x + box.left, p.x + box.right, p.y + box.top, p.y + box.bottom))
        throw DesignError(m.file, m.startLine, "the hero starts inside solid decor");
    // The strip is two pixels high and starts where the box ends; one solid quarter anywhere along
    // it is enough to stand on.
    if (!hitsDecor(m.decor, p.x + box.left, p.x + box.right, p.y + box.bottom, p.y + box.bottom + 2))
        throw DesignError(m.file, m.startLine, "the hero's start is not standing on solid ground");
}

void checkObjects(const Mission& m)
{
    // With more objects than slots, index kMaxObjects is the first one too many, so the message
    // points at its line.
    if (m.objects.size() > static_cast<size_t>(kMaxObjects))
        throw DesignError(m.file, m.objects[kMaxObjects].line, "more than 200 objects");
    bool goal = false;
    // Positions are top left corners, so the largest one allowed still leaves a whole cell inside
    // the world.
    const int last = kCells * kCell - kCell;
    for (const auto& o : m.objects) {
        for (const Point& p : {o.posStart, o.posEnd})
            if (p.x < 0 || p.y < 0 || p.x > last || p.y > last)
                throw DesignError(m.file, o.line,
                                  "object at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                      ") pixels lies outside the world");
        goal = goal || isGoalType(o.type);
        if (o.secret && o.type != facts::ObjectType::Treasure && o.type != facts::ObjectType::Egg)
            throw DesignError(m.file, o.line, "only a treasure or an egg can be hidden as a secret");
    }
    if (!m.isMap() && !goal)
        throw DesignError(m.file, 1, "mission " + std::to_string(m.number) + " has no goal");
}

// Whatever runs a trip (lifts, patrolling creatures, birds) has to fit through the
// decor all along it, or it sticks in the rock on the first frame it gets there.
void checkTrips(const Mission& m)
{
    for (const auto& o : m.objects) {
        // An object that stays put has no trip, and its zero length would be a divisor below.
        if (o.posStart == o.posEnd)
            continue;
        const int steps = std::max(std::abs(o.posEnd.x - o.posStart.x), std::abs(o.posEnd.y - o.posStart.y));
        // Samples every 4 pixels along the longer axis and shortens the last stride so that the
        // end point is tested too. A trip from (0, 0) to (10, 5) has 10 steps and is tested at s =
        // 0, 4, 8 and 10, which gives (0, 0), (4, 2), (8, 4) and (10, 5).
        for (int s = 0; s <= steps; s += std::max(1, std::min(4, steps - s))) {
            const int x = o.posStart.x + (o.posEnd.x - o.posStart.x) * s / steps;
            const int y = o.posStart.y + (o.posEnd.y - o.posStart.y) * s / steps;
            // Every object is taken to fill a whole cell, whatever its type.
            if (hitsDecor(m.decor, x, x + kCell, y, y + kCell))
                throw DesignError(m.file, o.line,
                                  "the object's trip from (" + std::to_string(o.posStart.x) + ", " +
                                      std::to_string(o.posStart.y) + ") to (" + std::to_string(o.posEnd.x) + ", " +
                                      std::to_string(o.posEnd.y) + ") pixels runs into solid decor at (" +
                                      std::to_string(x) + ", " + std::to_string(y) + ")");
            if (s == steps)
                break;
        }
    }
}

} // namespace

void checkMission(const Mission& m)
{
    checkStart(m);
    checkObjects(m);
    checkTrips(m);
}

void checkTree(const std::map<int, Mission>& missions)
{
    // The player tells missions apart by their titles on the hub signs and the win screen.
    std::map<std::string, const Mission*> names;
    for (const auto& [number, m] : missions) {
        // emplace keeps the first mission of a name, so the message stands at the higher number
        // and names the lower one's file. Missions without a name may repeat.
        const auto [seen, fresh] = names.emplace(m.name, &m);
        if (!fresh && !m.name.empty())
            throw DesignError(m.file, m.nameLine,
                              "the name \"" + m.name + "\" is also the name of " + seen->second->file);
    }
    for (const auto& [number, m] : missions) {
        for (int x = 0; x < kCells; ++x) {
            for (int y = 0; y < kCells; ++y) {
                const int icon = m.decor[x][y];
                int target = -1;
                // A world door leads to the world's hub, a hub's door sign to its
                // mission, the way back to the main map.
                if (number == facts::kMainMapMission && facts::WorldOfDoor(icon) > 0)
                    target = facts::HubOfWorld(facts::WorldOfDoor(icon));
                else if (facts::IsHubMission(number) && facts::HubDoorOf(icon) != 0)
                    target = facts::MissionOfHubDoor(number, facts::HubDoorOf(icon));
                else if (facts::IsHubMission(number) && number != 0 && icon == Cell::WayBack)
                    target = facts::kMainMapMission;
                // A cell that is no door keeps -1 and is passed over here.
                if (target <= 0 || missions.count(target))
                    continue;
                // Row y of the decor stands y lines below its row 0 in the source, so the message
                // hits the very line of the door.
                throw DesignError(m.file, m.decorLine + y,
                                  "the door at cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                      ") leads to mission " + std::to_string(target) + ", which does not exist");
            }
        }
    }
}

} // namespace worldgen
