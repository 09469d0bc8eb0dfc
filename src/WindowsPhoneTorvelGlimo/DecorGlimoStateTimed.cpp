/*
 * Runs down the hero's timed states and lays the trails of some of them. GlimoStepTimedStates
 * walks a table of flags that share the counter m_glimoTimeShield, lowers it, warns near the end
 * for some, and at zero clears the flag and leaves the effect its StateEnd selects. GlimoLayTrail
 * then drops an object where a moving hero is and notes the place in m_glimoPosMagic, from which
 * the next distance is measured.
 */
#include "DecorShared.h"

#include <cstdlib>

namespace WindowsPhoneTorvelGlimo {

namespace {

enum class StateEnd { Quiet, Invert, Balloon, Squashed };

// One timed state: its flag, how many frames each unit of the shared counter
// lasts, the warning near its end (0 for none) and what its end leaves behind.
struct TimedState {
    // A pointer to member, so one loop can read and clear each flag through it.
    bool Decor::*flag;
    int period;
    int warnAt;
    SoundId warning;
    StateEnd end;
};

// With 100 units, the periods give about 500 frames of shield, 300 of power and 200 of balloon.
constexpr TimedState kTimedStates[] = {
    {&Decor::m_glimoShield, 5, 10, SoundId::ShieldOff, StateEnd::Quiet},
    {&Decor::m_glimoPower, 3, 20, SoundId::PowerOff, StateEnd::Quiet},
    {&Decor::m_glimoCloud, 4, 25, SoundId::CloudEnd, StateEnd::Quiet},
    {&Decor::m_glimoHide, 4, 20, SoundId::Unhide, StateEnd::Quiet},
    {&Decor::m_glimoInvert, 3, 0, SoundId::Click, StateEnd::Invert},
    {&Decor::m_glimoBalloon, 2, 0, SoundId::Click, StateEnd::Balloon},
    {&Decor::m_glimoEcrase, 2, 0, SoundId::Click, StateEnd::Squashed},
};

constexpr int kInvertReach = 100;
constexpr int kTrailGap = 39;
constexpr int kGhostGap = 9;

} // namespace

void Decor::GlimoStepTimedStates()
{
    const TinyPoint hero = m_glimoPos;
    for (const TimedState& state : kTimedStates) {
        if (!(this->*state.flag)) {
            continue;
        }
        // Tested before the countdown, so the step that brings the counter to 0 leaves this flag
        // up until the next call.
        if (m_glimoTimeShield <= 0) {
            this->*state.flag = false;
            GlimoHideTimer();
            switch (state.end) {
            case StateEnd::Quiet:
                break;
            case StateEnd::Invert: {
                const TinyPoint around[] = {{hero.X - kInvertReach, hero.Y},
                                            {hero.X + kInvertReach, hero.Y},
                                            {hero.X, hero.Y - kInvertReach},
                                            {hero.X, hero.Y + kInvertReach}};
                for (TinyPoint p : around) {
                    ObjectStart(p, ObjectType::InvertSparkle, 0);
                }
                PlaySound(SoundId::InvertEnd, hero);
                break;
            }
            case StateEnd::Balloon:
                GlimoBurstAtHero(ObjectType::Explosion6);
                PlaySound(SoundId::Boing, hero);
                break;
            case StateEnd::Squashed:
                m_glimoAir = true;
                GlimoSparkles(hero, ObjectType::SmallSparkle);
                GlimoBurstAtHero(ObjectType::Explosion5);
                PlaySound(SoundId::Boing, hero);
                break;
            }
            continue;
        }
        if (m_time % state.period == 0) {
            // Two flags raised together, such as power and inversion, both take units here, so the
            // counter runs out sooner.
            m_glimoTimeShield--;
            m_jauges[1].SetLevel(m_glimoTimeShield);
            if (state.warnAt != 0 && m_glimoTimeShield == state.warnAt) {
                PlaySound(state.warning, hero);
            }
        }
    }

    // Sideways and vertical distance are added: 25 across and 15 down make 40, just enough for a
    // power sparkle.
    const int moved = std::abs(hero.X - m_glimoPosMagic.X) + std::abs(hero.Y - m_glimoPosMagic.Y);
    if (m_glimoPower && moved > kTrailGap) {
        GlimoLayTrail(ObjectType::PowerSparkle);
    }
    if (m_glimoShield && moved > kTrailGap) {
        GlimoLayTrail(ObjectType::ShieldTrail);
    }
    if (m_glimoHide && moved > kGhostGap) {
        GlimoLayTrail(ObjectType::HideGhost);
    }
}

void Decor::GlimoLayTrail(ObjectType type)
{
    const int s = MoveObjectFree();
    // With no free slot m_glimoPosMagic stays as it is, so the next frame tries again.
    if (s == -1) {
        return;
    }
    MoveObject& o = m_moveObject[s];
    o.type = ToInt(type);
    o.phase = 0;
    o.posStart = m_glimoPos;
    o.posEnd = m_glimoPos;
    o.posCurrent = m_glimoPos;
    o.step = 1;
    o.time = 0;
    if (type == ObjectType::HideGhost) {
        // The ghost is the hero's own picture of this frame, fading where he was.
        o.icon = m_glimoIcon;
        o.channel = Def::CHGLIMO;
    }
    MoveObjectStepIcon(s);
    m_glimoPosMagic = m_glimoPos;
}

} // namespace WindowsPhoneTorvelGlimo
