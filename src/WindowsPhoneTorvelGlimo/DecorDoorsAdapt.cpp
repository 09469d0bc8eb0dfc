#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "XELO/Logger.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int GoldDoorIcon = 183;
constexpr int ClosedMissionDoorIcon = 182;
constexpr int FirstDoorSignIcon = 174;
constexpr int LastDoorSignIcon = 181;

} // namespace

void Decor::AdaptDoors(bool bPrivate)
{
    m_bPrivate = bPrivate;
    if (bPrivate) {
        return;
    }
    const auto isOpen = [this](int index) {
        return m_bCheatDoors || (index >= 0 && index < m_doorsLength && m_doors[index] == 1);
    };

    if (m_mission == 1) {
        // The gold cells are taken in scan order, not by number: the k-th open
        // flag opens whichever gold door is next.
        for (int n = 0; n < 20; n++) {
            TinyPoint cel;
            if (SearchGold(n, cel) && isOpen(180 + n)) {
                OpenDoor(cel);
            }
        }
        for (int x = 0; x < Def::MAXCELX; x++) {
            for (int y = 0; y < Def::MAXCELY; y++) {
                int& icon = m_decor[x][y].icon;
                if (icon >= 158 && icon <= 165 && isOpen(180 + icon - 157)) {
                    icon += 8;
                } else if (icon == 309 && isOpen(189)) {
                    icon = 310;
                } else if (icon >= 411 && icon <= 415 && isOpen(icon - 221)) {
                    icon += 5;
                }
            }
        }
        return;
    }

    if (m_mission % 10 == 0) {
        for (int n = 0; n < 10; n++) {
            TinyPoint cel;
            TinyPoint glimo;
            if (!SearchDoor(n, cel, glimo)) {
                continue;
            }
            const int index = m_mission + n;
            const bool open = isOpen(index);
            const bool inRange = index >= 0 && index < m_doorsLength;
            XELO::Logger::Debug("Decor::AdaptDoors mission=" + std::to_string(m_mission) + " doorIndex=" +
                                std::to_string(index) + " state=" + std::to_string(inRange ? m_doors[index] : 0) +
                                " cheat=" + (m_bCheatDoors ? "1" : "0") + " open=" + (open ? "1" : "0"));
            if (open) {
                OpenDoor(cel);
                m_glimoStartPos = glimo;
                m_glimoStartDir = glimo.X < cel.X * 64 ? Def::DIR_RIGHT : Def::DIR_LEFT;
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
    if (world < 0 || world > 12) {
        return false;
    }
    const int a = Tables::world_terminal[world * 2];
    const int b = Tables::world_terminal[world * 2 + 1];
    const auto passable = [this](int x, int y) { return x >= 0 && x < Def::MAXCELX && IsPassIcon(m_decor[x][y].icon); };
    for (int i = 0; i < Def::MAXCELX; i++) {
        for (int j = 0; j < Def::MAXCELY; j++) {
            const int icon = m_decor[i][j].icon;
            if (icon != a && icon != b) {
                continue;
            }
            if (passable(i - 1, j)) {
                glimo = TinyPoint(i * 64 - 62, j * 64 + 6);
                dir = Def::DIR_RIGHT;
                return true;
            }
            if (passable(i + 1, j)) {
                glimo = TinyPoint(i * 64 + 66, j * 64 + 6);
                dir = Def::DIR_LEFT;
                return true;
            }
        }
    }
    return false;
}

bool Decor::SearchDoor(int n, TinyPoint& cel, TinyPoint& glimo) const
{
    const int sign = 173 + n;
    if (sign < FirstDoorSignIcon || sign > LastDoorSignIcon) {
        return false;
    }
    // Where the closed door may stand beside its sign, in the order tried, and
    // where the hero then starts: two pixels into the column beyond the door.
    struct Beside {
        int dx;
        int startX;
    };
    static constexpr Beside besides[] = {{-1, -126}, {-2, -190}, {1, 130}, {2, 194}};

    for (int i = 0; i < Def::MAXCELX; i++) {
        for (int j = 0; j < Def::MAXCELY; j++) {
            if (m_decor[i][j].icon != sign) {
                continue;
            }
            for (const Beside& beside : besides) {
                const int x = i + beside.dx;
                if (x < 0 || x >= Def::MAXCELX || m_decor[x][j].icon != ClosedMissionDoorIcon) {
                    continue;
                }
                cel = TinyPoint(x, j);
                glimo = TinyPoint(i * 64 + beside.startX, j * 64 + 6);
                return true;
            }
        }
    }
    return false;
}

bool Decor::SearchGold(int /*n*/, TinyPoint& cel) const
{
    for (int y = Def::MAXCELY - 1; y >= 0; y--) {
        for (int x = Def::MAXCELX - 1; x >= 0; x--) {
            if (m_decor[x][y].icon == GoldDoorIcon) {
                cel = TinyPoint(x, y);
                return true;
            }
        }
    }
    return false;
}

} // namespace WindowsPhoneTorvelGlimo
