/*
 * Puts moving objects into the fixed table m_moveObject, takes them out again and changes single
 * cells of the grid. A slot is free when its type is None, so deleting only resets the type.
 * ObjectStart first places the object standing still; for a speed other than zero it then decodes
 * the direction and lets SearchDistRight measure the way, which becomes the end of its line.
 */
#include "DecorShared.h"

#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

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
    // Upwards the speed stays negative: -58 gives -8. ObjectStart takes the absolute value when it
    // uses it.
    if (speed < -50) {
        return {TinyPoint(0, -1), speed + 50};
    }
    if (speed < 0) {
        return {TinyPoint(-1, 0), -speed};
    }
    return {TinyPoint(1, 0), speed};
}

} // namespace

// Returns the lowest free slot, or -1 when the table is full. The slot is not reserved until the
// caller writes a type into it.
int Decor::MoveObjectFree() const
{
    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        if (m_moveObject[i].type == ObjectType::None) {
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
            // Two cells at speed -8 give -16, hence the absolute value. Multiplying before
            // dividing keeps the part of a distance that is not a whole cell.
            o.stepAdvance = std::abs(distance * launch.speed / kCellSize);
            o.step = 2;
            o.time = 0;
        } else if (type == ObjectType::GlueBullet) {
            o.type = ToInt(ObjectType::None); // a bullet with no room to fly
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
    using T = ObjectType;
    MoveObject& o = m_moveObject[i];
    switch (static_cast<T>(o.type)) {
    case T::Bulldozer:
    case T::Box:
    case T::SpinningCreature:
    case T::Fish:
    case T::Bird:
    case T::InvertPotion:
    case T::SleepingFollower:
    case T::ChasingFollower: {
        const double rotation = (o.type == T::Fish || o.type == T::Bird) ? 33.0 : o.type == T::Bulldozer ? 7.0 : 17.0;
        ByeByeAdd(o.channel, o.icon, o.posCurrent, rotation, o.type == T::InvertPotion ? 0.5 : 1.0);
        break;
    }
    default:
        break;
    }
    // Cleared last, since the code above still tests the type.
    o.type = ToInt(T::None);
    return true;
}

void Decor::ModifDecor(TinyPoint pos, int icon)
{
    if (!Grid::ContainsPixel(pos)) {
        return;
    }
    const TinyPoint cel = Grid::CellOf(pos);
    Cellule& cell = m_decor[cel.X][cel.Y];
    if (icon == CellIcon::Empty && CellIcon::Fans.contains(cell.icon)) {
        ByeByeAdd(Def::CHOBJECT, cell.icon, pos, 17.0, 1.0);
    }
    cell.icon = icon;
}

int Decor::MoveObjectDelete(TinyPoint cel)
{
    int last = -1;
    for (MoveObject& o : m_moveObject) {
        if (o.type == ObjectType::None) {
            continue;
        }
        // Only the two ends of the line count, so an object merely passing through the cell stays.
        // Several may match; the type of the last one is returned, -1 for none.
        if (Grid::CellOf(o.posStart) == cel || Grid::CellOf(o.posEnd) == cel) {
            last = o.type;
            o.type = ToInt(ObjectType::None);
        }
    }
    return last;
}

int Decor::SearchDistRight(TinyPoint pos, TinyPoint dir, int type)
{
    using T = ObjectType;
    // Smoke and sparkles drift a fixed way, whatever the decor.
    if (type == T::ExhaustSmoke || type == T::TreasureSparkle || type == T::SmallSparkle || type == T::InvertSparkle ||
        type == T::Explosion8) {
        return 500;
    }
    // Without this the loop below would stay on the same free cell for ever.
    if (dir == TinyPoint(0, 0)) {
        return 0; // no direction, no way to go
    }
    int distance = 0;
    TinyPoint c = Grid::CellOf(Geometry::Offset(pos, kCellSize / 2, kCellSize / 2));
    while (Grid::Contains(c) && !IsBlocIcon(m_decor[c.X][c.Y].icon)) {
        distance += kCellSize;
        if (type == T::GlueBullet) {
            SetBalleTraj(c);
        }
        c = TinyPoint(c.X + dir.X, c.Y + dir.Y);
    }
    // The measured way includes the starting cell, so three free cells would put the end in the
    // blocked fourth; taking one off stops the object in the third.
    if ((type == T::Glue || type == T::ElectrocutedEnemy) && distance >= kCellSize) {
        distance -= kCellSize;
    }
    // A distance of 0 must stay 0, because ObjectStart drops the bullet on it.
    if (type == T::GlueBullet && distance > 9) {
        distance -= 10;
    }
    return distance;
}

} // namespace WindowsPhoneTorvelGlimo
