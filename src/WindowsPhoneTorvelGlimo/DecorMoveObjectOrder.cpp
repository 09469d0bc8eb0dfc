/*
 * Looks objects up by position and keeps the slot array in order. A search returns the lowest
 * matching slot, so slot order decides between objects at the same place. Sorting packs the used
 * slots to the front and ranks them by type, while MoveObjectPriority brings a single bullet
 * forward. Both move objects between slots, so the box lists, which hold slot numbers, must be
 * refreshed afterwards.
 */
#include "DecorShared.h"

#include <cstdlib>
#include <utility>

namespace WindowsPhoneTorvelGlimo {

namespace {

// How far along its row or column a flying bullet still counts as "at" a point.
constexpr int BulletReach = 100;

// A bullet travelling along a row must share pos.Y exactly but may be up to 100 pixels away in X:
// one at X 250 matches a search at 340, not one at 351. Other objects must be exactly at pos.
bool Matches(const Decor::MoveObject& o, TinyPoint pos)
{
    if (o.type == ObjectType::GlueBullet && o.posStart.X != o.posEnd.X) {
        return o.posCurrent.Y == pos.Y && std::abs(o.posCurrent.X - pos.X) <= BulletReach;
    }
    if (o.type == ObjectType::GlueBullet && o.posStart.Y != o.posEnd.Y) {
        return o.posCurrent.X == pos.X && std::abs(o.posCurrent.Y - pos.Y) <= BulletReach;
    }
    return o.posCurrent == pos;
}

} // namespace

// A type of -1 accepts any used slot; empty slots never match.
int Decor::MoveObjectSearch(TinyPoint pos, int type) const
{
    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        const MoveObject& o = m_moveObject[i];
        if (o.type == ObjectType::None || (type != -1 && o.type != type)) {
            continue;
        }
        if (Matches(o, pos)) {
            return i;
        }
    }
    return -1;
}

int Decor::MoveObjectSearch(TinyPoint pos) const
{
    return MoveObjectSearch(pos, -1);
}

int Decor::SortGetType(int type)
{
    using T = ObjectType;
    if (type == T::Creature || type == T::HangingCreature || type == T::SleepingFollower ||
        type == T::ChasingFollower) {
        return 1;
    }
    if (type == T::Box) {
        return 2;
    }
    return 3;
}

void Decor::MoveObjectSort()
{
    int used = 0;
    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        if (m_moveObject[i].type != ObjectType::None) {
            if (i != used) {
                // Since used never passes i, the copy overwrites only a slot already dealt with.
                // The leftovers behind the packed part are emptied by the next loop.
                MoveObjectCopy(m_moveObject[used], m_moveObject[i]);
            }
            used++;
        }
    }
    for (int i = used; i < MAXMOVEOBJECT; i++) {
        m_moveObject[i].type = ToInt(ObjectType::None);
    }

    // Neighbour swaps only on a strictly lower rank keep like objects in order.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < used; i++) {
            if (SortGetType(m_moveObject[i + 1].type) < SortGetType(m_moveObject[i].type)) {
                std::swap(m_moveObject[i], m_moveObject[i + 1]);
                swapped = true;
            }
        }
    }
    UpdateCaisse();
    // The linked boxes are recorded by slot, and those slots may now hold other objects.
    m_nbLinkCaisse = 0;
}

void Decor::MoveObjectPriority(int i)
{
    if (i == 0 || m_moveObject[i].type != ObjectType::GlueBullet) {
        return;
    }
    int j = 0;
    while (j < MAXMOVEOBJECT && m_moveObject[j].type == ObjectType::GlueBullet) {
        j++;
    }
    // Here j is the first slot not holding a bullet. With bullets in 0 and 1 and i = 5, slots 2
    // and 5 are swapped. If i already lies in the leading run, j is beyond it and nothing moves;
    // this also covers j == MAXMOVEOBJECT.
    if (j <= i) {
        std::swap(m_moveObject[i], m_moveObject[j]);
        if (m_moveObject[i].type == ObjectType::Box || m_moveObject[j].type == ObjectType::Box) {
            UpdateCaisse();
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
