#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// The hero's vertical centre line, where every cell test looks.
constexpr int kCentreX = kHeroHalf;
// The feet are tested in the cell the hero's icon ends in.
constexpr int kFeetY = kHeroSize;

// The icon of the cell holding the world point (x, y); -1 outside the world.
int CellAt(const Decor& d, int x, int y)
{
    return Grid::IconAtPixel(d.m_decor, TinyPoint(x, y));
}

// Whether the hero's centre line lies within [first, last] of its cell: a
// hazard hurts only when the hero stands well over it.
bool CentreWithin(TinyPoint pos, int first, int last)
{
    const int m = (pos.X + kCentreX) % kCellSize;
    return m >= first && m <= last;
}

// Cells that hurt now or a few frames later: a drop hanging still falls, the
// lightning strikes again. A saw stopped by its lever stays stopped until the
// hero pulls the lever again, so it is walked through and stood beside.
bool IsHazardCell(int icon)
{
    using namespace CellIcon;
    return icon == Lava || icon == Trap || icon == Saw || icon == Crusher || LightningFlash.contains(icon) ||
           icon == Drop || icon == DropIdle;
}

// Footing that gives way, comes and goes or carries the hero off.
bool IsUnsteadyCell(int icon)
{
    using namespace CellIcon;
    return BridgeFrames.contains(icon) || icon == TimedBlock || ConveyorFrames.contains(icon);
}

} // namespace

bool Decor::IsLave(TinyPoint pos) const
{
    return CellAt(*this, pos.X + kCentreX, pos.Y) == CellIcon::Lava;
}

bool Decor::IsPiege(TinyPoint pos) const
{
    return CentreWithin(pos, 15, 49) && CellAt(*this, pos.X + kCentreX, pos.Y + kFeetY) == CellIcon::Trap;
}

bool Decor::IsGoutte(TinyPoint pos, bool bAlways) const
{
    if (!CentreWithin(pos, 15, 49)) {
        return false;
    }
    const int icon = CellAt(*this, pos.X + kCentreX, pos.Y);
    return icon == CellIcon::Drop || (bAlways && icon == CellIcon::DropIdle);
}

bool Decor::IsScie(TinyPoint pos) const
{
    return CentreWithin(pos, 4, 60) && CellAt(*this, pos.X + kCentreX, pos.Y) == CellIcon::Saw;
}

bool Decor::IsSwitch(TinyPoint pos, TinyPoint& celSwitch) const
{
    if (!CentreWithin(pos, 4, 60)) {
        return false;
    }
    const int x = pos.X + kCentreX;
    const int icon = CellAt(*this, x, pos.Y);
    if (icon != CellIcon::SwitchOff && icon != CellIcon::SwitchOn) {
        return false;
    }
    celSwitch = TinyPoint(x / kCellSize, pos.Y / kCellSize);
    return true;
}

bool Decor::IsEcraseur(TinyPoint pos) const
{
    // The crusher is down for the first 9 frames of every 30.
    return (m_time / 3) % 10 < 3 && CellAt(*this, pos.X + kCentreX, pos.Y) == CellIcon::Crusher;
}

bool Decor::IsBlitz(TinyPoint pos, bool bAlways)
{
    const int x = pos.X + kCentreX;
    if (CellAt(*this, x, pos.Y) != CellIcon::Lightning) {
        return false;
    }
    return bAlways || BlitzActif(x / kCellSize, pos.Y / kCellSize);
}

bool Decor::BlitzActif(int celx, int cely)
{
    const int n = m_time % 100;
    if (cely > 0 && Grid::Icon(m_decor, TinyPoint(celx, cely - 1)) == CellIcon::LightningSource) {
        // The crackles are heard on a rhythm of their own, between strikes too.
        switch (n) {
        case 0:
        case 7:
        case 18:
        case 25:
        case 33:
        case 44:
            PlaySound(SoundId::Crackle, TinyPoint(celx * kCellSize, cely * kCellSize));
            break;
        default:
            break;
        }
    }
    return n % 2 == 0 && n <= 49;
}

bool Decor::IsRessort(TinyPoint pos) const
{
    return CellAt(*this, pos.X + kCentreX, pos.Y + kFeetY) == CellIcon::Spring;
}

