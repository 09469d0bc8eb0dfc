#pragma once

// What the world engine's sources share and nobody else needs: the cell access
// with its bounds rule, the groups of object types that several rules test, and
// the small geometry the rules are written in.

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/ISound.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

namespace WindowsPhoneTorvelGlimo {

using CellGrid = Decor::Cellule[Def::MAXCELX][Def::MAXCELY];

// The world engine never plays the menu click, so sound number 0 marks "none"
// in its tables and in m_glimoMotorSound.
inline constexpr int kNoSound = ToInt(SoundId::Click);

// Cells of a grid. A cell outside the grid reads as empty (-1) and takes no
// writes. A pixel lies in the grid when both coordinates are in 0 ... 6399;
// dividing a small negative pixel by the cell size truncates to cell 0, so rules
// that start from pixels test ContainsPixel, not the cell.
class Grid {
  public:
    Grid() = delete;

    static constexpr bool Contains(int x, int y) { return x >= 0 && x < kWorldCellsX && y >= 0 && y < kWorldCellsY; }
    static constexpr bool Contains(TinyPoint cel) { return Contains(cel.X, cel.Y); }
    static constexpr bool ContainsPixel(TinyPoint p)
    {
        return p.X >= 0 && p.X < kWorldPixelsX && p.Y >= 0 && p.Y < kWorldPixelsY;
    }
    // Icons with solidity flags; any other icon, -1 included, is empty space.
    static constexpr bool IsDecorIcon(int icon) { return icon >= 0 && icon < kDecorIconCount; }
    static constexpr TinyPoint CellOf(TinyPoint p) { return {p.X / kCellSize, p.Y / kCellSize}; }
    // The top-left pixel of a cell.
    static constexpr TinyPoint PixelOf(TinyPoint cel) { return {cel.X * kCellSize, cel.Y * kCellSize}; }

    static int Icon(const CellGrid& grid, TinyPoint cel)
    {
        return Contains(cel) ? grid[cel.X][cel.Y].icon : CellIcon::Empty;
    }
    static int IconAtPixel(const CellGrid& grid, TinyPoint p)
    {
        return ContainsPixel(p) ? grid[p.X / kCellSize][p.Y / kCellSize].icon : CellIcon::Empty;
    }
    // False, and nothing written, outside the grid.
    static bool SetIcon(CellGrid& grid, TinyPoint cel, int icon)
    {
        if (!Contains(cel)) {
            return false;
        }
        grid[cel.X][cel.Y].icon = icon;
        return true;
    }
};

// The door flags exchanged with the player's progress block.
class DoorFlag {
  public:
    DoorFlag() = delete;

    static constexpr bool IsIndex(int index) { return index >= 0 && index < Decor::m_doorsLength; }
};

// Groups of object types that more than one rule tests.
class ObjectKind {
  public:
    ObjectKind() = delete;

    static constexpr bool IsSlot(int i) { return i >= 0 && i < Decor::MAXMOVEOBJECT; }
    // Lifts and conveyor belts carry the hero standing on them.
    static constexpr bool IsCarrier(int type)
    {
        return type == ObjectType::Lift || type == ObjectType::ConveyorRight || type == ObjectType::ConveyorLeft;
    }
    // A carrier holds the hero by the top quarter of its box.
    static constexpr TinyRect CarrierTop(TinyPoint p) { return {p.X, p.X + kCellSize, p.Y, p.Y + kQuarterSize}; }
    // A belt also drags what it carries sideways by this much per step (positive: right).
    static constexpr int BeltDrag(int type)
    {
        return type == ObjectType::ConveyorRight ? 2 : type == ObjectType::ConveyorLeft ? -2 : 0;
    }
    // The bulldozer and the enemy helicopter and tank: a decoy destroys them, and
    // they are drawn lower in their box.
    static constexpr bool IsEnemyVehicle(int type)
    {
        return type == ObjectType::Bulldozer || type == ObjectType::EnemyHelicopter || type == ObjectType::EnemyTank;
    }
    static constexpr bool IsDecoy(int type)
    {
        return type >= ToInt(ObjectType::Decoy) && type <= ToInt(ObjectType::HarmfulDecoy3);
    }
};

// The small geometry the rules are written in; rectangles follow Misc (right and
// bottom edges exclusive, touching rectangles do not meet).
class Geometry {
  public:
    Geometry() = delete;

    static constexpr TinyPoint Offset(TinyPoint p, int dx, int dy) { return {p.X + dx, p.Y + dy}; }
    static constexpr TinyRect Shifted(TinyRect r, int dx, int dy)
    {
        return {r.Left + dx, r.Right + dx, r.Top + dy, r.Bottom + dy};
    }
    // The square of one cell (or box) whose top-left corner is p.
    static constexpr TinyRect CellBox(TinyPoint p, int size = kCellSize) { return {p.X, p.X + size, p.Y, p.Y + size}; }
    // Where p is heard or drawn for the top-left corner of the view.
    static constexpr TinyPoint Relative(TinyPoint p, TinyPoint origin) { return {p.X - origin.X, p.Y - origin.Y}; }
    static bool Meets(TinyRect a, TinyRect b)
    {
        TinyRect meet;
        return Misc::IntersectRect(meet, a, b);
    }
};

// The treasure panel of the head-up display: drawn by the scene, and the place a
// picked-up treasure flies to, which lands on the panel's gem.
// The row of lives on the status line: one small head every Step pixels, on a
// dark panel of its own so the row reads over sky, water and busy ground alike.
namespace LivesPanel {
constexpr int RowLeft = 210;
constexpr int Step = 16;
// The corner of each head's icon; the head itself fills its first 16 x 20 pixels from HeadTop.
constexpr int IconTop = 417;
constexpr int HeadTop = IconTop + 22;
constexpr int HeadWidth = 16;
constexpr int HeadHeight = 20;
constexpr int Margin = 6;
constexpr int Top = HeadTop - Margin;
constexpr int Bottom = HeadTop + HeadHeight + Margin;
constexpr int Left = RowLeft - Margin;
constexpr int RightFor(int lives)
{
    return RowLeft + Step * (lives - 1) + HeadWidth + Margin;
}
} // namespace LivesPanel

namespace TreasurePanel {
constexpr int Left = 410;
constexpr int Right = 510;
constexpr int Top = 445;
constexpr int Bottom = 480;
// The gem is the treasure's element icon at half its 60 pixels, at the panel's left end,
// so the count reads as treasures over any background.
constexpr int TreasureIconSide = 60;
constexpr int GemSide = TreasureIconSide / 2;
constexpr int GemTop = Top + (Bottom - Top - GemSide) / 2;
// Where the full-size flying treasure's corner ends so that it covers the gem.
constexpr TinyPoint FlightEnd(Left + GemSide / 2 - TreasureIconSide / 2, GemTop + GemSide / 2 - TreasureIconSide / 2);
} // namespace TreasurePanel

} // namespace WindowsPhoneTorvelGlimo
