#pragma once

// What the world engine's sources share and nobody else needs: the cell access
// with its bounds rule, the groups of object types and of hero states that
// several rules test, and the small geometry the rules are written in.

#include "System/Random.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/ISound.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <array>
#include <cstddef>
#include <initializer_list>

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

// A set of the hero's state flags, named once for every rule that tests or
// clears the same set.
class HeroGroup {
  public:
    using Flag = bool Decor::*;

    constexpr HeroGroup(std::initializer_list<Flag> flags)
    {
        for (const Flag f : flags) {
            Add(f);
        }
    }
    // The union of two groups.
    friend constexpr HeroGroup operator+(HeroGroup a, const HeroGroup& b)
    {
        for (std::size_t i = 0; i < b.count_; ++i) {
            a.Add(b.flags_[i]);
        }
        return a;
    }

    // The group without one of its flags.
    constexpr HeroGroup Without(Flag f) const
    {
        HeroGroup rest{};
        for (std::size_t i = 0; i < count_; ++i) {
            if (flags_[i] != f) {
                rest.Add(flags_[i]);
            }
        }
        return rest;
    }

    bool Any(const Decor& d) const
    {
        for (std::size_t i = 0; i < count_; ++i) {
            if (d.*flags_[i]) {
                return true;
            }
        }
        return false;
    }
    bool None(const Decor& d) const { return !Any(d); }
    void Clear(Decor& d) const
    {
        for (std::size_t i = 0; i < count_; ++i) {
            d.*flags_[i] = false;
        }
    }
    constexpr bool Has(Flag f) const
    {
        for (std::size_t i = 0; i < count_; ++i) {
            if (flags_[i] == f) {
                return true;
            }
        }
        return false;
    }
    constexpr std::size_t Size() const { return count_; }

  private:
    // More than all the hero's flags; a group that outgrows it fails to compile.
    static constexpr std::size_t kCapacity = 24;

    constexpr void Add(Flag f)
    {
        if (Has(f)) {
            return;
        }
        if (count_ == kCapacity) {
            throw "a hero group holds more flags than there are";
        }
        flags_[count_++] = f;
    }

    std::array<Flag, kCapacity> flags_{};
    std::size_t count_ = 0;
};

// The groups of hero states the rules share.
namespace HeroStates {
using D = Decor;
// The five vehicles the hero rides.
inline constexpr HeroGroup Vehicles{&D::m_glimoHelico, &D::m_glimoOver, &D::m_glimoJeep, &D::m_glimoTank,
                                    &D::m_glimoSkate};
inline constexpr HeroGroup Flying{&D::m_glimoHelico, &D::m_glimoOver};
inline constexpr HeroGroup Wheeled{&D::m_glimoJeep, &D::m_glimoTank, &D::m_glimoSkate};
// The jeep and the tank: heavy enough to run creatures over and to push.
inline constexpr HeroGroup Armoured{&D::m_glimoJeep, &D::m_glimoTank};
// Swimming under water or floating at the surface.
inline constexpr HeroGroup InWater{&D::m_glimoNage, &D::m_glimoSurf};
// The hero blown up into a balloon or flattened by a crusher.
inline constexpr HeroGroup Reshaped{&D::m_glimoBalloon, &D::m_glimoEcrase};
// Hanging from a bar.
inline constexpr HeroGroup Hanging{&D::m_glimoSuspend};
// The timed powers an item gives.
inline constexpr HeroGroup Powers{&D::m_glimoShield, &D::m_glimoPower, &D::m_glimoCloud, &D::m_glimoHide};
// The cloud and the hide state: riding, a lollipop or glue end them.
inline constexpr HeroGroup Veiled{&D::m_glimoCloud, &D::m_glimoHide};

// Up in the air while the state lasts.
inline constexpr HeroGroup Aloft = Flying + Reshaped;
// Anything but the hero on its own feet.
inline constexpr HeroGroup OffFoot = Vehicles + InWater + Hanging + Reshaped;
// What keeps the hero from walking, jumping and falling as it does on foot; the
// skateboard does not.
inline constexpr HeroGroup OffFootButSkating = Flying + Armoured + InWater + Hanging + Reshaped;
// A vehicle or a reshaped hero: their own motion and pictures take over.
inline constexpr HeroGroup Carried = Vehicles + Reshaped;
// What the scene and the sounds count as a vehicle: the reshaped states and swimming too.
inline constexpr HeroGroup InVehicle = Carried + HeroGroup{&D::m_glimoNage};
// What the hero's floor test sees through: it flies, floats or swims.
inline constexpr HeroGroup Floored = Aloft + InWater;
// The hovercraft, the jeep and the tank carry the hero over traps, drops and saws.
inline constexpr HeroGroup TrapProof{&D::m_glimoOver, &D::m_glimoJeep, &D::m_glimoTank};
// The hero cannot reach a switch from these.
inline constexpr HeroGroup SwitchOutOfReach{&D::m_glimoOver, &D::m_glimoBalloon, &D::m_glimoJeep, &D::m_glimoTank,
                                            &D::m_glimoSkate};

// What a change of the hero's whole state ends: every vehicle, the water, the
// bar, the jump pain and the powers.
inline constexpr HeroGroup Motion = Vehicles + InWater + Hanging + HeroGroup{&D::m_glimoJumpAie} + Powers;
// What the crusher and the balloon end besides the motion: each other, and the
// balloon also a jump in the air.
inline constexpr HeroGroup CrusherClears = Motion + HeroGroup{&D::m_glimoBalloon};
inline constexpr HeroGroup BalloonClears = Motion + HeroGroup{&D::m_glimoEcrase, &D::m_glimoAir};
// A death takes every vehicle and state; a falling hero goes on falling.
inline constexpr HeroGroup DeathClears = Motion + HeroGroup{&D::m_glimoInvert} + Reshaped;
// Drowning also ends a jump in the air, and keeps the jump pain.
inline constexpr HeroGroup DrownClears =
    Vehicles + InWater + Hanging + Powers + HeroGroup{&D::m_glimoInvert} + Reshaped + HeroGroup{&D::m_glimoAir};
// A world starts with the hero standing, in no state, engines quiet; the wind is
// the world's.
inline constexpr HeroGroup WorldStartClears = DeathClears + HeroGroup{&D::m_glimoAir, &D::m_glimoMotorHigh};
// A restart keeps the skateboard too: it belongs to the place, not the run.
inline constexpr HeroGroup RestartClears = WorldStartClears.Without(&D::m_glimoSkate);
} // namespace HeroStates

// What the hero carries and counts through one run of a world: a world start and
// a restart both begin it afresh, the last safe place being the start.
inline void ResetRunCounters(Decor& d)
{
    d.m_glimoActionOuf = 0;
    d.m_glimoTimeNoAsc = 0;
    d.m_glimoTimeMockery = 0;
    d.m_glimoValidPos = d.m_glimoStartPos;
    d.m_glimoBullet = 0;
    d.m_glimoCle = 0;
    d.m_glimoPerso = 0;
    d.m_glimoDynamite = 0;
    d.m_nbTresor = 0;
}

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
