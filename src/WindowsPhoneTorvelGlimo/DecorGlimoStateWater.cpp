/*
 * Switches the hero between land, the surface (m_glimoSurf) and deep water (m_glimoNage) according
 * to where he is. GlimoStep calls it after GlimoStepResolve, so it judges the position he has
 * really reached. The blocks run in order, and each sees the flags and position left by the one
 * before: entering at the surface, diving, surfacing, jumping out, then drifting out. The air
 * gauge is shown on diving and hidden again on surfacing or leaving.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// GlimoStepDrown takes one unit every fifth tick, so a full supply lasts about 500 ticks.
constexpr int kFullAir = 100;
constexpr double kJumpOut = -12.0;
constexpr double kJumpOutPower = -16.0;
constexpr double kCarriedJumpOut = -10.0;
constexpr int kClimbOut = 10;
constexpr int kDropOut = 30;

int Mod(int a, int n)
{
    const int r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace

void Decor::GlimoStepWater()
{
    using D = Def;
    // The water does not take a carried or hanging hero.
    static constexpr HeroGroup kKeptOutOfWater = HeroStates::Carried + HeroStates::Hanging;
    if (kKeptOutOfWater.Any(*this) || !m_glimoFocus) {
        return;
    }
    const auto hideAir = [this] { m_jauges[0].SetHide(true); };

    if (HeroStates::InWater.None(*this) && IsSurfWater(m_glimoPos)) {
        m_glimoSurf = true;
        m_scrollAdd = TinyPoint(0, 0);
        m_glimoAir = false;
        GlimoSetAction(D::ACTION_STOP);
        m_glimoVitesseX = 0.0;
        m_glimoVitesseY = 0.0;
        MoveObjectPlouf(m_glimoPos);
        if (m_glimoTransport != -1) {
            m_glimoPos.Y -= 10;
            m_glimoTransport = -1;
        }
        if (m_glimoCloud) {
            m_glimoCloud = false;
            GlimoHideTimer();
        }
    }

    // A hero already at the surface keeps his action and speed, so his dive carries on; one who
    // drops straight into deep water is stopped and makes the splash. Each dive starts with full
    // air and a blue gauge.
    if (!m_glimoNage && !IsSurfWater(m_glimoPos) && IsDeepWater(m_glimoPos)) {
        if (!m_glimoSurf) {
            GlimoSetAction(D::ACTION_STOP);
            m_glimoVitesseX = 0.0;
            m_glimoVitesseY = 0.0;
            MoveObjectPlouf(m_glimoPos);
        }
        m_glimoNage = true;
        m_glimoSurf = false;
        // Gravity has no hold under water.
        m_glimoAir = false;
        m_glimoLevel = kFullAir;
        m_jauges[0].SetLevel(kFullAir);
        m_jauges[0].SetMode(JaugeMode::Blue);
        m_jauges[0].SetHide(false);
    }

    if (m_glimoNage && IsSurfWater(m_glimoPos)) {
        m_glimoNage = false;
        m_glimoSurf = true;
        PlaySound(SoundId::Surface, m_glimoPos);
        hideAir();
    }

    const bool inWater = HeroStates::InWater.Any(*this);
    const int rowOffset = Mod(m_glimoPos.Y, kCellSize);
    // He can jump out only at these two heights within a cell, with IsOutWater true 60 pixels
    // higher and the jump key held.
    if (inWater && (rowOffset == 52 || rowOffset == 32) && IsOutWater(TinyPoint(m_glimoPos.X, m_glimoPos.Y - 60)) &&
        (m_keyPress & D::KEY_JUMP) != 0) {
        m_glimoNage = false;
        m_glimoSurf = false;
        GlimoSetAction(D::ACTION_AIR);
        m_glimoAir = true;
        m_glimoVitesseX = 0.0;
        m_glimoVitesseY = m_glimoPower ? kJumpOutPower : kJumpOut;
        MoveObjectTiplouf(m_glimoPos);
        PlaySound(SoundId::LeaveWater, m_glimoPos);
        hideAir();
    }

    // The state is read again because the jump above may just have ended it; inWater would be out
    // of date.
    if (HeroStates::InWater.Any(*this) && IsOutWater(m_glimoPos)) {
        if (m_glimoVitesseY < 0.0) {
            if (m_glimoTransport == -1) {
                // Swimming up does not lift the hero out of the water by itself.
                m_glimoPos = m_glimoLastPos;
            } else {
                m_glimoTransport = -1;
                m_glimoNage = false;
                m_glimoSurf = false;
                GlimoSetAction(D::ACTION_AIR);
                m_glimoAir = true;
                m_glimoPos.Y -= kClimbOut;
                m_glimoVitesseX = 0.0;
                m_glimoVitesseY = kCarriedJumpOut;
                PlaySound(SoundId::LeaveWater, m_glimoPos);
                hideAir();
            }
        } else {
            m_glimoNage = false;
            m_glimoSurf = false;
            m_glimoAir = false;
            // Sinking out moves him 30 pixels down and into ACTION_AIR; with no vertical speed he
            // is set 10 pixels up, at rest.
            if (m_glimoVitesseY > 0.0) {
                GlimoSetAction(D::ACTION_AIR);
                m_glimoPos.Y += kDropOut;
            } else {
                GlimoSetAction(D::ACTION_STOP);
                m_glimoPos.Y -= kClimbOut;
            }
            m_glimoVitesseX = 0.0;
            m_glimoVitesseY = 0.0;
            PlaySound(SoundId::LeaveWater, m_glimoPos);
            hideAir();
        }
    }

    // The test keeps m_glimoTimeOuf from being set back to 0 on every frame spent in the water.
    if (HeroStates::InWater.Any(*this) && m_glimoActionOuf != D::ACTION_OUF1a) {
        m_glimoActionOuf = D::ACTION_OUF1a;
        m_glimoTimeOuf = 0;
    }
}

} // namespace WindowsPhoneTorvelGlimo
