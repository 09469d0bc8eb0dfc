/*
 * Applies the cheat codes to the running world and gives the cheat buttons their one-letter
 * captions. CheatAction makes its change in one switch over flags, counters and the object table,
 * then falls into a common tail that brings the second gauge and the engine sounds in line with
 * the hero's state. That tail runs after an unknown code too, so a case only has to change the
 * state. Several cases go through the game's own steps, such as AdaptDoors, OpenDoorsTresor and
 * StartShake.
 */
#include "DecorShared.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The enemies the clean-up cheat blows away: creatures, wasps, catchers and the
// enemy vehicles.
bool IsCleanable(int type)
{
    using T = ObjectType;
    for (T t : {T::Creature, T::HangingCreature, T::SleepingFollower, T::ChasingFollower, T::Bulldozer,
                T::SpinningCreature, T::Fish, T::Bird, T::Wasp, T::Catcher, T::EnemyHelicopter, T::EnemyTank}) {
        if (type == t) {
            return true;
        }
    }
    return false;
}

// The engine loops a win silences.
constexpr SoundId EngineLoops[] = {SoundId::HelicopterHigh, SoundId::HelicopterLow, SoundId::EngineHigh,
                                   SoundId::EngineLow};

} // namespace

void Decor::CheatAction(int cheat)
{
    using Code = Tables::CheatCodes;
    switch (static_cast<Code>(cheat)) {
    case Code::OpenDoors:
        m_bCheatDoors = !m_bCheatDoors;
        // Passing the current mode back leaves it unchanged. AdaptDoors can only open doors, so
        // switching the cheat off again does not close those it has already opened.
        AdaptDoors(m_bPrivate);
        break;

    case Code::CleanAll:
        for (int i = 0; i < MAXMOVEOBJECT; i++) {
            MoveObject& o = m_moveObject[i];
            if (!IsCleanable(o.type)) {
                continue;
            }
            // The object turns into its own explosion in the same slot, so the clean-up works even
            // when no slot is free.
            o.type = ToInt(ObjectType::Explosion1);
            o.phase = 0;
            // The same shift up and left that DynamiteStart gives its blast: an object at 100, 100
            // explodes at 66, 66. Start and end follow, so the explosion has no path to travel.
            o.posCurrent = TinyPoint(o.posCurrent.X - 34, o.posCurrent.Y - 34);
            o.posStart = o.posCurrent;
            o.posEnd = o.posCurrent;
            MoveObjectStepIcon(i);
            StartShake(ScreenShake::Blast);
            PlaySound(SoundId::Explosion, o.posCurrent);
        }
        break;

    case Code::SuperGlimo:
        m_bSuperGlimo = !m_bSuperGlimo;
        break;

    case Code::LayEgg:
        m_nbVies = 9;
        break;

    case Code::AllTreasure:
        for (MoveObject& o : m_moveObject) {
            if (o.type != ObjectType::Treasure) {
                continue;
            }
            o.type = ToInt(ObjectType::None);
            m_nbTresor++;
            // Called after each single treasure, with the count already raised. A door that has
            // opened leaves an empty cell, so the next call does not open it twice.
            OpenDoorsTresor();
            PlaySound(SoundId::Treasure, o.posCurrent);
        }
        break;

    case Code::EndGoal:
        for (const MoveObject& o : m_moveObject) {
            if (o.type != ObjectType::Goal && o.type != ObjectType::GoalKey) {
                continue;
            }
            // The hero is moved to the goal even when treasures are missing; he then gets the
            // sound but not the win.
            m_glimoPos = o.posCurrent;
            if (m_nbTresor < m_totalTresor) {
                PlaySound(SoundId::TooEarly, o.posCurrent);
            } else {
                if (o.type == ObjectType::GoalKey) {
                    m_bFoundCle = true;
                }
                for (SoundId engine : EngineLoops) {
                    StopSound(engine);
                }
                PlaySound(SoundId::Win, o.posCurrent);
                m_glimoAction = Def::ACTION_WIN;
                m_glimoPhase = 0;
                m_glimoFocus = false;
                m_glimoFront = true;
                m_glimoAir = false;
                // Every vehicle and power is dropped with the win.
                m_glimoHelico = m_glimoOver = m_glimoJeep = m_glimoTank = m_glimoSkate = false;
                m_glimoNage = m_glimoSurf = false;
                m_glimoVent = false;
                m_glimoSuspend = false;
                m_glimoShield = m_glimoPower = m_glimoCloud = m_glimoHide = false;
                m_glimoInvert = m_glimoBalloon = m_glimoEcrase = false;
                m_glimoTimeShield = 0;
            }
            m_goalPhase = 50;
        }
        break;

    case Code::ShowSecret:
        m_bDrawSecret = !m_bDrawSecret;
        break;

    default:
        break;
    }

    if (HeroStates::Powers.None(*this)) {
        // The tail can hide this gauge but not show it.
        m_jauges[1].SetHide(true);
    }
    // A cheat may have taken the vehicle away: its engine loops must not outlive it.
    if (HeroStates::Flying.None(*this)) {
        StopSound(SoundId::HelicopterHigh);
        StopSound(SoundId::HelicopterLow);
    }
    if (HeroStates::Armoured.None(*this)) {
        StopSound(SoundId::EngineHigh);
        StopSound(SoundId::EngineLow);
    }
}

std::string Decor::GetCheatTinyText(Def::ButtonGlyph glyph)
{
    using G = Def::ButtonGlyph;
    switch (glyph) {
    case G::Cheat1:
        return "D";
    case G::Cheat2:
        return "B";
    case G::Cheat3:
        return "S";
    case G::Cheat4:
        return "E";
    case G::Cheat5:
        return "R";
    case G::Cheat7:
        return "C";
    case G::Cheat8:
        return "T";
    case G::Cheat9:
        return "G";
    default:
        return "";
    }
}

} // namespace WindowsPhoneTorvelGlimo
