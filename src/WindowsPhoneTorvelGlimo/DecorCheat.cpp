#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// The enemies the clean-up cheat blows away: creatures, wasps, catchers and the
// enemy vehicles.
bool IsCleanable(int type)
{
    switch (type) {
    case 2:
    case 3:
    case 96:
    case 97:
    case 4:
    case 16:
    case 17:
    case 20:
    case 44:
    case 54:
    case 32:
    case 33:
        return true;
    default:
        return false;
    }
}

} // namespace

void Decor::CheatAction(int cheat)
{
    using Code = Tables::CheatCodes;
    switch (static_cast<Code>(cheat)) {
    case Code::OpenDoors:
        m_bCheatDoors = !m_bCheatDoors;
        AdaptDoors(m_bPrivate);
        break;

    case Code::CleanAll:
        for (int i = 0; i < MAXMOVEOBJECT; i++) {
            MoveObject& o = m_moveObject[i];
            if (!IsCleanable(o.type)) {
                continue;
            }
            o.type = 8;
            o.phase = 0;
            o.posCurrent = TinyPoint(o.posCurrent.X - 34, o.posCurrent.Y - 34);
            o.posStart = o.posCurrent;
            o.posEnd = o.posCurrent;
            MoveObjectStepIcon(i);
            m_decorAction = 1;
            m_decorPhase = 0;
            PlaySound(10, o.posCurrent);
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
            if (o.type != 5) {
                continue;
            }
            o.type = 0;
            m_nbTresor++;
            OpenDoorsTresor();
            PlaySound(11, o.posCurrent);
        }
        break;

    case Code::EndGoal:
        for (const MoveObject& o : m_moveObject) {
            if (o.type != 7 && o.type != 21) {
                continue;
            }
            m_glimoPos = o.posCurrent;
            if (m_nbTresor < m_totalTresor) {
                PlaySound(13, o.posCurrent);
            } else {
                if (o.type == 21) {
                    m_bFoundCle = true;
                }
                for (int engine : {16, 18, 29, 31}) {
                    StopSound(engine);
                }
                PlaySound(14, o.posCurrent);
                m_glimoAction = Def::ACTION_WIN;
                m_glimoPhase = 0;
                m_glimoFocus = false;
                m_glimoFront = true;
                m_glimoAir = false;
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

    if (!m_glimoShield && !m_glimoHide && !m_glimoCloud && !m_glimoPower) {
        m_jauges[1].SetHide(true);
    }
    // A cheat may have taken the vehicle away: its engine loops must not outlive it.
    if (!m_glimoHelico && !m_glimoOver) {
        StopSound(SoundId::HelicopterHigh);
        StopSound(SoundId::HelicopterLow);
    }
    if (!m_glimoJeep && !m_glimoTank) {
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
