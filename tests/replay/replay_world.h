#pragma once

#include "PlayerSetup.h"
#include "Session.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <array>
#include <string>
#include <vector>

namespace ReplayTest {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;

// A small world written as the text of a world file, so that a replay loads it
// exactly as the game loads a mission: an empty scrolling world, cells set one
// by one, objects appended in slot order.
class FixtureWorld {
  public:
    // A wholly solid decor icon and one solid only in its upper half (a ceiling
    // that leaves the hero's head free but closes the cell for the head-room test).
    static constexpr int Solid = 1;
    static constexpr int UpperHalf = 28;

    FixtureWorld() { grid.fill(WindowsPhoneTorvelGlimo::CellIcon::Empty); }

    void Cell(int x, int y, int icon) { grid[static_cast<std::size_t>(x * 100 + y)] = icon; }
    void Row(int first, int last, int y, int icon = Solid)
    {
        for (int x = first; x <= last; x++) {
            Cell(x, y, icon);
        }
    }
    // The hero stands in cell (x, y) on the cell below; his Y is then y * 64 + 6.
    void StartOn(int x, int y, int dir = Def::DIR_RIGHT) { StartAt({x * 64 + 2, y * 64 + Decor::GLIMOOFFY}, dir); }
    void StartAt(TinyPoint pos, int dir = Def::DIR_RIGHT)
    {
        start = pos;
        startDir = dir;
    }
    // An object standing still at pos; a trip when to differs.
    void Object(ObjectType type, TinyPoint pos, int channel, int icon, TinyPoint to = {-1, -1}, int steps = 0)
    {
        if (to.X == -1) {
            to = pos;
        }
        objects.push_back("MoveObject: type=" + std::to_string(ToInt(type)) + " stepAdvance=" +
                          std::to_string(steps) + " stepRecede=" + std::to_string(steps) +
                          " timeStopStart=0 timeStopEnd=0 posStart=" + Point(pos) + " posEnd=" + Point(to) +
                          " posCurrent=" + Point(pos) + " step=1 time=0 phase=0 channel=" + std::to_string(channel) +
                          " icon=" + std::to_string(icon) + " ");
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        lines.push_back("DescFile: posDecor=0;0 dimDecor=100;100 music=1 region=1 glimoPos=" + Point(start) +
                        " glimoDir=" + std::to_string(startDir) + " ");
        lines.push_back("Decor:");
        for (int x = 0; x < 100; x++) {
            std::string column;
            for (int y = 0; y < 100; y++) {
                const int icon = grid[static_cast<std::size_t>(x * 100 + y)];
                column += (y > 0 ? "," : "") + (icon == -1 ? std::string() : std::to_string(icon));
            }
            lines.push_back(column);
        }
        lines.push_back("BigDecor:");
        for (int x = 0; x < 100; x++) {
            lines.push_back(std::string(99, ','));
        }
        lines.insert(lines.end(), objects.begin(), objects.end());
        return lines;
    }

  private:
    static std::string Point(TinyPoint p) { return std::to_string(p.X) + ";" + std::to_string(p.Y); }

    std::array<int, 100 * 100> grid{};
    TinyPoint start{130, 582};
    int startDir = Def::DIR_RIGHT;
    std::vector<std::string> objects;
};

// One frame of steering left (-1), nowhere (0) or right (1), no key held.
inline Replay::FrameInput Walk(int dx)
{
    Replay::FrameInput input;
    input.steerX = dx;
    return input;
}

// Starts a fixture world for a new player, in a mission without training hints.
inline void Start(Replay::Session& session, const FixtureWorld& world, int mission = 21)
{
    session.Start(world.Lines(), mission, Replay::NewPlayer({}, 3, 1));
}

} // namespace ReplayTest
