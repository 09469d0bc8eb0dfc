#include "WindowsPhoneTorvelGlimo/Decor.h"

#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

bool InsideGrid(TinyPoint cel)
{
    return cel.X >= 0 && cel.X < Def::MAXCELX && cel.Y >= 0 && cel.Y < Def::MAXCELY;
}

TinyPoint CellOf(TinyPoint pos)
{
    return {pos.X / Def::DIMOBJX, pos.Y / Def::DIMOBJY};
}

bool IsFan(int icon)
{
    return icon >= 126 && icon <= 137;
}

// A launch speed packs the direction with the speed: beyond +-50 it is vertical.
struct Launch {
    TinyPoint dir;
    int speed = 0;
};

Launch DecodeSpeed(int speed)
{
    if (speed > 50) {
        return {TinyPoint(0, 1), speed - 50};
    }
    if (speed < -50) {
        return {TinyPoint(0, -1), speed + 50};
    }
    if (speed < 0) {
        return {TinyPoint(-1, 0), -speed};
    }
    return {TinyPoint(1, 0), speed};
}

} // namespace

int Decor::MoveObjectFree() const
{
    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        if (m_moveObject[i].type == 0) {
            return i;
        }
    }
    return -1;
}

int Decor::ObjectStart(TinyPoint pos, int type, int speed)
{
    const int s = MoveObjectFree();
    if (s == -1) {
        return -1;
    }
    {
        // The line state of the slot's previous occupant is kept on purpose: a
        // still object ignores it and a launched one overwrites what it needs.
        MoveObject& o = m_moveObject[s];
        o.type = type;
        o.phase = 0;
        o.posCurrent = pos;
        o.posStart = pos;
        o.posEnd = pos;
    }
    MoveObjectStepIcon(s);

    if (speed != 0) {
        const Launch launch = DecodeSpeed(speed);
        const int distance = SearchDistRight(pos, launch.dir, type);
        MoveObject& o = m_moveObject[s];
        if (distance != 0) {
            o.posEnd = TinyPoint(pos.X + launch.dir.X * distance, pos.Y + launch.dir.Y * distance);
            o.timeStopStart = 0;
            o.stepAdvance = std::abs(distance * launch.speed / 64);
            o.step = 2;
            o.time = 0;
        } else if (type == 23) {
            o.type = 0; // a bullet with no room to fly
        }
    }

    MoveObjectPriority(s);
    return s;
}

bool Decor::ObjectDelete(TinyPoint pos, int type)
{
    const int i = MoveObjectSearch(pos, type);
    if (i == -1) {
        return false;
    }
    // Creatures, boxes, potions and followers fly off the screen instead of vanishing.
    MoveObject& o = m_moveObject[i];
    switch (o.type) {
    case 4:
    case 12:
    case 16:
    case 17:
    case 20:
    case 40:
    case 96:
    case 97: {
        const double rotation = (o.type == 17 || o.type == 20) ? 33.0 : o.type == 4 ? 7.0 : 17.0;
        ByeByeAdd(o.channel, o.icon, o.posCurrent, rotation, o.type == 40 ? 0.5 : 1.0);
        break;
    }
    default:
        break;
    }
    o.type = 0;
    return true;
}

void Decor::ModifDecor(TinyPoint pos, int icon)
{
    const TinyPoint cel = CellOf(pos);
    if (pos.X < 0 || pos.Y < 0 || !InsideGrid(cel)) {
        return;
    }
    Cellule& cell = m_decor[cel.X][cel.Y];
    if (icon == -1 && IsFan(cell.icon)) {
        ByeByeAdd(Def::CHOBJECT, cell.icon, pos, 17.0, 1.0);
    }
    cell.icon = icon;
}

int Decor::MoveObjectDelete(TinyPoint cel)
{
    int last = -1;
    for (MoveObject& o : m_moveObject) {
        if (o.type == 0) {
            continue;
        }
        if (CellOf(o.posStart) == cel || CellOf(o.posEnd) == cel) {
            last = o.type;
            o.type = 0;
        }
    }
    return last;
}

int Decor::SearchDistRight(TinyPoint pos, TinyPoint dir, int type)
{
    if (type == 36 || type == 39 || type == 41 || type == 42 || type == 93) {
        return 500;
    }
    if (dir == TinyPoint(0, 0)) {
        return 0; // no direction, no way to go
    }
    int distance = 0;
    TinyPoint c((pos.X + 32) / 64, (pos.Y + 32) / 64);
    while (InsideGrid(c) && !IsBlocIcon(m_decor[c.X][c.Y].icon)) {
        distance += 64;
        if (type == 23) {
            SetBalleTraj(c);
        }
        c = TinyPoint(c.X + dir.X, c.Y + dir.Y);
    }
    if ((type == 34 || type == 38) && distance >= 64) {
        distance -= 64;
    }
    if (type == 23 && distance > 9) {
        distance -= 10;
    }
    return distance;
}

} // namespace WindowsPhoneTorvelGlimo
