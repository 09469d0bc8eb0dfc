/*
 * Settles what happens when a harmful moving object has reached the hero, and lets him step back
 * after a fright. The two contact methods take a slot of m_moveObject and do not compare
 * positions, so the caller must already have found the touch. They check the object's type and the
 * hero's protection, then either kill him through GlimoDead or stick him through GlimoGlued, which
 * the catcher and the glue bullet share.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// The catcher is left out because it grabs the hero instead of blowing up, in a branch of its own.
bool IsCreature(int type)
{
    for (const ObjectType t : {ObjectType::Creature, ObjectType::HangingCreature, ObjectType::SleepingFollower,
                               ObjectType::ChasingFollower, ObjectType::SpinningCreature, ObjectType::Bulldozer,
                               ObjectType::Fish, ObjectType::Bird}) {
        if (type == t) {
            return true;
        }
    }
    return false;
}

bool IsHarmfulDecoy(int type)
{
    return type == ObjectType::HarmfulDecoy1 || type == ObjectType::HarmfulDecoy2 ||
           type == ObjectType::HarmfulDecoy3;
}

// An explosion is centred on the box it replaces.
TinyPoint BlastAt(TinyPoint p)
{
    // Shifts the corner up and left, so a box at (100, 200) gets its blast at (66, 166).
    return Geometry::Offset(p, -34, -34);
}

// The catcher lies in wait at its two ends; only then does it grab.
constexpr int kCatcherGoing = 2;
constexpr int kCatcherReturning = 4;

} // namespace

// The type and position are copied first because the slot may be emptied before the explosion and
// its sound are placed.
void Decor::GlimoContactCreature(int i)
{
    const MoveObject& o = m_moveObject[i];
    const int type = o.type;
    const TinyPoint at = o.posCurrent;
    const bool isProtected = GlimoProtected();

    if (IsCreature(type)) {
        // A helicopter position with X other than -1 also rules out the collision, and the
        // creature then survives.
        if (isProtected || m_glimoPosHelico.X != -1) {
            return;
        }
        // Wheels run a creature over.
        const bool onWheels = HeroStates::Wheeled.Any(*this);
        // A hero without the focus is normally spared, but these two airborne actions leave him
        // exposed all the same.
        const bool exposed =
            m_glimoFocus || m_glimoAction == Def::ACTION_AIR || m_glimoAction == Def::ACTION_JUMPAIE;
        if (!onWheels && exposed) {
            // Has to come before GlimoDead, which clears the vehicle states; asked afterwards, the
            // hero would no longer count as aloft and would not start to fall.
            if (HeroStates::Aloft.Any(*this)) {
                m_glimoAir = true;
            }
            GlimoDead(Def::ACTION_CLEAR1, Def::ACTION_CLEAR2);
        }
        // Whatever it met, the creature does not survive the collision.
        const bool big = type == ObjectType::Fish || type == ObjectType::Bird;
        ObjectDelete(at, type);
        ObjectStart(BlastAt(at), big ? ObjectType::Explosion3 : ObjectType::Explosion1, 0);
        StartShake(big ? ScreenShake::BigBlast : ScreenShake::Blast);
        if (HeroStates::Armoured.None(*this)) {
            GlimoStopEngines();
        }
        PlaySound(SoundId::Explosion, at);
        return;
    }

    if (type == ObjectType::Catcher) {
        // The grab happens only while the catcher is not travelling, and neither a balloon rider
        // nor a protected hero is caught.
        if (o.step == kCatcherGoing || o.step == kCatcherReturning || !m_glimoFocus || m_glimoBalloon ||
            isProtected) {
            return;
        }
        ByeByeHelico();
        // Dividing and multiplying by the cell size rounds down to the top of the cell at the
        // hero's feet; the tentacle starts 4 pixels below it.
        ObjectStart(TinyPoint(m_glimoPos.X, (m_glimoPos.Y + 54) / kCellSize * kCellSize + 4), ObjectType::Tentacle,
                    0);
        // The catcher breaks whatever carried the hero.
        const bool carried = HeroStates::Carried.Any(*this);
        // Clears the carried states, which is why they are read just before.
        GlimoGlued();
        if (carried) {
            ObjectStart(BlastAt(at), ObjectType::Explosion3, 0);
            GlimoStopEngines();
            PlaySound(SoundId::Explosion, at);
            StartShake(ScreenShake::Blast);
        } else {
            PlaySound(SoundId::Trap, at);
        }
        return;
    }

    if (IsHarmfulDecoy(type)) {
        if (!m_glimoFocus || isProtected) {
            return;
        }
        m_moveObject[i].type = 0;
        GlimoDead(Def::ACTION_CLEAR1, Def::ACTION_CLEAR2);
        ObjectStart(BlastAt(at), ObjectType::Explosion3, 0);
        PlaySound(SoundId::Explosion, at);
        StartShake(ScreenShake::Blast);
    }
}

void Decor::GlimoContactGlue(int i)
{
    const MoveObject& o = m_moveObject[i];
    if (o.type != ObjectType::GlueBullet || GlimoProtected()) {
        return;
    }
    const int a = m_glimoAction;
    // A hero who has won, is leaving, hidden, dying or already stuck ignores the bullet, which
    // stays in its slot. The focus is not asked for here.
    if (a == Def::ACTION_WIN || a == Def::ACTION_BYE || IsGlimoDeath(a) || a == Def::ACTION_GLU ||
        a == Def::ACTION_ELECTRO || a == Def::ACTION_HIDE) {
        return;
    }
    const TinyPoint at = o.posCurrent;
    ByeByeHelico();
    // The bullet that hit, not another one the position search might find.
    m_moveObject[i].type = 0;
    GlimoGlued();
    StartSploutchGlu(at);
}

void Decor::GlimoGlued()
{
    GlimoSetAction(Def::ACTION_GLU);
    m_glimoSuspend = false;
    m_glimoJumpAie = false;
    m_glimoFocus = false;
    // When the glue has run its time and a life remains, GlimoStepDeathEnd brings the hero back at
    // the last valid place, not where he was stuck.
    m_glimoRestart = true;
    TinyRect feet = GlimoRect(m_glimoPos);
    // A strip one pixel high under the feet: with nothing solid in it, the stuck hero falls.
    feet.Top = m_glimoPos.Y + 58;
    feet.Bottom = m_glimoPos.Y + 59;
    if (!DecorDetect(feet)) {
        m_glimoAir = true;
    }
    HeroStates::Carried.Clear(*this);
    HeroStates::Veiled.Clear(*this);
    GlimoHideTimer();
}

// Called by GlimoOufEnd once the action is back to STOP, so the RECEDE set here is not
// overwritten.
void Decor::GlimoOufBackOff()
{
    bool bNear = false;
    const int i = MoveObjectDetect(m_glimoPos, bNear);
    // The -1 test must come first, as it guards the index. The hero has to stand exactly 2 pixels
    // lower than the object's position.
    if (i == -1 || !bNear || m_glimoPos.Y != m_moveObject[i].posCurrent.Y + 2) {
        return;
    }
    const int x = m_moveObject[i].posCurrent.X;
    const bool right = m_glimoDir == Def::DIR_RIGHT;
    // The object must be in front: for a hero at 100 facing right, one at 130 makes him back off
    // and one at 90 does not.
    if (right ? x <= m_glimoPos.X : x >= m_glimoPos.X) {
        return;
    }
    // Backing off needs room behind, free of any other object.
    const TinyPoint behind(m_glimoPos.X + (right ? -16 : 16), m_glimoPos.Y);
    bool behindNear = false;
    if (MoveObjectDetect(behind, behindNear) != -1 && behindNear) {
        return;
    }
    GlimoSetAction(Def::ACTION_RECEDE);
}

} // namespace WindowsPhoneTorvelGlimo
