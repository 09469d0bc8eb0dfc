#include "DecorShared.h"

#include <exception>

namespace WindowsPhoneTorvelGlimo {

namespace {

// Objects that would otherwise blink in step with every other one of their kind.
bool StartsOnRandomPhase(int type)
{
    using T = ObjectType;
    for (T t : {T::Creature, T::HangingCreature, T::Treasure, T::Egg, T::Shield, T::Lollipop, T::InvertPotion,
                T::SleepingFollower, T::ChasingFollower}) {
        if (type == t) {
            return true;
        }
    }
    return false;
}

} // namespace

void Decor::PlayPrepare(bool bTest)
{
    if (bTest) {
        m_nbVies = 3;
    }
    m_glimoPos = m_glimoStartPos;
    m_glimoDir = m_glimoStartDir;
    m_glimoIcon = m_glimoDir == Def::DIR_LEFT ? HeroIcon::StandLeft : HeroIcon::StandRight;
    m_glimoAction = Def::ACTION_STOP;
    m_glimoPhase = 0;
    m_glimoFocus = true;

    // The skateboard and the wind are kept: they belong to the place, not the run.
    HeroStates::RestartClears.Clear(*this);
    ResetRunCounters(*this);
    m_totalTresor = 0;
    for (const MoveObject& object : m_moveObject) {
        if (object.type == ObjectType::Treasure) {
            m_totalTresor++;
        }
    }

    for (MoveObject& object : m_moveObject) {
        object.posCurrent = object.posStart;
        object.step = 1;
        object.time = 0;
        object.phase = 0;
        if (StartsOnRandomPhase(object.type)) {
            object.phase = m_random->Next(23);
        }
        if (object.type == ObjectType::GlueBullet) {
            object.type = ToInt(ObjectType::None);
        }
    }
    m_goalPhase = 0;
    MoveObjectSort();

    m_scrollPoint = m_glimoPos;
    m_scrollAdd = TinyPoint(0, 0);
    m_glimoPosHelico.X = -1;
    m_glimoMotorSound = 0;
    m_glimoFront = false;
    m_glimoNoBarre = 0;
    m_glimoValidPos = m_glimoPos;
    m_glimoFifoNb = 0;
    m_glimoTimeFire = 0;
    m_voyageIcon = -1;

    m_jauges[0].SetHide(true);
    m_jauges[1].SetHide(true);
    m_bFoundCle = false;
    m_term = 0;
    m_time = 0;
    m_bPause = 0;

    MoveStep();

    m_scrollPoint = TinyPoint(m_glimoPos.X + m_scrollAdd.X + kHeroHalf, m_glimoPos.Y + m_scrollAdd.Y + kHeroHalf);
}

void Decor::MoveStep()
{
    try {
        MoveObjectStep();
        ByeByeStep();
        GlimoStep();
        MoveHotSpot();
        AdaptMotorVehicleSound();
    } catch (const std::exception&) {
        // Dropped on purpose: one bad step must not end the mission, and the
        // next step starts from whatever state this one reached. Only counted,
        // so that the soak tests can tell a fault hidden here.
        discardedSteps_++;
    }
}

} // namespace WindowsPhoneTorvelGlimo
