#include "DecorShared.h"

#include <algorithm>
#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

// A fan and the stream it blows, with where on the hero's cell it catches him.
struct Fan {
    int icon;
    int stream;
    TinyPoint dir;
};

constexpr Fan kFans[] = {
    {CellIcon::FanLeft, CellIcon::WindLeft, {-1, 0}},
    {CellIcon::FanRight, CellIcon::WindRight, {1, 0}},
    {CellIcon::FanUp, CellIcon::WindUp, {0, -1}},
    {CellIcon::FanDown, CellIcon::WindDown, {0, 1}},
};

bool InsideWorld(int x, int y)
{
    return Grid::ContainsPixel(TinyPoint(x, y));
}

// Only a hero at the blowing side of the fan's cell runs into its blades.
bool FanCatches(const Fan& fan, int x, int y)
{
    const int mx = x % kCellSize;
    const int my = y % kCellSize;
    switch (fan.icon) {
    case CellIcon::FanLeft:
        return mx < 17;
    case CellIcon::FanRight:
        return mx > 47;
    case CellIcon::FanUp:
        return my < 33;
    default:
        return my > 47;
    }
}

// How far apart two teleporter ends must be: less is the hero's own end.
constexpr int kTeleportMinDistance = 40;

constexpr int kSwitchReach = 20; // columns to each side

} // namespace

bool Decor::IsVentillo(TinyPoint pos)
{
    const int x = pos.X + kHeroHalf;
    const int y = pos.Y + kHeroHalf;
    if (!InsideWorld(x, y)) {
        return false;
    }
    const int icon = m_decor[x / kCellSize][y / kCellSize].icon;
    const Fan* fan = std::find_if(std::begin(kFans), std::end(kFans), [icon](const Fan& f) { return f.icon == icon; });
    if (fan == std::end(kFans) || !FanCatches(*fan, x, y)) {
        return false;
    }
    TinyPoint cell(x / kCellSize * kCellSize, y / kCellSize * kCellSize);
    ModifDecor(cell, CellIcon::Empty);
    // The stream dies with its fan.
    for (;;) {
        cell = TinyPoint(cell.X + fan->dir.X * kCellSize, cell.Y + fan->dir.Y * kCellSize);
        if (!InsideWorld(cell.X, cell.Y) || m_decor[cell.X / kCellSize][cell.Y / kCellSize].icon != fan->stream) {
            break;
        }
        ModifDecor(cell, CellIcon::Empty);
    }
    return true;
}

bool Decor::SearchTeleporte(TinyPoint pos, TinyPoint& newpos) const
{
    const int icon = IsTeleporte(pos);
    if (icon == -1) {
        return false;
    }
    for (int x = 0; x < kWorldCellsX; x++) {
        for (int y = 0; y < kWorldCellsY; y++) {
            if (m_decor[x][y].icon != icon) {
                continue;
            }
            // The hero arrives standing under the other end.
            const TinyPoint p(x * kCellSize, y * kCellSize + kHeroSize);
            if (std::abs(p.X - pos.X) > kTeleportMinDistance || std::abs(p.Y - pos.Y) > kTeleportMinDistance) {
                newpos = p;
                return true;
            }
        }
    }
    return false;
}

void Decor::ActiveSwitch(bool bState, TinyPoint cel)
{
    const TinyPoint at(cel.X * kCellSize, cel.Y * kCellSize);
    ModifDecor(at, bState ? CellIcon::SwitchOff : CellIcon::SwitchOn);
    PlaySound(bState ? SoundId::SwitchOff : SoundId::SwitchOn, at);
    if (cel.Y < 0 || cel.Y >= kWorldCellsY) {
        return;
    }
    // Turned on, the switch stops the saws of its row; turned off, it lets them run.
    const int from = bState ? CellIcon::SawStopped : CellIcon::Saw;
    const int to = bState ? CellIcon::Saw : CellIcon::SawStopped;
    for (int x = std::max(cel.X - kSwitchReach, 0); x <= std::min(cel.X + kSwitchReach, kWorldCellsX - 1); x++) {
        Cellule& c = m_decor[x][cel.Y];
        if (c.icon == from) {
            c.icon = to;
        }
    }
}

void Decor::StartSploutchGlu(TinyPoint pos)
{
    ObjectStart(pos, ObjectType::Splash1, 0);
    for (const TinyPoint d : {TinyPoint(15, 20), TinyPoint(-20, 18), TinyPoint(23, -18), TinyPoint(-15, -18)}) {
        ObjectStart(TinyPoint(pos.X + d.X, pos.Y + d.Y), ObjectType::Splash2, 0);
    }
    for (const TinyPoint d : {TinyPoint(32, 10), TinyPoint(-28, 15)}) {
        ObjectStart(TinyPoint(pos.X + d.X, pos.Y + d.Y), ObjectType::Splash3, 0);
    }
    GlimoStopEngines();
    PlaySound(SoundId::Trap, pos);
}

} // namespace WindowsPhoneTorvelGlimo
