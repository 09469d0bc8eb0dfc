/*
 * Puts the hero on a bar, moves him along it and takes him off. GlimoStepGrab hangs a hero on foot
 * by raising m_glimoSuspend; GlimoStepSuspend then moves him through f.end, stands him on a floor,
 * drops him or lets him jump off. Letting go sets m_glimoNoBarre, which GlimoStep counts down
 * after the grab test, so the bar just left cannot catch him at once.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int kBarNone = 0;
constexpr int kBarHang = 1;
constexpr int kBarFloor = 2;
constexpr int kHandSpeed = 5;
constexpr int kDropPhase = 5;
constexpr int kJumpOffPhase = 10;
constexpr int kTurnPhase = 10;
constexpr double kJumpOff = -11.0;
// Frames after letting go during which no bar is grabbed again.
constexpr int kNoGrab = 5;

} // namespace

void Decor::GlimoStepGrab()
{
    if (!m_glimoFocus || !GlimoOnFoot() || m_glimoNoBarre != 0 || GetTypeBarre(m_glimoPos) != kBarHang) {
        return;
    }
    // The division drops the remainder, so any height within one row ends at the same hanging
    // height.
    const TinyPoint hang(m_glimoPos.X, (m_glimoPos.Y + 22) / kCellSize * kCellSize + GLIMOSUSPEND);
    if (DecorDetect(GlimoRect(hang), true)) {
        return;
    }
    m_glimoPos = hang;
    m_glimoSuspend = true;
    m_glimoAir = false;
    GlimoSetAction(Def::ACTION_STOP);
    m_glimoActionOuf = 0;
    PlaySound(SoundId::GrabBar, m_glimoPos);
}

void Decor::GlimoStepSuspend(GlimoFrame& f)
{
    using D = Def;
    if (m_glimoAction == D::ACTION_MARCH) {
        f.end.X += static_cast<int>(kHandSpeed * m_glimoSpeedX);
    }
    const int bar = GetTypeBarre(f.end);
    if (bar == kBarFloor) {
        const TinyPoint stand(f.end.X, f.end.Y / kCellSize * kCellSize + GLIMOOFFY);
        // The flag is down during the collision test and goes back up if the standing box hits
        // something; he then stays hanging.
        m_glimoSuspend = false;
        if (!DecorDetect(GlimoRect(stand))) {
            GlimoSetAction(D::ACTION_STOP);
            m_glimoPos = stand;
            f.end = stand;
            return;
        }
        m_glimoSuspend = true;
    }

    const auto letGo = [&] {
        m_glimoSuspend = false;
        m_glimoAir = true;
        m_glimoNoBarre = kNoGrab;
    };
    // A grab sets the phase to 0, so holding down right after it does not drop him until the phase
    // is past 5; running off the bar does so at once.
    if ((m_glimoSpeedY > 0.0 && m_glimoPhase > kDropPhase) || bar == kBarNone) {
        letGo();
        // The fall keeps the phase the hanging pose had reached.
        m_glimoAction = D::ACTION_AIR;
        m_glimoVitesseY = 0.0;
        m_glimoActionOuf = D::ACTION_OUF5;
        m_glimoTimeOuf = 0;
        return;
    }

    const bool wantsUp = (m_keyPress & D::KEY_JUMP) != 0 || m_glimoSpeedY < 0.0;
    // A running jump is not set again, as each GlimoSetAction would put the phase back to 0 and it
    // would never reach kJumpOffPhase.
    if (wantsUp && m_glimoAction != D::ACTION_JUMP && m_glimoAction != D::ACTION_TURN) {
        GlimoSetAction(D::ACTION_JUMP);
    } else if (m_glimoAction == D::ACTION_JUMP && (m_keyPress & D::KEY_JUMP) == 0 && m_glimoSpeedY == 0.0) {
        GlimoSetAction(D::ACTION_STOP);
    }
    if (m_glimoAction == D::ACTION_JUMP && m_glimoPhase >= kJumpOffPhase) {
        letGo();
        GlimoSetAction(D::ACTION_AIR);
        f.end.Y -= 2;
        m_glimoVitesseY = kJumpOff;
        PlaySound(SoundId::LeaveBar, m_glimoPos);
        return;
    }

    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= kTurnPhase) {
        GlimoSetAction(D::ACTION_STOP);
        m_glimoDir = m_glimoDir == D::DIR_LEFT ? D::DIR_RIGHT : D::DIR_LEFT;
    }
}

} // namespace WindowsPhoneTorvelGlimo
