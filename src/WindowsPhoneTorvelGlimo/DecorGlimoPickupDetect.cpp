/*
 * Compares the hero's body box with the boxes of the moving objects, both to find what he touches
 * and to wake sleeping followers. The search changes nothing, while the wake-up changes an
 * object's type.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// Effects and debris that the hero walks through.
bool IsIntangible(int type)
{
    for (const ObjectType t : {ObjectType::PowerSparkle, ObjectType::ShieldTrail, ObjectType::TreasureSparkle,
                               ObjectType::HideGhost, ObjectType::Glue, ObjectType::Debris,
                               ObjectType::ElectrocutedEnemy}) {
        if (type == t) {
            return true;
        }
    }
    return false;
}

} // namespace

// Returns the first touched slot with bNear true. Failing that, it gives the first bomb close by
// with bNear false, or -1 when there is neither. Callers must check both values before they treat
// the result as a touch.
int Decor::MoveObjectDetect(TinyPoint pos, bool& bNear) const
{
    TinyRect hero = GlimoRect(pos);
    hero.Left = pos.X + kHeroBodyBox.left;
    hero.Right = pos.X + kHeroBodyBox.right;
    const TinyRect zone(hero.Left - 20, hero.Right + 20, hero.Top - 40, hero.Bottom + 30);
    const bool pushing = m_glimoAction == Def::ACTION_PUSH || m_glimoAction == Def::ACTION_POP;

    int nearBomb = -1;
    for (int i = 0; i < MAXMOVEOBJECT; i++) {
        const MoveObject& o = m_moveObject[i];
        const int type = o.type;
        // A box being pushed or pulled is always in contact, so it is skipped to let other objects
        // be found.
        if (type == 0 || IsIntangible(type) || (type == ObjectType::Box && pushing)) {
            continue;
        }
        const int x = o.posCurrent.X;
        const int y = o.posCurrent.Y;
        // By default only the lower part of an object counts: at Y 100 the area runs from 136 to
        // 160.
        TinyRect area(x + 16, x + 44, y + 36, y + 60);
        if (type == ObjectType::HangingCreature) {
            if (m_glimoAction == Def::ACTION_DOWN) {
                continue; // a ducking hero passes under it
            }
            area = TinyRect(x + 16, x + 44, y, y + 24);
        } else if (type == ObjectType::Box) {
            // Only the side of the box the hero faces can be walked into.
            area = TinyRect(m_glimoDir == Def::DIR_LEFT ? x + 4 : x - 16, m_glimoDir == Def::DIR_RIGHT ? x + 60 : x + 80,
                            y, y + 64);
        } else if (type == ObjectType::Fish || type == ObjectType::Bird || type == ObjectType::Wasp ||
                   type == ObjectType::Catcher) {
            area = TinyRect(x + 16, x + 44, y + 16, y + 44);
        } else if (type == ObjectType::GlueBullet) {
            area = TinyRect(x + 24, x + 40, y + 10, y + 28);
        }
        if (Geometry::Meets(area, hero)) {
            bNear = true;
            return i;
        }
        // The search goes on after this, since a later slot may hold something he really touches.
        if (type == ObjectType::Creature && nearBomb == -1 && Geometry::Meets(area, zone)) {
            nearBomb = i;
        }
    }
    // A bomb that is only near never hides an object the hero touches.
    bNear = false;
    return nearBomb;
}

// Wakes followers within 100 pixels of the hero's body, measured from the object's 60-pixel box. A
// hidden hero wakes none.
void Decor::MoveObjectFollow(TinyPoint pos)
{
    if (m_glimoHide) {
        return;
    }
    TinyRect hero = GlimoRect(pos);
    hero.Left = pos.X + kHeroBodyBox.left;
    hero.Right = pos.X + kHeroBodyBox.right;
    for (MoveObject& o : m_moveObject) {
        if (o.type != ObjectType::SleepingFollower) {
            continue;
        }
        const TinyPoint p = o.posCurrent;
        if (Geometry::Meets(TinyRect(p.X - 100, p.X + 160, p.Y - 100, p.Y + 160), hero)) {
            o.type = ToInt(ObjectType::ChasingFollower);
            PlaySound(SoundId::FollowerWakes, p);
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
