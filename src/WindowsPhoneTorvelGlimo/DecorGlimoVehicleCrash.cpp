/*
 * Destroys what the hero rides: a helicopter whose rotor strip touches the decor, or a vehicle
 * that gets into water. Both steps judge m_glimoPos after GlimoStepResolve has settled it, and
 * leave the hero in ACTION_STOP with the engines stopped.
 */
#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// The rotor reaches above the hero's head.
constexpr int kRotorTop = 4;
constexpr int kRotorBottom = 20;

} // namespace

void Decor::GlimoStepCrash()
{
    if (!m_glimoHelico || !m_glimoFocus || GlimoProtected() || m_glimoPos.Y <= 2) {
        return;
    }
    TinyRect rotor = GlimoRect(m_glimoPos);
    rotor.Top = m_glimoPos.Y + kRotorTop;
    rotor.Bottom = m_glimoPos.Y + kRotorBottom;
    if (!DecorDetect(rotor)) {
        return;
    }
    ByeByeHelico();
    m_glimoHelico = false;
    GlimoSetAction(Def::ACTION_STOP);
    GlimoExplodeAtHero(ObjectType::Explosion2, ScreenShake::Blast);
    PlaySound(SoundId::Explosion, m_glimoPos);
}

void Decor::GlimoStepSink()
{
    // GlimoProtected is not asked here, so protection that spares the rotor does not keep a
    // vehicle from sinking.
    if (!GlimoRiding() || !m_glimoFocus || !(IsSurfWater(m_glimoPos) || IsDeepWater(m_glimoPos))) {
        return;
    }
    ByeByeHelico();
    GlimoSetAction(Def::ACTION_STOP);
    HeroStates::Vehicles.Clear(*this);
    m_glimoRealRotation = 0;
    m_glimoOffsetY = 0;
    GlimoExplodeAtHero(ObjectType::Explosion2, ScreenShake::Blast);
    PlaySound(SoundId::Explosion, m_glimoPos);
}

} // namespace WindowsPhoneTorvelGlimo
