#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

bool IsDeathAction(int action)
{
    return action == Def::ACTION_CLEAR1 || (action >= Def::ACTION_CLEAR2 && action <= Def::ACTION_CLEAR8);
}

} // namespace

void Decor::GlimoStepGravity(GlimoFrame& f)
{
    const bool footOrSkate =
        GlimoOnFoot() || (m_glimoSkate && !m_glimoHelico && !m_glimoOver && !m_glimoJeep && !m_glimoTank &&
                          !m_glimoNage && !m_glimoSurf && !m_glimoSuspend && !m_glimoBalloon && !m_glimoEcrase);
    const bool jumpHeld = (m_keyPress & Def::KEY_JUMP) != 0;

    if (footOrSkate && !m_glimoAir && m_glimoTransport == -1 && m_glimoFocus && f.groundFree) {
        GlimoSetAction(Def::ACTION_AIR);
        m_glimoVitesseY = 1.0;
        m_glimoAir = true;
    }

    // Springs (IsRessort, hazards and pickups) bounce the hero here once that
    // concern exists.

    if (jumpHeld && footOrSkate && m_glimoFocus && !m_glimoAir && m_glimoAction != Def::ACTION_JUMP &&
        m_glimoAction != Def::ACTION_TURN) {
        GlimoSetAction(Def::ACTION_JUMP);
    }
    if (jumpHeld && m_glimoAction == Def::ACTION_JUMP && m_glimoPhase >= 3) {
        GlimoSetAction(Def::ACTION_AIR);
        PlaySound(SoundId::Jump, m_glimoPos);
        if (m_glimoSkate) {
            m_glimoVitesseY = m_glimoPower ? -17.0 : -13.0;
        } else if (IsNormalJump(m_glimoPos)) {
            m_glimoVitesseY = m_glimoPower ? -26.0 : -16.0;
        } else {
            m_glimoVitesseY = m_glimoPower ? -16.0 : -12.0;
        }
        m_glimoAir = true;
    }
    f.tookOff = m_glimoAir && !f.airStart;

    if (!m_glimoAir) {
        return;
    }
    if (f.headHit && m_glimoVitesseY < 0.0) {
        if (m_glimoVitesseY < -14.0 && !IsDeathAction(m_glimoAction) && !m_glimoSkate) {
            m_glimoJumpAie = true;
            PlaySound(SoundId::Bonk, m_glimoPos);
        } else {
            PlaySound(SoundEnviron(ToInt(SoundId::Bump), f.headIcon), m_glimoPos);
        }
        m_glimoVitesseY = 1.0;
    }
    f.end.Y += static_cast<int>(2.0 * m_glimoVitesseY);
    if (m_glimoVitesseY < 20.0) {
        m_glimoVitesseY += 2.0;
    }

    if (m_glimoVitesseY >= 0.0) {
        TinyRect feet = GlimoRect(f.end);
        feet.Top = f.end.Y + kHeroHalf;
        feet.Bottom = f.end.Y + kHeroBox.bottom + 1;
        if (DecorDetect(feet)) {
            f.end.Y = f.end.Y / 32 * 32 + GLIMOOFFY;
            PlaySound(SoundEnviron(ToInt(SoundId::Land), m_detectIcon), m_glimoPos);
            if (m_glimoFocus) {
                GlimoSetAction(Def::ACTION_STOPJUMP);
            }
            m_glimoAir = false;
            if (m_glimoJumpAie) {
                m_glimoJumpAie = false;
                GlimoSetAction(Def::ACTION_JUMPAIE);
            }
        }
        // Landing on a lift (AscenseurDetect, boxes and lifts) goes here.
    }
}

} // namespace WindowsPhoneTorvelGlimo
