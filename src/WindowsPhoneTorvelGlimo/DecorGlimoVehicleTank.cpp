/*
 * Drives the tank for one frame: it fires, falls through the shared wheel rule, then accelerates
 * or brakes and turns. Firing changes the horizontal speed before steering is applied, so the
 * recoil already counts in the same frame.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int kFireEndPhase = 6;
constexpr int kTurnPhase = 12;
constexpr int kMuzzle = 35;
constexpr int kBulletSpeed = 5;
constexpr double kRecoil = 12.0;
constexpr int kFireDelay = 10;
constexpr double kTopSpeed = 12.0;

} // namespace

void Decor::GlimoStepTank(GlimoFrame& f)
{
    using D = Def;
    // Ending the old shot first lets a new one start in this same call once the delay has run out.
    if (m_glimoAction == D::ACTION_FIRETANK && m_glimoPhase >= kFireEndPhase) {
        GlimoSetAction(D::ACTION_STOP);
    }

    if ((m_keyPress & D::KEY_FIRE) != 0 && m_glimoTimeFire == 0 && m_glimoAction != D::ACTION_TURN) {
        if (m_glimoBullet > 0) {
            const bool left = m_glimoDir == D::DIR_LEFT;
            // At X 200 the bullet starts at 165 facing left and at 235 facing right.
            const TinyPoint muzzle(m_glimoPos.X + (left ? -kMuzzle : kMuzzle), m_glimoPos.Y);
            const int s = ObjectStart(muzzle, ObjectType::GlueBullet, left ? -kBulletSpeed : kBulletSpeed);
            // The shot pushes the tank back, away from where it fires.
            m_glimoVitesseX += left ? kRecoil : -kRecoil;
            if (s != -1) {
                GlimoSetAction(D::ACTION_FIRETANK);
                PlaySound(SoundId::Shot, m_glimoPos);
                m_glimoTimeFire = kFireDelay;
                m_glimoBullet--;
            }
        } else {
            PlaySound(SoundId::NoBullets, m_glimoPos);
        }
    }

    if (m_glimoVitesseX == 0.0 && m_glimoAction == D::ACTION_MARCH) {
        GlimoSetAction(D::ACTION_STOP);
    }
    m_glimoMotorHigh = m_glimoAction != D::ACTION_STOP;
    GlimoStepWheelsFall(f);

    if (GlimoAccelerate(kTopSpeed, 1.0) == 0) {
        // Without steering, a recoil of 12 from rest moves the tank 9, 6 and 3 pixels, then it
        // stands still.
        GlimoBrake(3.0);
    }
    if (m_glimoAction == D::ACTION_TURN) {
        m_glimoVitesseX = 0.0;
    }
    f.end.X += static_cast<int>(m_glimoVitesseX);

    if (m_glimoAction == D::ACTION_TURN && m_glimoPhase >= kTurnPhase) {
        GlimoSetAction(D::ACTION_STOP);
        m_glimoDir = m_glimoDir == D::DIR_LEFT ? D::DIR_RIGHT : D::DIR_LEFT;
    }
}

} // namespace WindowsPhoneTorvelGlimo
