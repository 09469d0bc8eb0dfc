#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <cstdint>

namespace WindowsPhoneTorvelGlimo {

namespace {

bool IsCarrier(int type)
{
    return type == 1 || type == 47 || type == 48;
}

bool IsEnemyVehicle(int type)
{
    return type == 4 || type == 32 || type == 33;
}

// The point reached after t of steps frames on the way from a to b. The product
// is taken in 64 bits: a record with a negative step count never arrives and its
// time keeps growing.
TinyPoint Along(TinyPoint a, TinyPoint b, int t, int steps)
{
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
        if (t < o.timeStopStart) {
            t += 1;
        } else {
            o.step = 2;
            t = 0;
        }
        break;
    case 2:
        if (o.posCurrent == o.posEnd) {
            if (o.type == 15 || o.type == 23) {
                o.type = 0;
                break;
            }
            if (o.type == 34) {
                // Glue stays where it landed.
                o.posStart = o.posCurrent;
                o.posEnd = o.posCurrent;
            }
            o.step = 3;
            t = 0;
        } else {
            t += 1;
            if (o.stepAdvance != 0) {
                o.posCurrent = Along(o.posStart, o.posEnd, t, o.stepAdvance);
            }
        }
        break;
    case 3:
        if (t < o.timeStopEnd) {
            t += 1;
        } else {
            o.step = 4;
            t = 0;
        }
        break;
    case 4:
        if (o.posCurrent != o.posStart) {
            t += 1;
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
    m_glimoVector = TinyPoint(0, 0);
    m_glimoTransport = -1;

    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        if (m_moveObject[i].type == 0) {
            continue;
        }
        MoveObjectStepLine(i);
        if (m_moveObject[i].type == 0) {
            continue;
        }
        MoveObjectStepIcon(i);

        const int type = m_moveObject[i].type;
        if (!IsEnemyVehicle(type)) {
            continue;
        }
        const TinyPoint p = m_moveObject[i].posCurrent;
        const int d = MovePersoDetect(p);
        if (d != -1) {
            const TinyPoint decoyPos = m_moveObject[d].posCurrent;
            const int decoyType = m_moveObject[d].type;
            ObjectStart(TinyPoint(p.X - 34, p.Y - 34), 8, 0);
            PlaySound(10, p);
            m_decorAction = 1;
            m_decorPhase = 0;
            ObjectDelete(p, type);
            ObjectStart(TinyPoint(p.X + 2, p.Y + 6), 37, 0);
            ObjectDelete(decoyPos, decoyType);
        }
        if (m_moveObject[i].type == type && GlimoElectro(p)) {
            const TinyPoint fall(p.X + 2, p.Y + 6);
            ObjectDelete(p, type);
            ObjectStart(fall, ObjectType::ElectrocutedEnemy, 55);
            PlaySound(SoundId::Electrocute, fall);
        }
    }
}

bool Decor::MoveObjectChase(int i)
{
    MoveObject& o = m_moveObject[i];
    const auto toward = [](int from, int to) { return from < to ? from + 1 : from > to ? from - 1 : from; };
    TinyPoint n(toward(o.posCurrent.X, m_glimoPos.X), toward(o.posCurrent.Y, m_glimoPos.Y));
    const TinyPoint wanted = n;
    if (TestPath(TinyRect(n.X + 10, n.X + 50, n.Y + 10, n.Y + 50), o.posCurrent, n)) {
        o.posCurrent = n;
        o.posStart = n;
        o.posEnd = n;
        return true;
    }
    const TinyPoint blast(wanted.X - 34, wanted.Y - 34);
    ObjectDelete(o.posCurrent, 97);
    ObjectStart(blast, 9, 0);
    PlaySound(10, blast);
    m_decorAction = 1;
    m_decorPhase = 0;
    return false;
}

void Decor::MoveObjectStepLine(int i)
{
    MoveObject& o = m_moveObject[i];
    const int type = o.type;

    bool riding = false;
    TinyPoint old;
    if (IsCarrier(type) && !m_glimoSuspend) {
        const TinyRect feet(m_glimoPos.X + 20, m_glimoPos.X + 40, m_glimoPos.Y + 58, m_glimoPos.Y + 59);
        const TinyRect top(o.posCurrent.X, o.posCurrent.X + 64, o.posCurrent.Y, o.posCurrent.Y + 16);
        TinyRect meet;
        riding = Misc::IntersectRect(meet, feet, top);
        old = o.posCurrent;
    }

    if (o.type == 97 && m_glimoFocus && !m_glimoHide && !MoveObjectChase(i)) {
        return;
    }

    if (o.posStart != o.posEnd) {
        StepLineState(o);
    }
    if (o.type == 22 && o.step == 3) {
        o.type = 0;
    }

    TinyPoint q = o.posCurrent;
    if (IsCarrier(type)) {
        q.Y -= Def::DIMOBJY; // the cell above the platform, where the hero stands
    }
    SetMoveTraj(TinyPoint((q.X + 32) / 64, (q.Y + 32) / 64));

    if (riding) {
        int dx = o.posCurrent.X - old.X;
        if (type == 47) {
            dx += 2;
        } else if (type == 48) {
            dx -= 2;
        }
        m_glimoVector = TinyPoint(dx, o.posCurrent.Y - m_glimoPos.Y - 58);
        if (m_glimoTimeNoAsc == 0) {
            m_glimoTransport = i;
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
