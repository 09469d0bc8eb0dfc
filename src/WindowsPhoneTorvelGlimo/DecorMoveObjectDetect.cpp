#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <algorithm>
#include <iterator>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int TRAJ_ROW = 13; // ints per row of a trajectory grid, 8 cells each

bool Meets(TinyRect a, TinyRect b)
{
    TinyRect meet;
    return Misc::IntersectRect(meet, a, b);
}

// The hero's body as the pickups and decoys see it.
TinyRect BodyAt(TinyPoint pos)
{
    return {pos.X + 16, pos.X + 44, pos.Y + 11, pos.Y + 58};
}

// The first used slot accepted by wanted whose area (from areaOf) meets hero.
template <typename Wanted, typename AreaOf>
int FirstMeeting(const Decor::MoveObject (&objects)[Decor::MAXMOVEOBJECT], TinyRect hero, Wanted wanted, AreaOf areaOf)
{
    for (int i = 0; i < Decor::MAXMOVEOBJECT; i++) {
        const Decor::MoveObject& o = objects[i];
        if (o.type != 0 && wanted(o.type) && Meets(areaOf(o.posCurrent), hero)) {
            return i;
        }
    }
    return -1;
}

bool InsideGrid(TinyPoint cel)
{
    return cel.X >= 0 && cel.X < Def::MAXCELX && cel.Y >= 0 && cel.Y < Def::MAXCELY;
}

TinyPoint CellUnder(TinyPoint pos)
{
    return {(pos.X + 32) / 64, (pos.Y + 32) / 64};
}

bool TestBit(const int (&grid)[Decor::m_balleTrajLength], TinyPoint cel)
{
    if (!InsideGrid(cel)) {
        return false;
    }
    return (grid[cel.Y * TRAJ_ROW + cel.X / 8] & (1 << (cel.X % 8))) != 0;
}

void PutBit(int (&grid)[Decor::m_balleTrajLength], TinyPoint cel)
{
    if (InsideGrid(cel)) {
        grid[cel.Y * TRAJ_ROW + cel.X / 8] |= 1 << (cel.X % 8);
    }
}

} // namespace

int Decor::MoveAscenseurDetect(TinyPoint pos, int height) const
{
    if (m_glimoTimeNoAsc != 0) {
        return -1;
    }
    const TinyRect feet(pos.X + 12, pos.X + 48, pos.Y + 58, pos.Y + 59 + height);
    return FirstMeeting(
        m_moveObject, feet, [](int type) { return type == 1 || type == 47 || type == 48; },
        [](TinyPoint p) { return TinyRect(p.X, p.X + 64, p.Y, p.Y + 16); });
}

int Decor::MoveChargeDetect(TinyPoint pos) const
{
    return FirstMeeting(
        m_moveObject, BodyAt(pos), [](int type) { return type == 31; },
        [](TinyPoint p) { return TinyRect(p.X - 10, p.X + 70, p.Y + 36, p.Y + 60); });
}

int Decor::MovePersoDetect(TinyPoint pos) const
{
    return FirstMeeting(
        m_moveObject, BodyAt(pos), [](int type) { return type >= 200 && type <= 203; },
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
