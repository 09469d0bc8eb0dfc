/*
 * Spawns vehicle smoke, splashes and air bubbles as moving objects. Smoke and splashes work out a
 * start pixel and let ObjectStart pick the slot and the path; the bubble fills its slot itself,
 * because its path ends where the water does. They share the table m_moveObject, and an effect
 * that finds no free slot is dropped.
 */
#include "DecorShared.h"

#include <initializer_list>

namespace WindowsPhoneTorvelGlimo {

namespace {

// True when the counter, taken modulo period, hits one of the beats.
bool OnBeat(int counter, int period, std::initializer_list<int> beats)
{
    int k = counter % period;
    // The remainder of a negative counter is negative: -3 with period 20 gives -3, which is lifted
    // to 17.
    if (k < 0) {
        k += period;
    }
    for (int beat : beats) {
        if (beat == k) {
            return true;
        }
    }
    return false;
}

bool IsWater(const Decor& decor, TinyPoint p)
{
    return CellIcon::Water.contains(Grid::IconAtPixel(decor.m_decor, Geometry::Offset(p, kQuarterSize, 0)));
}

bool Exists(const Decor& decor, ObjectType type)
{
    for (const Decor::MoveObject& o : decor.m_moveObject) {
        if (o.type == type) {
            return true;
        }
    }
    return false;
}

} // namespace

void Decor::MoveObjectPollution()
{
    if (m_glimoAction == Def::ACTION_TURN) {
        return;
    }
    const int t = m_time;
    const int g = m_glimoPhase;
    bool emit = false;
    TinyPoint offset;
    int speed = 20;
    if (m_glimoHelico) {
        // The smoke thickens with the effort: 8 puffs in 20 ticks when climbing, 5 in 20 when
        // moving sideways, otherwise 3 in 50.
        if (m_glimoVitesseY < -5) {
            emit = OnBeat(t, 20, {0, 2, 5, 8, 10, 11, 16, 18});
        } else if (m_glimoVitesseX != 0) {
            emit = OnBeat(t, 20, {0, 3, 5, 11, 15});
        } else {
            emit = OnBeat(t, 50, {0, 12, 30});
        }
        offset = TinyPoint(22, 0);
    } else if (m_glimoOver) {
        if (m_glimoSpeedY < 0 || (m_keyPress & Def::KEY_JUMP) != 0) {
            emit = OnBeat(t, 20, {0, 2, 5, 8, 11, 13, 14, 18});
            // Blown down under the skirt, with some scatter.
            offset = TinyPoint(emit ? m_random->Next(-10, 10) : 0, 22);
            // DecodeSpeed reads 58 as straight down at 8. As it differs from 20, the turn for
            // facing right below leaves it alone.
            speed = 58;
        } else {
            emit = OnBeat(t, 50, {0, 12, 30});
            offset = TinyPoint(30, 0);
        }
    } else if (m_glimoJeep) {
        emit = m_glimoVitesseX != 0 ? OnBeat(g, 20, {0, 3, 5, 11, 15}) : OnBeat(g, 50, {0, 12, 20, 35});
        offset = TinyPoint(32, 0);
    } else if (m_glimoTank) {
        emit = m_glimoVitesseX != 0 ? OnBeat(g, 20, {0, 4, 12}) : OnBeat(g, 50, {0, 15, 28});
        offset = TinyPoint(35, 0);
    }
    if (!emit) {
        return;
    }
    TinyPoint start;
    if (m_glimoDir == Def::DIR_RIGHT) {
        start = TinyPoint(m_glimoPos.X - offset.X + 5, m_glimoPos.Y + offset.Y);
        if (speed == 20) {
            speed = -20; // the smoke drifts away behind the vehicle
        }
    } else {
        start = TinyPoint(m_glimoPos.X + offset.X, m_glimoPos.Y + offset.Y);
    }
    ObjectStart(start, ObjectType::ExhaustSmoke, speed);
}

void Decor::MoveObjectPlouf(TinyPoint pos)
{
    // One splash at a time: while one is in the table, a further call adds neither object nor
    // sound.
    if (Exists(*this, ObjectType::Splash)) {
        return;
    }
    const TinyPoint start(pos.X, pos.Y - 45);
    PlaySound(SoundId::Splash, start);
    ObjectStart(start, ObjectType::Splash, 0);
}

void Decor::MoveObjectTiplouf(TinyPoint pos)
{
    if (Exists(*this, ObjectType::SmallSplash)) {
        return;
    }
    // Shifts the splash 5 pixels towards the side the hero faces: -5 + 10 to the right, -5
    // otherwise.
    const TinyPoint start(pos.X - 5 + (m_glimoDir == Def::DIR_RIGHT ? 10 : 0), pos.Y - 45);
    PlaySound(SoundId::SmallSplash, start);
    ObjectStart(start, ObjectType::SmallSplash, 0);
}

void Decor::MoveObjectBlup(TinyPoint pos)
{
    PlaySound(SoundId::Bubble, pos);
    const TinyPoint p(pos.X, pos.Y - 20);
    int count = 0;
    for (TinyPoint q = p; q.Y > 0 && IsWater(*this, q); q.Y -= kCellSize) {
        count++;
    }
    // The bubble starts in the lowest counted cell, so 4 water cells leave 3 to climb and
    // stepAdvance becomes 30. With one water cell or none there is no bubble, though the sound has
    // already played.
    const int k = count - 1;
    if (k < 1) {
        return;
    }
    const int s = MoveObjectFree();
    if (s == -1) {
        return;
    }
    // The bubble rises to the last water cell and vanishes there.
    MoveObject& o = m_moveObject[s];
    o.type = ToInt(ObjectType::AirBubble);
    o.phase = 0;
    o.posCurrent = p;
    o.posStart = p;
    o.posEnd = TinyPoint(p.X, p.Y - kCellSize * k);
    o.timeStopStart = 0;
    o.stepAdvance = 10 * k;
    o.step = 2;
    o.time = 0;
    MoveObjectStepIcon(s);
}

} // namespace WindowsPhoneTorvelGlimo
