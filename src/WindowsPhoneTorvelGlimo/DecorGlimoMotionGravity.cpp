/*
 * Moves the hero vertically for one frame: it starts falls and jumps, adds the speed to f.end and
 * settles landings on scenery or lifts. m_glimoAir links the stages: a take-off sets it, GlimoLand
 * clears it, and the later stages test it.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

void Decor::GlimoStepGravity(GlimoFrame& f)
{
    const bool footOrSkate = HeroStates::OffFootButSkating.None(*this);
    const bool jumpHeld = (m_keyPress & Def::KEY_JUMP) != 0;

    // Because this sets m_glimoAir before the spring is tried, a hero who starts to fall here gets
    // no bounce in the same frame.
    if (footOrSkate && !m_glimoAir && m_glimoTransport == -1 && m_glimoFocus && f.groundFree) {
        GlimoSetAction(Def::ACTION_AIR);
        m_glimoVitesseY = kFallFirstSpeed;
        m_glimoAir = true;
    }

    GlimoStepSpring();

    // The jump begins on the ground; the take-off below waits until ACTION_JUMP reaches phase 3
    // with the key still held.
    if (jumpHeld && footOrSkate && m_glimoFocus && !m_glimoAir && m_glimoAction != Def::ACTION_JUMP &&
        m_glimoAction != Def::ACTION_TURN) {
        GlimoSetAction(Def::ACTION_JUMP);
    }
    // A hero hanging from a bar jumps off it by the bar rule, not by this one.
    if (jumpHeld && footOrSkate && m_glimoAction == Def::ACTION_JUMP && m_glimoPhase >= 3) {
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
        // Only a rise faster than 14 hurts, so a -16 jump can but a -12 one cannot. GlimoLand
        // shows the pain later.
        if (m_glimoVitesseY < -14.0 && !IsGlimoDeath(m_glimoAction) && !m_glimoSkate) {
            m_glimoJumpAie = true;
            PlaySound(SoundId::Bonk, m_glimoPos);
        } else {
            PlaySound(SoundEnviron(ToInt(SoundId::Bump), f.headIcon), m_glimoPos);
        }
        m_glimoVitesseY = 1.0;
    }
    f.end.Y += static_cast<int>(kFallPixelsPerSpeed * m_glimoVitesseY);
    if (m_glimoVitesseY < kFallSpeedLimit) {
        m_glimoVitesseY += kFallGravity;
    }

    if (m_glimoVitesseY >= 0.0) {
        TinyRect feet = GlimoRect(f.end);
        feet.Top = f.end.Y + kHeroHalf;
        feet.Bottom = f.end.Y + kHeroBox.bottom + 1;
        if (DecorDetect(feet)) {
            // Rounds down to a 32-pixel line: 205 becomes 192 + GLIMOOFFY.
            f.end.Y = f.end.Y / 32 * 32 + GLIMOOFFY;
            // GlimoStepSpring plays its own sound once the hero is down.
            if (!IsRessort(f.end)) {
                PlaySound(SoundEnviron(ToInt(SoundId::Land), m_detectIcon), m_glimoPos);
            }
            GlimoLand();
        }
        GlimoStepLiftLanding(f);
    }
}

void Decor::GlimoLand()
{
    if (m_glimoFocus) {
        GlimoSetAction(Def::ACTION_STOPJUMP);
    }
    m_glimoAir = false;
    // Comes after ACTION_STOPJUMP so that the pain replaces it.
    if (m_glimoJumpAie) {
        m_glimoJumpAie = false;
        GlimoSetAction(Def::ACTION_JUMPAIE);
    }
}

void Decor::GlimoStepLiftLanding(GlimoFrame& f)
{
    // Scenery wins over a lift: GlimoLand has then already cleared m_glimoAir.
    if (!m_glimoAir || m_glimoVitesseY < 0.0) {
        return;
    }
    // The middle of the feet, from the knees down: the carrier's top strip is
    // searched along the whole way of this frame's fall.
    const TinyRect feet(f.end.X + 20, f.end.X + 40, f.end.Y + 27, f.end.Y + kHeroBox.bottom + 1);
    const int lift = AscenseurDetect(feet, m_glimoPos, f.end);
    if (lift == -1) {
        return;
    }
    m_glimoTransport = lift;
    PlaySound(SoundId::Land, m_glimoPos);
    f.end.Y = m_moveObject[lift].posCurrent.Y - kHeroBox.bottom;
    GlimoLand();
}

} // namespace WindowsPhoneTorvelGlimo
