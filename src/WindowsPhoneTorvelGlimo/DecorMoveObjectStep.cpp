/*
 * Advances the used object slots by one frame and works out how a carrier moves the hero. For each
 * slot the line step comes first, then the icon step, then the collisions of enemy vehicles with
 * decoys and with the hero's electric effect. The line step runs a four-state cycle between
 * posStart and posEnd, and leaves the carried hero's displacement in m_glimoVector and the
 * carrier's slot in m_glimoTransport. Objects may vanish or change slots on the way, so types are
 * read again between steps.
 */
#include "DecorShared.h"

#include <cstdint>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The point reached after t of steps frames on the way from a to b. The product
// is taken in 64 bits: a record with a negative step count never arrives and its
// time keeps growing.
TinyPoint Along(TinyPoint a, TinyPoint b, int t, int steps)
{
    // From 100 to 40 in 30 steps, t = 10 gives 100 + (-60 * 10 / 30) = 80. At t == steps the
    // result is exactly the end point, which the equality tests in StepLineState rely on to notice
    // arrival.
    const auto axis = [t, steps](int from, int to) {
        return from + static_cast<int>(static_cast<std::int64_t>(to - from) * t / steps);
    };
    return {axis(a.X, b.X), axis(a.Y, b.Y)};
}

// Wait at the start, travel, wait at the end, travel back.
void StepLineState(Decor::MoveObject& o)
{
    int& t = o.time;
    switch (o.step) {
    case 1:
        // With a timeStopStart of 2, two frames raise t to 1 and 2, and the third starts the trip.
        if (t < o.timeStopStart) {
            t = Decor::NextCount(t);
        } else {
            o.step = 2;
            t = 0;
        }
        break;
    case 2:
        // Arrival is tested before moving, so an object spends one frame at its end point before
        // it changes state or vanishes.
        if (o.posCurrent == o.posEnd) {
            if (o.type == ObjectType::AirBubble || o.type == ObjectType::GlueBullet) {
                o.type = ToInt(ObjectType::None);
                break;
            }
            if (o.type == ObjectType::Glue) {
                // Glue stays where it landed.
                o.posStart = o.posCurrent;
                // With both ends equal, MoveObjectStepLine no longer calls StepLineState, and the
                // glue rests in step 3.
                o.posEnd = o.posCurrent;
            }
            o.step = 3;
            t = 0;
        } else {
            t = Decor::NextCount(t);
            // A step count of 0 would divide by zero; the object then stays put while its time
            // runs on.
            if (o.stepAdvance != 0) {
                o.posCurrent = Along(o.posStart, o.posEnd, t, o.stepAdvance);
            }
        }
        break;
    case 3:
        if (t < o.timeStopEnd) {
            t = Decor::NextCount(t);
        } else {
            o.step = 4;
            t = 0;
        }
        break;
    case 4:
        if (o.posCurrent != o.posStart) {
            t = Decor::NextCount(t);
            if (o.stepRecede != 0) {
                o.posCurrent = Along(o.posEnd, o.posStart, t, o.stepRecede);
            }
        } else {
            o.step = 1;
            t = 0;
        }
        break;
    default:
        break;
    }
}

} // namespace

void Decor::MoveObjectStep()
{
    // Both are rebuilt every frame by the carriers under the hero. Without the reset he would go
    // on being carried after stepping off.
    m_glimoVector = TinyPoint(0, 0);
    m_glimoTransport = -1;

    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        if (m_moveObject[i].type == ObjectType::None) {
            continue;
        }
        MoveObjectStepLine(i);
        if (m_moveObject[i].type == ObjectType::None) {
            continue;
        }
        MoveObjectStepIcon(i);

        // Read only after the icon step, because a shot fired there may put a bullet in slot i.
        const int type = m_moveObject[i].type;
        if (!ObjectKind::IsEnemyVehicle(type)) {
            continue;
        }
        const TinyPoint p = m_moveObject[i].posCurrent;
        const int d = MovePersoDetect(p);
        if (d != -1) {
            // Position and type are copied first, since starting the explosion may reorder the
            // slots and make d name another object.
            const TinyPoint decoyPos = m_moveObject[d].posCurrent;
            const int decoyType = m_moveObject[d].type;
            ObjectStart(TinyPoint(p.X - 34, p.Y - 34), ObjectType::Explosion1, 0);
            PlaySound(SoundId::Explosion, p);
            StartShake(ScreenShake::Blast);
            ObjectDelete(p, type);
            ObjectStart(TinyPoint(p.X + 2, p.Y + 6), ObjectType::Debris, 0);
            ObjectDelete(decoyPos, decoyType);
        }
        // The blast above may have removed the vehicle, so the slot is checked again.
        if (m_moveObject[i].type == type && GlimoElectro(p)) {
            const TinyPoint fall(p.X + 2, p.Y + 6);
            ObjectDelete(p, type);
            ObjectStart(fall, ObjectType::ElectrocutedEnemy, 55);
            PlaySound(SoundId::Electrocute, fall);
        }
    }
}

