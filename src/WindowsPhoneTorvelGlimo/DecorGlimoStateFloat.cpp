/*
 * Computes one frame of movement for the hero in a balloon and for the squashed hero. Both adjust
 * m_glimoVitesseY and add it to f.end, then check the side or brake before the horizontal speed is
 * added too.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// The balloon changes its speed only every sixth frame: it drifts.
constexpr int kBalloonBeat = 6;
constexpr double kBalloonClimb = -5.0;
constexpr double kBalloonRise = -3.0;
constexpr double kBalloonTopSpeed = 10.0;
constexpr double kSquashedFall = 2.0;
constexpr double kSquashedAirSpeed = 7.0;
constexpr double kSquashedGroundSpeed = 4.0;

} // namespace

void Decor::GlimoStepBalloon(GlimoFrame& f)
{
    double& vy = m_glimoVitesseY;
    const bool beat = m_time % kBalloonBeat == 0;
    if (m_glimoSpeedY < 0.0 || (m_keyPress & Def::KEY_JUMP) != 0) {
        if (beat && vy > kBalloonClimb) {
            vy -= 1.0;
        }
    } else if (m_glimoSpeedY > 0.0) {
        // Pushing down just slows the rise: a speed of -3 needs three beats to reach 0 and goes no
        // further.
        if (beat && vy < 0.0) {
            vy += 1.0;
        }
    } else if (beat && vy > kBalloonRise) {
        // Without input the speed settles at -3 from above, while a faster climb of -5 is kept.
        vy -= 1.0;
    }
    f.end.Y += static_cast<int>(vy);

    const int side = GlimoAccelerate(kBalloonTopSpeed, 1.0);
    if (side != 0) {
        GlimoSideCheck(f.end, side);
    } else {
        GlimoBrake(2.0);
    }
    f.end.X += static_cast<int>(m_glimoVitesseX);
}

void Decor::GlimoStepEcrase(GlimoFrame& f)
{
    const bool airborne = f.groundFree;
    double& vy = m_glimoVitesseY;
    if (!airborne) {
        vy = 0.0;
    } else if (vy < kSquashedFall) {
        // In the air the fall gains 1 each frame up to 2; touching ground sets it back to 0.
        vy += 1.0;
    }
    f.end.Y += static_cast<int>(vy);

    const int side = GlimoAccelerate(airborne ? kSquashedAirSpeed : kSquashedGroundSpeed, 1.0);
    if (side != 0) {
        GlimoSideCheck(f.end, side);
    } else {
        GlimoBrake(2.0);
    }
    if (!airborne && m_glimoVitesseX == 0.0) {
        GlimoKeepAction(Def::ACTION_STOP);
    }
    f.end.X += static_cast<int>(m_glimoVitesseX);
}

} // namespace WindowsPhoneTorvelGlimo
