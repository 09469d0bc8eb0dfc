/*
 * Runs the hero through one frame, from stored input to final position. f.end is where he is
 * heading: carrying, wind and the rule steps shift it, GlimoStepResolve tests it and writes
 * m_glimoPos, and the steps after that work from the position reached. GlimoFrame hands the facts
 * of the frame from step to step, so a step must not move ahead of the one that fills in what it
 * reads.
 */
#include "DecorShared.h"
#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

void Decor::SetSpeedX(double speed)
{
    m_glimoSpeedX = m_glimoInvert ? -speed : speed;
}

void Decor::SetSpeedY(double speed)
{
    m_glimoSpeedY = speed;
}

void Decor::KeyChange(int keyPress)
{
    m_keyPress = keyPress;
}

bool Decor::GlimoOnFoot() const
{
    return HeroStates::OffFoot.None(*this);
}

bool Decor::GlimoInVehicle() const
{
    return HeroStates::InVehicle.Any(*this);
}

// Restarts the phase even when the action stays the same; a rule that sets its action every frame
// needs GlimoKeepAction instead.
void Decor::GlimoSetAction(int action)
{
    m_glimoAction = action;
    m_glimoPhase = 0;
}

void Decor::GlimoStep()
{
    GlimoFrame f;
    GlimoAdjust();
    // GlimoStepWater puts the hero back here when he swims up out of the water.
    m_glimoLastPos = m_glimoPos;
    f.end = {m_glimoPos.X + m_glimoVector.X, m_glimoPos.Y + m_glimoVector.Y};
    f.airStart = m_glimoAir;
    f.actionStart = m_glimoAction;

    if (m_glimoFocus && f.end.Y > kFallOutY) {
        GlimoDead(Def::ACTION_CLEAR2, -1);
        m_glimoRestart = true;
        m_glimoAir = true;
        m_glimoPos.Y = m_glimoPos.Y / kCellSize * kCellSize + GLIMOOFFY;
        PlaySound(SoundId::Fall, m_glimoPos);
        return;
    }

    if (m_glimoVector.X != 0 || m_glimoVector.Y != 0) {
        TinyRect carried = GlimoRect(m_glimoPos);
        carried.Top = m_glimoPos.Y + kHeroBox.top;
        carried.Bottom = m_glimoPos.Y + kHeroBox.bottom;
        TestPath(carried, m_glimoPos, f.end);
    }

    // GlimoStepWind only raises the flag, so it has to be lowered first; GlimoStepResolve reads
    // it.
    m_glimoVent = false;
    GlimoStepWind(f);

    if (m_glimoTransport == -1) {
        TinyRect feet = GlimoRect(f.end);
        feet.Top = f.end.Y + kHeroBox.bottom;
        feet.Bottom = f.end.Y + kHeroBox.bottom + 1;
        f.groundFree = !DecorDetect(feet);
    }
    TinyRect head = GlimoRect(f.end);
    head.Top = f.end.Y + 10;
    head.Bottom = f.end.Y + 20;
    f.headHit = DecorDetect(head);
    f.headIcon = m_detectIcon;

    GlimoStepGravity(f);
    GlimoStepTimedEnds();
    GlimoStepStateEnds();
    GlimoOufEnd();
    GlimoStepLook();
    GlimoStepWalk(f);
    GlimoStepDrift(f);
    GlimoStepSpecial(f);
    GlimoStepResolve(f);
    GlimoStepVertigo(f);
    GlimoSearchIcon();
    GlimoStepTimedStates();
    if (m_glimoTimeNoAsc > 0) {
        m_glimoTimeNoAsc--;
    }
    GlimoStepCrash();
    GlimoStepWater();
    GlimoStepSink();
    GlimoStepGrab();
    if (m_glimoNoBarre > 0) {
        m_glimoNoBarre--;
    }
    GlimoStepHazards();
    GlimoMockeryStep();
    GlimoStepContacts();
    GlimoStepCaisseFollow(f);
    // The idle animations also keep their clock and the mocking delay.
    GlimoOufStep();
    if (m_glimoTimeFire > 0) {
        m_glimoTimeFire--;
    }
    // While X is not -1 GlimoTakeVehicle refuses to board, so a hero who has just got off must
    // first move more than 30 pixels on one axis.
    if (m_glimoPosHelico.X != -1 &&
        (std::abs(m_glimoPos.X - m_glimoPosHelico.X) > 30 || std::abs(m_glimoPos.Y - m_glimoPosHelico.Y) > 30)) {
        m_glimoPosHelico.X = -1;
    }
    GlimoStepTeleportEnd();
    // Boarding and leaving a vehicle clear the button, so a press still set here found no use and
    // gets the refusal.
    if (m_glimoAction == Def::ACTION_STOP && ButtonPressed_ == Def::ButtonGlyph::PlayAction) {
        ButtonPressed_ = Def::ButtonGlyph::None;
        GlimoSetAction(Def::ACTION_NON);
        PlaySound(SoundId::Refusal, m_glimoPos);
    }
    GlimoStepDeathEnd();
    GlimoStepMissionEnd();
    if (m_glimoAction != f.actionStart) {
        if (f.actionStart == Def::ACTION_MOCKERY || f.actionStart == Def::ACTION_MOCKERYi) {
            StopSound(SoundId::Mock);
        } else if (f.actionStart == Def::ACTION_MOCKERYp) {
            StopSound(SoundId::Giggle);
        }
    }
    GlimoStepSafe(f);
    GlimoScrollFollow();
    if (m_time % 4 == 0) {
        PosSound(m_glimoPos);
    }
    VoyageStep();
    m_glimoLastSpeedX = m_glimoSpeedX;
    m_glimoLastSpeedY = m_glimoSpeedY;
    m_lastKeyPress = m_keyPress;
}

} // namespace WindowsPhoneTorvelGlimo