// Moves one pixel per axis toward the hero: from (100, 50) with the hero at (103, 50) it tries
// (101, 50). If the path is blocked, the follower is replaced by an explosion and false tells the
// caller to leave the slot alone.
bool Decor::MoveObjectChase(int i)
{
    MoveObject& o = m_moveObject[i];
    const auto toward = [](int from, int to) { return from < to ? from + 1 : from > to ? from - 1 : from; };
    TinyPoint n(toward(o.posCurrent.X, m_glimoPos.X), toward(o.posCurrent.Y, m_glimoPos.Y));
    const TinyPoint wanted = n;
    if (TestPath(TinyRect(n.X + 10, n.X + 50, n.Y + 10, n.Y + 50), o.posCurrent, n)) {
        o.posCurrent = n;
        o.posStart = n;
        // Keeping both ends on the current point stops the line state from moving the follower as
        // well.
        o.posEnd = n;
        return true;
    }
    const TinyPoint blast(wanted.X - 34, wanted.Y - 34);
    ObjectDelete(o.posCurrent, ObjectType::ChasingFollower);
    ObjectStart(blast, ObjectType::Explosion2, 0);
    PlaySound(SoundId::Explosion, blast);
    StartShake(ScreenShake::Blast);
    return false;
}

void Decor::MoveObjectStepLine(int i)
{
    MoveObject& o = m_moveObject[i];
    const int type = o.type;

    bool riding = false;
    TinyPoint old;
    if (ObjectKind::IsCarrier(type) && !m_glimoSuspend) {
        const TinyRect feet(m_glimoPos.X + 20, m_glimoPos.X + 40, m_glimoPos.Y + kHeroBox.bottom,
                            m_glimoPos.Y + kHeroBox.bottom + 1);
        // Riding is decided before the carrier moves; afterwards a descending platform would
        // already have left the hero's feet.
        riding = Geometry::Meets(feet, ObjectKind::CarrierTop(o.posCurrent));
        old = o.posCurrent;
    }

    if (o.type == ObjectType::ChasingFollower && m_glimoFocus && !m_glimoHide && !MoveObjectChase(i)) {
        return;
    }

    if (o.posStart != o.posEnd) {
        StepLineState(o);
    }
    // Step 3 means the end was reached, so this type disappears instead of waiting and returning.
    if (o.type == ObjectType::OneWayMover && o.step == 3) {
        o.type = ToInt(ObjectType::None);
    }

    TinyPoint q = o.posCurrent;
    if (ObjectKind::IsCarrier(type)) {
        q.Y -= kCellSize; // the cell above the platform, where the hero stands
    }
    SetMoveTraj(Grid::CellOf(Geometry::Offset(q, kCellSize / 2, kCellSize / 2)));

    if (riding) {
        const int dx = o.posCurrent.X - old.X + ObjectKind::BeltDrag(type);
        // X is the carrier's own movement plus the belt's drag. Y is instead the correction that
        // brings the bottom of the hero's box level with the carrier's position, so small gaps do
        // not build up.
        m_glimoVector = TinyPoint(dx, o.posCurrent.Y - m_glimoPos.Y - kHeroBox.bottom);
        if (m_glimoTimeNoAsc == 0) {
            m_glimoTransport = i;
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
