#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// One idle gesture: when a pending one may start (its age in frames), the sound
// it starts with, a cue sound at a later phase and the phase at which it ends.
struct Gesture {
    int action;
    int minAge;     // plays when the age is greater than this
    int maxAge;     // and not greater than this
    int startSound; // kNoSound for none
    int cuePhase;
    int cueSound;
    int endPhase;
    bool armsMockeryDelay; // the cue also holds back the next mocking gesture
};

constexpr int AnyAge = 1 << 30;
constexpr int MockeryDelay = 300;

// ACTION_OUF2 is never queued: it is started directly by the decoy rule, but it
// ends here like the others.
constexpr int Silent = kNoSound;
constexpr int Whistle = ToInt(SoundId::Whistle);
constexpr int Giggle = ToInt(SoundId::Giggle);
constexpr int Yawn = ToInt(SoundId::Yawn);
constexpr int Hum = ToInt(SoundId::Hum);
constexpr int Mock = ToInt(SoundId::Mock);

constexpr Gesture Gestures[] = {
    {Def::ACTION_OUF1a, 50, AnyAge, Whistle, 0, Silent, 29, false},
    {Def::ACTION_OUF1b, 50, AnyAge, Silent, 4, Whistle, 29, false},
    {Def::ACTION_OUF2, AnyAge, AnyAge, Silent, 0, Silent, 32, false},
    {Def::ACTION_OUF3, 60, AnyAge, Yawn, 0, Silent, 34, false},
    {Def::ACTION_OUF4, -AnyAge, 9, Hum, 0, Silent, 40, false},
    {Def::ACTION_OUF5, 10, 49, Silent, 4, Giggle, 44, false},
    {Def::ACTION_MOCKERY, -AnyAge, 19, Silent, 1, Mock, 92, true},
    {Def::ACTION_MOCKERYi, -AnyAge, 19, Silent, 6, Mock, 104, true},
    {Def::ACTION_MOCKERYp, -AnyAge, 19, Silent, 4, Giggle, 60, false},
};

const Gesture* FindGesture(int action)
{
    for (const Gesture& g : Gestures) {
        if (g.action == action) {
            return &g;
        }
    }
    return nullptr;
}

bool IsMockery(int action)
{
    return action == Def::ACTION_MOCKERY || action == Def::ACTION_MOCKERYi || action == Def::ACTION_MOCKERYp;
}

} // namespace

bool Decor::IsGlimoAnimBusy() const
{
    return HeroStates::Carried.Any(*this);
}

int Decor::GlimoOufSound(int action, int phase)
{
    const Gesture* g = FindGesture(action);
    if (g == nullptr) {
        return kNoSound;
    }
    if (phase == 0) {
        return g->startSound;
    }
    return phase == g->cuePhase ? g->cueSound : kNoSound;
}

void Decor::GlimoOufStep()
{
    const bool inWater = HeroStates::InWater.Any(*this);
    if (m_glimoActionOuf != 0 && m_glimoFocus && !IsGlimoAnimBusy() && !inWater && m_glimoAction == Def::ACTION_STOP) {
        const Gesture* g = FindGesture(m_glimoActionOuf);
        if (g != nullptr && m_glimoTimeOuf > g->minAge && m_glimoTimeOuf <= g->maxAge) {
            m_glimoAction = g->action;
            m_glimoPhase = 0;
            if (const int sound = GlimoOufSound(g->action, 0); sound != kNoSound) {
                PlaySound(sound, m_glimoPos);
            }
        }
        // Examined once: a gesture that missed its moment is not kept for later.
        m_glimoActionOuf = 0;
    }
    if (m_glimoAction == Def::ACTION_MARCH && !inWater && !IsMockery(m_glimoActionOuf)) {
        m_glimoActionOuf = 0;
    }

    if (m_glimoActionOuf != 0) {
        m_glimoTimeOuf++;
    }
    if (m_glimoTimeMockery > 0) {
        m_glimoTimeMockery--;
    }
}

bool Decor::GlimoOufEnd()
{
    const Gesture* g = FindGesture(m_glimoAction);
    if (g == nullptr) {
        return false;
    }
    if (g->cuePhase != 0 && m_glimoPhase == g->cuePhase) {
        PlaySound(g->cueSound, m_glimoPos);
        if (g->armsMockeryDelay) {
            m_glimoTimeMockery = MockeryDelay;
        }
    }
    if (m_glimoPhase < g->endPhase) {
        return false;
    }
    const bool frightened = m_glimoAction == Def::ACTION_OUF4;
    m_glimoAction = Def::ACTION_STOP;
    m_glimoPhase = 0;
    m_glimoFocus = true;
    if (frightened) {
        GlimoOufBackOff();
    }
    return true;
}

} // namespace WindowsPhoneTorvelGlimo
