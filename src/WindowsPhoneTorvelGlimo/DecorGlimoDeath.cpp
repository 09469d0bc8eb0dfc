#include "DecorShared.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

// How long each way of dying is shown before the hero comes back or the
// mission is lost.
struct DeathLength {
    int action;
    int frames;
};

constexpr DeathLength kDeathLengths[] = {
    {Def::ACTION_CLEAR1, 70}, {Def::ACTION_CLEAR2, 100}, {Def::ACTION_CLEAR3, 70}, {Def::ACTION_CLEAR4, 110},
    {Def::ACTION_CLEAR5, 90}, {Def::ACTION_CLEAR6, 90},  {Def::ACTION_CLEAR7, 90}, {Def::ACTION_CLEAR8, 90},
    {Def::ACTION_DROWN, 90},  {Def::ACTION_GLU, 100},    {Def::ACTION_ELECTRO, 90},
};

// The frames the death action lasts; 0 when the action is no death.
int DeathFrames(int action)
{
    for (const DeathLength& d : kDeathLengths) {
        if (d.action == action) {
            return d.frames;
        }
    }
    return 0;
}

// The soul of a fallen hero and the smoke of a burnt one rise off the screen.
constexpr int kSoulRise = 300;
constexpr int kSmokeRise = 2000;

// The world's bottom edge, and how far below it a falling hero is heard and lost.
constexpr int kSmallWorldHeight = Def::LYIMAGE;
constexpr int kFallHeard = 40;
constexpr int kFallLost = 1000;

} // namespace

bool Decor::IsGlimoDeath(int action)
{
    return action == Def::ACTION_CLEAR1 || (action >= Def::ACTION_CLEAR2 && action <= Def::ACTION_CLEAR8);
}

void Decor::GlimoDead(int action1, int action2)
{
    ByeByeHelico();
    int action = action1;
    if (action2 != -1 && m_random->Next() % 2 != 0) {
        action = action2;
    }
    // Whatever travel is in flight lands now: a life landing later would hand
    // the controls back to a dead hero.
    if (m_voyageIcon != -1) {
        m_voyagePhase = m_voyageTotal;
        VoyageStep();
    }
    GlimoSetAction(action);
    m_glimoFocus = false;
    // The death takes every vehicle and state; a falling hero goes on falling.
    HeroStates::DeathClears.Clear(*this);
    m_glimoRestart = false;
    m_glimoActionOuf = 0;
    m_jauges[0].SetHide(true);
    GlimoHideTimer();
    GlimoStopEngines();

    if (action == Def::ACTION_CLEAR2 || action == Def::ACTION_CLEAR3) {
        const bool soul = action == Def::ACTION_CLEAR2;
        const TinyPoint start = WorldToHud(m_glimoPos);
        const TinyPoint end(start.X, start.Y - (soul ? kSoulRise : kSmokeRise));
        VoyageInit(start, end, soul ? ElementIcon::Soul.first : ElementIcon::BurntSmoke, Def::CHELEMENT);
        PlaySound(SoundId::Ghost, m_glimoPos);
    } else if (action == Def::ACTION_CLEAR4) {
        for (const int speed : {-70, 20, -20}) {
            ObjectStart(m_glimoPos, ObjectType::SmallSparkle, speed);
        }
        PlaySound(SoundId::SawCut, m_glimoPos);
    }
}

void Decor::GlimoStepDeathEnd()
{
    const int frames = DeathFrames(m_glimoAction);
    if (frames != 0 && m_glimoPhase >= frames) {
        if (m_nbVies < 1) {
            m_nbVies = -1;
            m_term = -1;
            DoorsLost();
        } else {
            GlimoSetAction(Def::ACTION_HIDE);
            m_glimoIcon = -1;
            if (m_glimoRestart) {
                m_glimoPos = m_glimoValidPos;
            }
            // The life flies to the hero drawn in the view that will follow him.
            const TinyPoint view = GetPosDecor(m_glimoPos);
            TinyPoint to(m_glimoPos.X - view.X - 30, m_glimoPos.Y - view.Y);
            if (m_pixmap != nullptr) {
                to = m_pixmap->HotSpotToHud(to);
            }
            // The travel takes the life and gives the focus back when it lands.
            VoyageInit(VoyageGetPosVie(m_nbVies), to, HeroIcon::Life, Def::CHGLIMO);
        }
        m_glimoFront = false;
    }

    if (m_glimoFocus) {
        return;
    }
    const int bottom = m_dimDecor.Y == 0 ? kSmallWorldHeight : kWorldPixelsY;
    const int y = m_glimoPos.Y;
    if (y > bottom && y <= bottom + kFallHeard) {
        PlaySound(SoundId::Fall, m_glimoPos);
    }
    if (y > bottom + kFallLost) {
        if (m_glimoRestart && DeathFrames(m_glimoAction) != 0) {
            // A death that restarts from a safe place costs a life, not the
            // mission: the hero waits down there until it ends.
            m_glimoPos.Y = bottom + kFallLost;
            m_glimoVitesseY = 0.0;
            return;
        }
        m_term = -1;
        DoorsLost();
    }
}

} // namespace WindowsPhoneTorvelGlimo
