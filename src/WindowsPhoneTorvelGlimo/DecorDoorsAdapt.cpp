/*
 * Opens the doors that the flags in m_doors allow and finds where the hero starts beside a door.
 * AdaptDoors treats two kinds of map: on mission 1 gold doors slide away and world doors change to
 * their second icon, while in a hub the numbered doors slide away and move the hero's start.
 * MainSwitchInitialize sets the start on the main map from the last world visited. The search
 * methods scan the grid and answer through their reference parameters, which keep their old values
 * when the result is false.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "XELO/Logger.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The gold doors of the main map are counted against the flags from kKeyWinFlags on.
constexpr int GoldDoorCount = 20;
// World 9's door and the late worlds' doors keep their flags at 180 + world too.
constexpr int WorldDoor9Flag = kKeyWinFlags + 9;
// World number of the first icon in LateWorldDoors, whose flag is therefore 180 + 10 = 190.
constexpr int LateWorldFirst = 10;

} // namespace

void Decor::AdaptDoors(bool bPrivate)
{
    m_bPrivate = bPrivate;
    // A private mission only records the mode; its doors do not depend on the flags.
    if (bPrivate) {
        return;
    }
    const auto isOpen = [this](int index) {
        // With the cheat on, every index counts as open and the flags are not read. Otherwise the
        // range test has to come before the array access.
        return m_bCheatDoors || (DoorFlag::IsIndex(index) && m_doors[index] == 1);
    };

    if (m_mission == 1) {
        // The gold cells are taken in scan order, not by number: the k-th open
        // flag opens whichever gold door is next.
        for (int n = 0; n < GoldDoorCount; n++) {
            TinyPoint cel;
            // SearchGold keeps finding the same door until OpenDoor empties its cell, so a flag
            // that is not set leaves the door to the next n. If only flags 181 and 184 are set, n
            // 1 opens the first door found and n 4 the second.
            if (SearchGold(n, cel) && isOpen(kKeyWinFlags + n)) {
                OpenDoor(cel);
            }
        }
        for (int x = 0; x < Def::MAXCELX; x++) {
            for (int y = 0; y < Def::MAXCELY; y++) {
                int& icon = m_decor[x][y].icon;
                using namespace CellIcon;
                // The third icon of WorldDoors has place 2 and so answers to flag 180 + 1 + 2 =
                // 183. Adding the distance between the two ranges keeps that place, so both must
                // list the worlds in the same order.
                if (WorldDoors.contains(icon) && isOpen(kKeyWinFlags + 1 + WorldDoors.indexOf(icon))) {
                    icon += WorldDoorsSecond.first - WorldDoors.first;
                } else if (icon == WorldDoor9 && isOpen(WorldDoor9Flag)) {
                    icon = WorldDoor9Second;
                } else if (LateWorldDoors.contains(icon) &&
                           isOpen(kKeyWinFlags + LateWorldFirst + LateWorldDoors.indexOf(icon))) {
                    icon += LateWorldDoorsSecond.first - LateWorldDoors.first;
                }
            }
        }
        return;
    }

    if (IsHubMission(m_mission)) {
        for (int n = 0; n < 10; n++) {
            TinyPoint cel;
            TinyPoint glimo;
            // Doors are numbered from 1; for n 0 SearchDoor finds no sign and returns false.
            if (!SearchDoor(n, cel, glimo)) {
                continue;
            }
            const int index = m_mission + n;
            const bool open = isOpen(index);
            const bool inRange = DoorFlag::IsIndex(index);
            XELO::Logger::Debug("Decor::AdaptDoors mission=" + std::to_string(m_mission) + " doorIndex=" +
                                std::to_string(index) + " state=" + std::to_string(inRange ? m_doors[index] : 0) +
                                " cheat=" + (m_bCheatDoors ? "1" : "0") + " open=" + (open ? "1" : "0"));
            if (open) {
                OpenDoor(cel);
                // Each open door overwrites the start, so the hero ends up beside the one with the
                // highest number, facing it. If none opens, the start stays as it was.
                m_glimoStartPos = glimo;
                m_glimoStartDir = glimo.X < Grid::PixelOf(cel).X ? Def::DIR_RIGHT : Def::DIR_LEFT;
            }
        }
    }
}

void Decor::MainSwitchInitialize(int lastWorld)
{
    if (m_mission != 1) {
        return;
    }
    TinyPoint glimo;
    int dir = 0;
    if (SearchWorld(lastWorld, glimo, dir)) {
        m_glimoStartPos = glimo;
        m_glimoStartDir = dir;
    }
}

bool Decor::SearchWorld(int world, TinyPoint& glimo, int& dir) const
{
    // The table holds two icons for each world, so world 12 reads entries 24 and 25. Either icon
    // marks the door.
    if (world < 0 || world > 12) {
        return false;
    }
    const int a = Tables::world_terminal[world * 2];
    const int b = Tables::world_terminal[world * 2 + 1];
    // The bounds test must come first: beside a door in column 0, x is -1.
    const auto passable = [this](int x, int y) { return Grid::Contains(x, y) && IsPassIcon(m_decor[x][y].icon); };
    for (int i = 0; i < Def::MAXCELX; i++) {
        for (int j = 0; j < Def::MAXCELY; j++) {
            const int icon = m_decor[i][j].icon;
            if (icon != a && icon != b) {
                continue;
            }
            // The hero starts beside the door, standing on its row.
            if (passable(i - 1, j)) {
                glimo = TinyPoint(i * kCellSize - kCellSize + kHeroCellOffset.X, j * kCellSize + kHeroCellOffset.Y);
                dir = Def::DIR_RIGHT;
                return true;
            }
            if (passable(i + 1, j)) {
                glimo = TinyPoint(i * kCellSize + kCellSize + kHeroCellOffset.X, j * kCellSize + kHeroCellOffset.Y);
                dir = Def::DIR_LEFT;
                return true;
            }
        }
    }
    return false;
}

// Finds the closed door numbered n by its sign. Once OpenDoor has emptied the door's cell the
// search fails, so a repeated AdaptDoors does not open it again.
bool Decor::SearchDoor(int n, TinyPoint& cel, TinyPoint& glimo) const
{
    const int sign = CellIcon::DoorSigns.at(n - 1);
    if (!CellIcon::DoorSigns.contains(sign)) {
        return false;
    }
    // Where the closed door may stand beside its sign, in the order tried, and
    // where the hero then starts: two pixels into the column beyond the door.
    struct Beside {
        int dx;
        int startX;
    };
    // startX counts from the sign's column, not the door's. With cells of 64 pixels, a door one
    // column to the left puts the hero two columns to the left: -128 + 2 = -126.
    static constexpr Beside besides[] = {{-1, -126}, {-2, -190}, {1, 130}, {2, 194}};

    for (int i = 0; i < Def::MAXCELX; i++) {
        for (int j = 0; j < Def::MAXCELY; j++) {
            if (m_decor[i][j].icon != sign) {
                continue;
            }
            for (const Beside& beside : besides) {
                const int x = i + beside.dx;
                // x can fall up to two columns outside the grid, so the lookup goes through
                // Grid::Icon and not straight into m_decor.
                if (Grid::Icon(m_decor, TinyPoint(x, j)) != CellIcon::ClosedMissionDoor) {
                    continue;
                }
                cel = TinyPoint(x, j);
                glimo = TinyPoint(i * kCellSize + beside.startX, j * kCellSize + kHeroCellOffset.Y);
                return true;
            }
        }
    }
    return false;
}

bool Decor::SearchGold(int /*n*/, TinyPoint& cel) const
{
    // The scan runs from the bottom row up and from right to left, which fixes the order in which
    // AdaptDoors uses up the gold doors.
    for (int y = Def::MAXCELY - 1; y >= 0; y--) {
        for (int x = Def::MAXCELX - 1; x >= 0; x--) {
            if (m_decor[x][y].icon == CellIcon::GoldDoor) {
                cel = TinyPoint(x, y);
                return true;
            }
        }
    }
    return false;
}

} // namespace WindowsPhoneTorvelGlimo
