/*
 * Drives the jeep, and supplies the falling rule that the tank uses too. The jeep probes the
 * ground under its two ends, falls or lands, then rolls toward an unsupported end or obeys the
 * steering. The same two probes set its tilt, so the picture follows the slope the speed reacts
 * to.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr double kFallStep = 5.0;
constexpr double kFallLimit = 50.0;
constexpr double kTopSpeed = 20.0;
constexpr int kTiltLimit = 45;
constexpr int kTiltStep = 5;
constexpr int kTurnPhase = 7;
// The strips under the jeep's two halves are this much narrower than its box.
constexpr int kHalfCut = 40;

} // namespace

void Decor::GlimoStepWheelsFall(GlimoFrame& f)
{
    double& vy = m_glimoVitesseY;
    const bool airborne = f.groundFree;
    if (!airborne) {
        if (vy != 0.0) {
            PlaySound(SoundId::Land, m_glimoPos);
            vy = 0.0;
        }
    } else if (vy < kFallLimit) {
        // The speed grows 5, 10, 15 and so on, reaching 50 after ten frames from rest.
        vy += kFallStep;
    }
    f.end.Y += static_cast<int>(vy);

    // A jeep already on a carrier is not tested again, which keeps the landing sound and the snap
    // to one frame.
    if (airborne && m_glimoTransport == -1) {
        const TinyRect wheels(f.end.X + 20, f.end.X + 40, f.end.Y + 25, f.end.Y + kHeroBox.bottom + 1);
        const int lift = AscenseurDetect(wheels, m_glimoPos, f.end);
        if (lift != -1) {
            m_glimoTransport = lift;
            PlaySound(SoundId::Land, m_glimoPos);
            // Places the bottom of the box exactly on the lift's top edge.
            f.end.Y = m_moveObject[lift].posCurrent.Y - kHeroBox.bottom;
            // A vehicle has no landing pose: it just stops falling.
            vy = 0.0;
        }
    }
}

void Decor::GlimoStepJeep(GlimoFrame& f)
{
    using D = Def;
    if (m_glimoVitesseX == 0.0 && m_glimoAction == D::ACTION_MARCH) {
        GlimoSetAction(D::ACTION_STOP);
    }
    m_glimoMotorHigh = m_glimoAction != D::ACTION_STOP;

    const TinyRect box = GlimoRect(f.end);
    // The strips are taken before GlimoStepWheelsFall lowers f.end, so they probe the ground at
    // the height planned so far. A box 60 pixels wide would leave 20 pixels at each end.
    const TinyRect leftStrip(box.Left, box.Right - kHalfCut, f.end.Y + kHeroBox.bottom, f.end.Y + kHeroBox.bottom + 1);
    const TinyRect rightStrip(box.Left + kHalfCut, box.Right, f.end.Y + kHeroBox.bottom, f.end.Y + kHeroBox.bottom + 1);
    const bool leftFree = !DecorDetect(leftStrip);
    const bool rightFree = !DecorDetect(rightStrip);

    GlimoStepWheelsFall(f);

    // While just one end is held, this chain skips GlimoAccelerate, so steering has no effect
    // until the jeep is level or fully in the air.
    if (leftFree && !rightFree) {
        // Half over a gap, the jeep rolls down into it.
        if (m_glimoVitesseX > -kTopSpeed) {
            m_glimoVitesseX -= 1.0;
        }
    } else if (rightFree && !leftFree) {
        if (m_glimoVitesseX < kTopSpeed) {
            m_glimoVitesseX += 1.0;
        }
    } else if (GlimoAccelerate(kTopSpeed, 1.0) == 0) {
        GlimoBrake(2.0);
    }
    if (m_glimoAction == D::ACTION_TURN) {
        m_glimoVitesseX = 0.0;
    }
    f.end.X += static_cast<int>(m_glimoVitesseX);

    if (leftFree && !rightFree) {
        m_glimoRealRotation = Misc::Approach(m_glimoRealRotation, -kTiltLimit, kTiltStep);
    } else if (rightFree && !leftFree) {
        m_glimoRealRotation = Misc::Approach(m_glimoRealRotation, kTiltLimit, kTiltStep);
    } else if (!f.groundFree) {
        m_glimoRealRotation = 0;
    }
    m_glimoOffsetY = std::abs(m_glimoRealRotation / 2);

    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= kTurnPhase) {
        GlimoSetAction(D::ACTION_STOP);
        m_glimoDir = m_glimoDir == D::DIR_LEFT ? D::DIR_RIGHT : D::DIR_LEFT;
    }
}

} // namespace WindowsPhoneTorvelGlimo