bool Decor::IsTemp(TinyPoint pos) const
{
    return CellAt(*this, pos.X + kCentreX, pos.Y + kFeetY) == CellIcon::TimedBlock;
}

bool Decor::IsBridge(TinyPoint pos, TinyPoint& celBridge) const
{
    const int x = pos.X + kCentreX;
    for (const int y : {pos.Y + kFeetY, pos.Y}) {
        if (CellAt(*this, x, y) == CellIcon::Bridge) {
            celBridge = TinyPoint(x / kCellSize, y / kCellSize);
            return true;
        }
    }
    return false;
}

bool Decor::IsRestartPlace(TinyPoint pos) const
{
    // Both feet count, not only the centre line: a hero brought back with one
    // foot on a plank that is already shaking falls again as soon as he lands.
    const int feetY = pos.Y + kFeetY;
    for (const int x : {pos.X + kHeroBox.left, pos.X + kCentreX, pos.X + kHeroBox.right}) {
        if (IsUnsteadyCell(CellAt(*this, x, feetY)) || IsUnsteadyCell(CellAt(*this, x, pos.Y))) {
            return false;
        }
    }
    // One cell of room on every side of the hero's cells, from the row above
    // his head down to the row he stands on.
    const int column = (pos.X + kCentreX) / kCellSize;
    for (int x = column - 1; x <= column + 1; x++) {
        for (int y = pos.Y / kCellSize - 1; y <= feetY / kCellSize; y++) {
            if (IsHazardCell(Grid::Icon(m_decor, TinyPoint(x, y)))) {
                return false;
            }
        }
    }
    return true;
}

int Decor::IsDoor(TinyPoint pos, TinyPoint& celPorte) const
{
    // A door is opened from the cell in front as well, so the hero need not
    // walk into it.
    const int front = m_glimoDir == Def::DIR_LEFT ? -kHeroSize : kHeroSize;
    for (const int x : {pos.X + kCentreX, pos.X + kCentreX + front}) {
        const int icon = CellAt(*this, x, pos.Y);
        if (CellIcon::KeyDoors.contains(icon)) {
            celPorte = TinyPoint(x / kCellSize, pos.Y / kCellSize);
            return icon;
        }
    }
    return -1;
}

int Decor::IsTeleporte(TinyPoint pos) const
{
    if (pos.X % kCellSize >= 7) {
        return -1;
    }
    const int icon = CellAt(*this, pos.X + kCentreX, pos.Y - kHeroSize);
    return CellIcon::Teleporters.contains(icon) ? icon : -1;
}

bool Decor::IsSurfWater(TinyPoint pos) const
{
    if (pos.Y % kCellSize <= 51) {
        return false;
    }
    const int x = pos.X + kCentreX;
    return CellAt(*this, x, pos.Y) != CellIcon::WaterSurface &&
           CellAt(*this, x, pos.Y + GLIMOSURF) == CellIcon::WaterSurface;
}

bool Decor::IsDeepWater(TinyPoint pos) const
{
    return CellIcon::Water.contains(CellAt(*this, pos.X + kCentreX, pos.Y));
}

bool Decor::IsOutWater(TinyPoint pos) const
{
    const int x = pos.X + kCentreX;
    const int y = pos.Y + kHeroHalf;
    if (!Grid::ContainsPixel(TinyPoint(x, y))) {
        return false;
    }
    const int icon = CellAt(*this, x, y);
    return !CellIcon::Water.contains(icon) && IsPassIcon(icon);
}

int Decor::GetTypeBarre(TinyPoint pos)
{
    // The hands reach 22 pixels below the top of the icon.
    const int x = pos.X + kCentreX;
    const int y = pos.Y + 22;
    if (y < 0 || y % kCellSize >= 45) {
        return 0;
    }
    const int icon = CellAt(*this, x, y);
    if (icon != CellIcon::BarLow && icon != CellIcon::BarHigh) {
        return 0;
    }
    if (y > kWorldPixelsY - kCellSize - 1) {
        return 1;
    }
    if (!IsPassIcon(CellAt(*this, x, y + kCellSize))) {
        return 2;
    }
    TinyRect feet = GlimoRect(pos);
    feet.Top = pos.Y + 58;
    feet.Bottom = pos.Y + 59;
    return DecorDetect(feet, true) ? 2 : 1;
}

} // namespace WindowsPhoneTorvelGlimo
