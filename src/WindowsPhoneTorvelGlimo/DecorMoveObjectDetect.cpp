/*
 * Finds the object slot that a box around a given position meets, and keeps two bit maps of marked
 * grid cells. The slot queries share FirstMeeting, differ in the types they accept and the area
 * they give an object, and return -1 when nothing meets. In the maps, setters take a cell while
 * testers take a pixel position, and marks pile up until the matching flush clears them.
 */
#include "DecorShared.h"

#include <algorithm>
#include <iterator>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int TrajRow = 13; // ints per row of a trajectory grid, 8 cells each

// The first used slot accepted by wanted whose area (from areaOf) meets hero.
template <typename Wanted, typename AreaOf>
int FirstMeeting(const Decor::MoveObject (&objects)[Decor::MAXMOVEOBJECT], TinyRect hero, Wanted wanted, AreaOf areaOf)
{
    for (int i = 0; i < Decor::MAXMOVEOBJECT; i++) {
        const Decor::MoveObject& o = objects[i];
        if (o.type != ObjectType::None && wanted(o.type) && Geometry::Meets(areaOf(o.posCurrent), hero)) {
            return i;
        }
    }
    return -1;
}

// The cell an object's box mostly covers.
TinyPoint CellUnder(TinyPoint pos)
{
    return Grid::CellOf(Geometry::Offset(pos, kCellSize / 2, kCellSize / 2));
}

// Cell (10, 2) is bit 2 of int 2 * 13 + 10 / 8 = 27. A cell outside the grid reads as unmarked,
// and has to be turned away before the index is formed.
bool TestBit(const int (&grid)[Decor::m_balleTrajLength], TinyPoint cel)
{
    if (!Grid::Contains(cel)) {
        return false;
    }
    return (grid[cel.Y * TrajRow + cel.X / 8] & (1 << (cel.X % 8))) != 0;
}

void PutBit(int (&grid)[Decor::m_balleTrajLength], TinyPoint cel)
{
    if (Grid::Contains(cel)) {
        grid[cel.Y * TrajRow + cel.X / 8] |= 1 << (cel.X % 8);
    }
}

} // namespace

// Reports no carrier while m_glimoTimeNoAsc is not 0. The strip under the hero's box is height + 1
// pixels tall, so a height of 0 still leaves something to meet.
int Decor::MoveAscenseurDetect(TinyPoint pos, int height) const
{
    if (m_glimoTimeNoAsc != 0) {
        return -1;
    }
    const TinyRect feet(pos.X + kHeroBox.left, pos.X + kHeroBox.right, pos.Y + kHeroBox.bottom,
                        pos.Y + kHeroBox.bottom + 1 + height);
    return FirstMeeting(m_moveObject, feet, ObjectKind::IsCarrier, ObjectKind::CarrierTop);
}

int Decor::MoveChargeDetect(TinyPoint pos) const
{
    return FirstMeeting(
        m_moveObject, kHeroBodyBox.at(pos), [](int type) { return type == ObjectType::Charger; },
        [](TinyPoint p) { return TinyRect(p.X - 10, p.X + 70, p.Y + 36, p.Y + 60); });
}

int Decor::MovePersoDetect(TinyPoint pos) const
{
    return FirstMeeting(m_moveObject, kHeroBodyBox.at(pos), ObjectKind::IsDecoy,
                        [](TinyPoint p) { return TinyRect(p.X + 16, p.X + 44, p.Y + 36, p.Y + 60); });
}

bool Decor::IsBalleTraj(TinyPoint pos) const
{
    return TestBit(m_balleTraj, CellUnder(pos));
}

bool Decor::IsMoveTraj(TinyPoint pos) const
{
    return TestBit(m_moveTraj, CellUnder(pos));
}

void Decor::FlushBalleTraj()
{
    std::fill(std::begin(m_balleTraj), std::end(m_balleTraj), 0);
}

void Decor::FlushMoveTraj()
{
    std::fill(std::begin(m_moveTraj), std::end(m_moveTraj), 0);
}

void Decor::SetBalleTraj(TinyPoint cel)
{
    PutBit(m_balleTraj, cel);
}

void Decor::SetMoveTraj(TinyPoint cel)
{
    PutBit(m_moveTraj, cel);
}

} // namespace WindowsPhoneTorvelGlimo
