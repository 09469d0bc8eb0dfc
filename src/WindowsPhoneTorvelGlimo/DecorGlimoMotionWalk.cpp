/*
 * Turns the steering speeds into ground actions and adds the resulting walk, push, pull or drift
 * to f.end. The action and its phase carry the state from frame to frame, and comparing the speeds
 * with those of the last frame tells a fresh press or release from a held key. GlimoStepLook
 * handles looking up and down, GlimoStepWalk sideways movement and the ends of turns, and
 * GlimoStepDrift the moves that belong to ACTION_RECEDE and ACTION_ADVANCE.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include <algorithm>

#include <cmath>
#include <initializer_list>

namespace WindowsPhoneTorvelGlimo {

namespace {

bool IsOneOf(int action, std::initializer_list<int> actions)
{
    for (int a : actions) {
        if (a == action) {
            return true;
        }
    }
    return false;
}

} // namespace

int Decor::GlimoWalkSpeed() const
{
    // The phase is the index of a four-step ramp, clamped to 0 to 3 to stay inside it; in the air
    // the last step applies at once. Power adds half, rounded down: 5 becomes 7.
    const int n = m_glimoAir ? 3 : std::min(std::max(m_glimoPhase, 0), 3);
    int v = Tables::table_vitesse_march[n];
    if (m_glimoPower) {
        v = v * 3 / 2;
    }
    return v;
}

void Decor::GlimoStepLook()
{
    using D = Def;
    if (!GlimoOnFoot() || !m_glimoFocus || m_glimoAir ||
        IsOneOf(m_glimoAction, {D::ACTION_TURN, D::ACTION_JUMP, D::ACTION_AIR, D::ACTION_VERTIGO, D::ACTION_RECEDE,
                                D::ACTION_ADVANCE})) {
        return;
    }
    // Looking up starts only on the frame the key goes down, and its release brings the hero back
    // to ACTION_STOP.
    if (m_glimoSpeedY < 0.0 && m_glimoLastSpeedY == 0.0) {
        GlimoSetAction(D::ACTION_UP);
    } else if (m_glimoSpeedY == 0.0 && m_glimoLastSpeedY < 0.0) {
        GlimoSetAction(D::ACTION_STOP);
    }
    // Down held alone can start the look at a later frame too, for example after a landing;
    // together with sideways steering or the jump key it needs a fresh press.
    const bool downAlone = m_glimoSpeedY > 0.0 && m_glimoSpeedX == 0.0 && (m_keyPress & D::KEY_JUMP) == 0;
    const bool downStart = m_glimoSpeedY > 0.0 && m_glimoLastSpeedY == 0.0;
    if ((downStart || downAlone) && !IsOneOf(m_glimoAction, {D::ACTION_DOWN, D::ACTION_STOPPOP})) {
        GlimoSetAction(D::ACTION_DOWN);
    } else if (m_glimoSpeedY == 0.0 && m_glimoLastSpeedY > 0.0) {
        GlimoSetAction(D::ACTION_STOP);
    }
    // The look must last until phase 4 before the view shifts, so a short tap does not move it.
    // GlimoStepWalk sets the shift back to 0 once steering is released.
    if (m_glimoAction == D::ACTION_UP && m_glimoPhase == 4) {
        m_scrollAdd.Y = -150;
        PlaySound(SoundId::LookUp, m_glimoPos);
    }
    if (m_glimoAction == D::ACTION_DOWN && m_glimoPhase == 4) {
        m_scrollAdd.Y = 150;
        PlaySound(SoundId::LookDown, m_glimoPos);
    }
}

void Decor::GlimoStepWalk(GlimoFrame& f)
{
    using D = Def;
    const bool onFoot = GlimoOnFoot();

    GlimoStepCaisseGrip(f);

    // ACTION_UP and ACTION_DOWN block turning and walking below. Going to ACTION_STOP first lets a
    // hero who starts to steer during a look walk or turn in this same frame.
    const bool startsSteering = m_glimoSpeedX != 0.0 && m_glimoLastSpeedX == 0.0 && !m_glimoAir;
    const bool stopsSteering = m_glimoSpeedX == 0.0 && m_glimoLastSpeedX != 0.0;
    // Only a hero in control stands up: a death or a teleport that were set standing
    // would never reach their end.
    if ((startsSteering || stopsSteering) && m_glimoSpeedY != 0.0 && m_glimoFocus &&
        !IsOneOf(m_glimoAction, {D::ACTION_STOPPOP, D::ACTION_POP})) {
        GlimoSetAction(D::ACTION_STOP);
    }

    if (m_glimoSpeedX != 0.0 && m_glimoFocus) {
        // Left and right mirror each other: "wanted" is the side steered to.
        const int wanted = m_glimoSpeedX < 0.0 ? D::DIR_LEFT : D::DIR_RIGHT;
        const bool turnBlocked =
            IsOneOf(m_glimoAction, {D::ACTION_TURN, D::ACTION_TURNAIR, D::ACTION_UP, D::ACTION_DOWN, D::ACTION_POP});
        const bool wheels = m_glimoJeep || m_glimoTank || m_glimoSkate;
        // Every state turns (flying, swimming, hanging have their own turn ends);
        // a fast wheeled vehicle must slow down first.
        if (m_glimoDir != wanted && !turnBlocked && (!wheels || std::abs(m_glimoVitesseX) <= 8.0)) {
            PlaySound(SoundId::Turn, m_glimoPos);
            // In the air the hero faces the new side at once. On the ground m_glimoDir changes
            // only when ACTION_TURN ends, and until then the tests against wanted hold back his
            // steps.
            if (m_glimoAir) {
                GlimoSetAction(D::ACTION_TURNAIR);
                m_glimoDir = wanted;
            } else {
                GlimoSetAction(D::ACTION_TURN);
            }
        }
        if (m_glimoDir == wanted && !m_glimoAir &&
            !IsOneOf(m_glimoAction,
                     {D::ACTION_MARCH, D::ACTION_PUSH, D::ACTION_JUMP, D::ACTION_UP, D::ACTION_DOWN, D::ACTION_POP})) {
            GlimoSetAction(D::ACTION_MARCH);
        }
        if (m_glimoDir == wanted && onFoot &&
            !IsOneOf(m_glimoAction, {D::ACTION_TURN, D::ACTION_JUMP, D::ACTION_UP, D::ACTION_DOWN, D::ACTION_POP})) {
            if (m_glimoAction == D::ACTION_PUSH) {
                // A push goes only as far as GlimoCaisseMove returns, not at walking speed.
                f.end.X += GlimoCaisseMove(m_glimoDir == D::DIR_LEFT ? -1 : 1);
            } else {
                f.end.X += Misc::Speed(m_glimoSpeedX, GlimoWalkSpeed());
            }
        }
        // A pull walks backwards, away from the box the hero faces.
        if (m_glimoAction == D::ACTION_POP && m_glimoDir != wanted) {
            f.end.X += GlimoCaisseMove(wanted == D::DIR_LEFT ? -1 : 1);
        }
    }

    // This stands outside the steering test, so a turn can finish after the key is released.
    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= 6 && (onFoot || m_glimoBalloon || m_glimoEcrase)) {
        GlimoSetAction(D::ACTION_STOP);
        m_glimoDir = m_glimoDir == D::DIR_LEFT ? D::DIR_RIGHT : D::DIR_LEFT;
    }
    if (m_glimoAction == D::ACTION_TURNAIR && m_glimoPhase >= 6) {
        GlimoSetAction(D::ACTION_AIR);
    }
    // Letting go of the key before the take-off cancels the jump, since GlimoStepGravity needs it
    // held at phase 3.
    if (m_glimoAction == D::ACTION_JUMP && m_glimoPhase >= 3 && (m_keyPress & D::KEY_JUMP) == 0 && !m_glimoSuspend) {
        GlimoSetAction(D::ACTION_STOP);
    }

    if (m_glimoSpeedX == 0.0 && m_glimoSpeedY == 0.0 && (onFoot || m_glimoSuspend)) {
        if (IsOneOf(m_glimoAction, {D::ACTION_PUSH, D::ACTION_UP})) {
            GlimoSetAction(D::ACTION_STOP);
        } else if (m_glimoAction == D::ACTION_MARCH) {
            // A walk up to phase 9 stops at once and a longer one ends through ACTION_STOPMARCH; a
            // hanging hero stops at once in both cases.
            GlimoSetAction(m_glimoSuspend || m_glimoPhase <= 9 ? D::ACTION_STOP : D::ACTION_STOPMARCH);
        } else if (m_glimoAction == D::ACTION_DOWN) {
            GlimoSetAction(D::ACTION_STOP);
            PlaySound(SoundId::LookDownEnd, m_glimoPos);
        }
        m_scrollAdd.Y = 0;
        // The action may just have become ACTION_STOP above, so f.actionStart is what still tells
        // that a push or pull was under way.
        if (f.actionStart == D::ACTION_PUSH) {
            StopSound(SoundId::Push);
        }
        if (IsOneOf(f.actionStart, {D::ACTION_POP, D::ACTION_STOPPOP})) {
            StopSound(SoundId::Pull);
        }
    }
}

void Decor::GlimoStepDrift(GlimoFrame& f)
{
    using D = Def;
    const int toward = m_glimoDir == D::DIR_LEFT ? -1 : 1;
    const bool wheels = m_glimoJeep || m_glimoTank || m_glimoSkate;
    if (!m_glimoFocus) {
        return;
    }
    if (!wheels && !m_glimoBalloon && !m_glimoEcrase && !m_glimoNage && !m_glimoSurf) {
        // Receding goes against the facing side: facing left, toward is -1 and X grows by 4.
        if (m_glimoAction == D::ACTION_RECEDE) {
            f.end.X -= 4 * toward;
        }
        if (m_glimoAction == D::ACTION_ADVANCE) {
            f.end.X += 4 * toward;
        }
        return;
    }
    // True only when fire is held and every other key bit is clear.
    const bool onlyFire = (m_keyPress & D::KEY_FIRE) != 0 && (m_keyPress & ~D::KEY_FIRE) == 0;
    if (wheels && onlyFire && m_glimoSpeedX == 0.0 && m_glimoSpeedY == 0.0 && m_glimoAction == D::ACTION_ADVANCE) {
        f.end.X += 5 * toward;
    }
}

} // namespace WindowsPhoneTorvelGlimo
