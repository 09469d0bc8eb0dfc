/*
 * Flies the helicopter for one frame: it reads the keys and steering, changes the two speeds, adds
 * them to f.end and lets the pilot drop glue bullets. A shot takes control away until its
 * animation ends, and the step has to keep running during that time, because it is what gives
 * control back. Negative vertical speed means up.
 */
#include "DecorShared.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr double kClimbLimit = -7.0;
constexpr double kDiveLimit = 8.0;
// With no steering the helicopter sinks slowly at this speed.
constexpr double kSink = 1.0;
constexpr double kTopSpeed = 12.0;
constexpr int kGluePhase = 8;
constexpr int kFireEndPhase = 14;
constexpr int kTurnPhase = 10;
constexpr int kBulletSpeedDown = 55;
constexpr int kBombDrop = 40;
// The pilot's contact box ends at his feet; a bullet's starts 10 pixels into its icon.
constexpr int kBombClear = kHeroBox.bottom - 10;
constexpr double kFireKick = 10.0;
constexpr int kFireDelay = 10;

} // namespace

void Decor::GlimoStepHelico(GlimoFrame& f)
{
    using D = Def;
    const bool airborne = f.groundFree;
    const bool turning = m_glimoAction == D::ACTION_TURN;
    const bool firing = m_glimoAction == D::ACTION_HELICOGLU;

    if ((m_keyPress & D::KEY_FIRE) != 0 && m_glimoTimeFire == 0 && !turning && !firing && airborne) {
        if (m_glimoBullet > 0) {
            GlimoSetAction(D::ACTION_HELICOGLU);
            m_glimoFocus = false;
        } else {
            PlaySound(SoundId::NoBullets, m_glimoPos);
        }
    }

    m_glimoMotorHigh = airborne;
    // The action is read again here because the fire test above may just have changed it; the
    // flags taken at the start would let this block cancel the new shot.
    if (m_glimoAction != D::ACTION_TURN && m_glimoAction != D::ACTION_HELICOGLU) {
        if (airborne) {
            GlimoKeepAction(D::ACTION_MARCH);
        } else {
            GlimoKeepAction(D::ACTION_STOP);
            m_glimoVitesseY = 0.0;
        }
    }

    double& vy = m_glimoVitesseY;
    if (m_glimoSpeedY <= -1.0 || (m_keyPress & D::KEY_JUMP) != 0) {
        if (vy > kClimbLimit) {
            vy -= 0.5;
            // Half a pixel would not lift off the ground at all.
            if (vy == -0.5) {
                vy = -1.0;
            }
        }
    } else if (m_glimoSpeedY >= 1.0) {
        if (vy < kDiveLimit) {
            vy += 0.5;
        }
    } else {
        // Both tests run in turn, so 1.5 falls to 0.5 and comes back to 1.5, which still moves one
        // whole pixel after the cast.
        if (vy > kSink) {
            vy -= 1.0;
        }
        if (vy < kSink) {
            vy += 1.0;
        }
    }
    f.end.Y += static_cast<int>(vy);

    int side = 0;
    if (m_glimoSpeedX <= -1.0 || m_glimoSpeedX >= 1.0) {
        side = GlimoAccelerate(kTopSpeed, 0.5);
        GlimoSideCheck(f.end, side);
    } else {
        GlimoBrake(2.0);
    }
    f.end.X += static_cast<int>(m_glimoVitesseX);
    MoveObjectPollution();

    if (m_glimoAction == D::ACTION_HELICOGLU) {
        // Testing for this exact phase releases a single bullet per firing action.
        if (m_glimoPhase == kGluePhase) {
            TinyPoint start(m_glimoPos.X, m_glimoPos.Y + kBombDrop);
            if (vy > 0.0) {
                start.Y += static_cast<int>(4.0 * vy);
            }
            // A bomb let go inside the pilot's own reach would glue him: it starts
            // clear below him, also after this frame's sink.
            start.Y = std::max(start.Y, m_glimoPos.Y + kBombClear + std::max(0, static_cast<int>(vy)));
            const int s = ObjectStart(start, ObjectType::GlueBullet, kBulletSpeedDown);
            // The kick lifts the helicopter even when ObjectStart returns -1, but the ammunition
            // and the firing delay are charged only for a bullet that really started.
            vy -= kFireKick;
            if (s != -1) {
                PlaySound(SoundId::Shot, m_glimoPos);
                m_glimoTimeFire = kFireDelay;
                m_glimoBullet--;
            }
        }
        if (m_glimoPhase >= kFireEndPhase) {
            GlimoSetAction(D::ACTION_STOP);
            m_glimoFocus = true;
        }
    }

    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= kTurnPhase) {
        // Assigning the action directly leaves m_glimoPhase as it is, unlike a call to
        // GlimoSetAction.
        m_glimoAction = D::ACTION_MARCH;
        m_glimoDir = m_glimoDir == D::DIR_LEFT ? D::DIR_RIGHT : D::DIR_LEFT;
    }
}

} // namespace WindowsPhoneTorvelGlimo
