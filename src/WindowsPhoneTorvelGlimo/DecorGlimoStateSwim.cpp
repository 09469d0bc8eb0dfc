/*
 * Moves the hero for one frame while he swims under water or floats on the surface.
 * GlimoStepSpecial calls the swim step while m_glimoNage is up and the surf step while m_glimoSurf
 * is up; both turn the input into speeds and add them to f.end, which GlimoStepResolve later tests
 * against the decor. The swim step also runs the air countdown, which can end in drowning.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr double kStrokeLimit = 5.0;
constexpr double kSwimTopSpeed = 8.0;
constexpr int kSwimTurnPhase = 10;
constexpr int kSurfTurnPhase = 10;
constexpr double kSurfFloat = -2.0;
constexpr int kBubblePeriod = 70;
constexpr int kBreathPeriod = 5;
constexpr int kAirWarning = 25;
// Past this depth into the cell below the surface line a surfer is lifted back onto it.
constexpr int kSurfCatch = 30;

// The result lies in 0 to n - 1 even for a negative a, so it can index a table: Mod(-3, 14) gives
// 11, where % alone gives -3.
int Mod(int a, int n)
{
    const int r = a % n;
    return r < 0 ? r + n : r;
}

int Flip(int dir)
{
    return dir == Def::DIR_LEFT ? Def::DIR_RIGHT : Def::DIR_LEFT;
}

} // namespace

void Decor::GlimoStepNage(GlimoFrame& f)
{
    using D = Def;
    double& vy = m_glimoVitesseY;
    const bool up = m_glimoSpeedY < 0.0 || (m_keyPress & D::KEY_JUMP) != 0;
    if (m_glimoTransport == -1) {
        if (up) {
            if (vy > -kStrokeLimit) {
                vy -= 1.0;
            }
        } else if (m_glimoSpeedY > 0.0) {
            if (vy < kStrokeLimit) {
                vy += 1.0;
            }
        } else {
            // A swimmer at rest rises slowly; one who strokes keeps his depth.
            const double target = m_glimoAction == D::ACTION_STOP ? -1.0 : 0.0;
            // The clamp stops the speed exactly on the target: in ACTION_STOP a dive at 5 loses 1
            // a frame down to -1 and stays there.
            vy = vy < target ? std::min(vy + 1.0, target) : std::max(vy - 1.0, target);
        }
        f.end.Y += static_cast<int>(vy);
    }

    if (GlimoAccelerate(kSwimTopSpeed, 1.0) == 0) {
        GlimoBrake(2.0);
    }
    const int stroke = Tables::table_vitesse_nage[Mod(m_glimoPhase, 14) / 2];
    f.end.X += static_cast<int>(stroke * m_glimoVitesseX / 7.0);

    const int beat = Mod(m_time, kBubblePeriod);
    if (beat == 0 || beat == 28) {
        MoveObjectBlup(m_glimoPos);
    }

    GlimoStepDrown();
    if (!m_glimoNage) {
        return;
    }

    // The action is written directly, so unlike GlimoSetAction this leaves the phase running and
    // does not restart the stroke table.
    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= kSwimTurnPhase) {
        m_glimoAction = D::ACTION_MARCH;
        m_glimoDir = Flip(m_glimoDir);
    }
    if ((m_keyPress & ~D::KEY_FIRE) == 0 && m_glimoSpeedX == 0.0 && m_glimoSpeedY == 0.0 &&
        m_glimoAction == D::ACTION_MARCH) {
        GlimoSetAction(D::ACTION_STOP);
    }
}

void Decor::GlimoStepDrown()
{
    // Air goes one unit at a time, so the test for equality with kAirWarning cannot be stepped
    // over.
    if (Mod(m_time, kBreathPeriod) == 0 && !GlimoProtected() && m_glimoLevel > 0) {
        m_glimoLevel--;
        if (m_glimoLevel == kAirWarning) {
            m_jauges[0].SetMode(JaugeMode::Red);
        }
    }
    m_jauges[0].SetLevel(m_glimoLevel);
    if (m_glimoLevel > 0) {
        return;
    }
    GlimoSetAction(Def::ACTION_DROWN);
    // Without focus GlimoStepSpecial returns before the swim step, so the drowning is not started
    // again on the next frame.
    m_glimoFocus = false;
    HeroStates::DrownClears.Clear(*this);
    m_glimoRestart = true;
    m_glimoActionOuf = 0;
    m_jauges[0].SetHide(true);
    m_jauges[1].SetHide(true);
    PlaySound(SoundId::Drown, m_glimoPos);
}

void Decor::GlimoStepSurf(GlimoFrame& f)
{
    using D = Def;
    double& vy = m_glimoVitesseY;
    if (m_glimoTransport == -1) {
        if (m_glimoSpeedY < 0.0 || (m_keyPress & D::KEY_JUMP) != 0) {
            if (vy > -kStrokeLimit) {
                vy -= 1.0;
            }
        } else {
            double limit = kStrokeLimit;
            if (m_glimoSpeedY <= 0.0) {
                limit = kSurfFloat;
                if (vy > kSurfFloat) {
                    vy -= 1.0;
                }
            }
            if (vy < limit) {
                vy += 1.0;
            }
        }
        // The surfer floats on the surface line: a little below it he is lifted
        // back onto it.
        int y = f.end.Y + static_cast<int>(vy) + GLIMOSURF;
        // Y grows downwards. At rest on a cell border the speed of -2 gives a remainder of
        // kCellSize - 2, which is above 30, so y is rounded up to the same border and he stays
        // put. A remainder of 30 or less is kept, which lets a push downwards take effect.
        if (Mod(y, kCellSize) > kSurfCatch) {
            y = (y / kCellSize + 1) * kCellSize;
        }
        f.end.Y = y - GLIMOSURF;
    }

    if (GlimoAccelerate(kSwimTopSpeed, 1.0) == 0) {
        GlimoBrake(2.0);
    }
    const int paddle = Tables::table_vitesse_surf[Mod(m_glimoPhase, 12) / 2];
    f.end.X += static_cast<int>(paddle * m_glimoVitesseX / 10.0);

    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= kSurfTurnPhase) {
        m_glimoAction = D::ACTION_MARCH;
        m_glimoDir = Flip(m_glimoDir);
    }
    if ((m_keyPress & ~D::KEY_FIRE) == 0 && m_glimoSpeedX == 0.0 && m_glimoSpeedY == 0.0 &&
        m_glimoAction == D::ACTION_MARCH) {
        GlimoSetAction(D::ACTION_STOP);
    }
}

} // namespace WindowsPhoneTorvelGlimo
