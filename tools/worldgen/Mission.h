#pragma once

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace worldgen {

namespace facts = WindowsPhoneTorvelGlimo;

constexpr int kCells = facts::kWorldCellsX; // the world is kCells x kCells cells
constexpr int kCell = facts::kCellSize;     // pixels per cell
constexpr int kMaxObjects = facts::kMoveObjectSlots;
constexpr int kEmpty = facts::CellIcon::Empty;
static_assert(facts::kWorldCellsX == facts::kWorldCellsY, "the compiler's grid is square");

// A designer's mistake, located in the source so the message reads "file:line: what".
class DesignError : public std::runtime_error {
  public:
    DesignError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + what)
    {
    }
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// One moving object as the designer places it; the world writer makes the
// game's record of it (the fields of a trip under way start at their first step).
struct Object {
    int type = 0;
    int stepAdvance = 1;
    int stepRecede = 1;
    int timeStopStart = 0;
    int timeStopEnd = 0;
    Point posStart;
    Point posEnd;
    int channel = facts::Def::CHELEMENT;
    int icon = 0;
    // A treasure or an egg hidden off the main path; the world file does not
    // store it, the mission figures count it.
    bool secret = false;
    int line = 0; // where it was declared, for messages
};

using Grid = std::array<std::array<int, kCells>, kCells>; // [x][y]

// A compiled mission, ready to be written as a world file.
struct Mission {
    std::string file;
    int number = 0;
    std::string name; // the designer's title, for the missions table
    int nameLine = 1;
    int region = 0;
    int music = 1;
    Point startCell;
    bool startFacesLeft = false;
    int startLine = 0;
    int decorLine = 0; // the source line of the decor's row 0, so cells can be named by line
    bool fullWidth = true;
    bool fullHeight = true;
    Grid decor{};
    Grid bigDecor{};
    std::vector<Object> objects;

    Mission()
    {
        for (auto& col : decor)
            col.fill(kEmpty);
        for (auto& col : bigDecor)
            col.fill(kEmpty);
    }

    // Where the hero stands at the start: just inside his cell, feet on the row below.
    Point heroStart() const
    {
        return {startCell.x * kCell + facts::kHeroCellOffset.X, startCell.y * kCell + facts::kHeroCellOffset.Y};
    }
    // Main map and hubs lead elsewhere; every other mission must be won on a goal.
    bool isMap() const { return facts::IsMapMission(number); }
};

} // namespace worldgen
