#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr double kLiftLimit = -5.0;
constexpr double kFallLimit = 12.0;
constexpr double kDiveStep = 5.0;
constexpr double kTopSpeed = 12.0;
constexpr int kTurnPhase = 7;

} // namespace

void Decor::GlimoStepOver(GlimoFrame& f)
{
    using D = Def;
    const bool airborne = f.groundFree;

    m_glimoMotorHigh = airborne;
    if (m_glimoAction != D::ACTION_TURN) {
        if (airborne) {
            GlimoKeepAction(D::ACTION_MARCH);
        } else {
            GlimoKeepAction(D::ACTION_STOP);
            m_glimoVitesseY = 0.0;
        }
    }

    // The craft rides on a cushion of air that carries no higher than OVERHEIGHT
    // above a floor or a lift.
    TinyRect below = GlimoRect(f.end);
    below.Top = f.end.Y + kHeroBox.bottom;
    below.Bottom = f.end.Y + kHeroBox.bottom + OVERHEIGHT + 1;
    const bool overLift = MoveAscenseurDetect(f.end, OVERHEIGHT) != -1;
    const bool free = !overLift && !DecorDetect(below);

    double& vy = m_glimoVitesseY;
    if ((m_glimoSpeedY < 0.0 || (m_keyPress & D::KEY_JUMP) != 0) && !free) {
        if (vy != 0.0 || !overLift) {
            if (vy > kLiftLimit) {
                vy -= 1.0;
            }
        } else {
            // At rest on a lift the craft cannot build up speed: it jumps at once.
            vy = kLiftLimit;
        }
    } else if (m_glimoSpeedY > 0.0) {
        if (vy < kFallLimit) {
            vy += kDiveStep;
        }
    } else if (m_time % 2 == 0 && vy < kFallLimit) {
        vy += 1.0;
    }
    f.end.Y += static_cast<int>(vy);

    if (airborne) {
        const int side = GlimoAccelerate(kTopSpeed, 1.0);
        if (side != 0) {
            GlimoSideCheck(f.end, side);
        } else {
            GlimoBrake(1.0);
        }
        f.end.X += static_cast<int>(m_glimoVitesseX);
        MoveObjectPollution();
    }

    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= kTurnPhase) {
        m_glimoAction = D::ACTION_MARCH;
        m_glimoDir = m_glimoDir == D::DIR_LEFT ? D::DIR_RIGHT : D::DIR_LEFT;
    }
}

} // namespace WindowsPhoneTorvelGlimo
