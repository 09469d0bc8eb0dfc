/*
 * Turns a finished win or world-door action into m_term, the result that names where the game goes
 * next.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int WinEndPhase = 40;
constexpr int WorldDoorEndPhase = 30;

} // namespace

void Decor::GlimoStepMissionEnd()
{
    // The game leaves the world on the first result; a second one would open the
    // next doors once more.
    if (m_term != 0) {
        return;
    }
    if (m_glimoAction == Def::ACTION_WIN && m_glimoPhase >= WinEndPhase) {
        // The order of the tests matters: a private mission returns to the main map whatever its
        // number, and m_bFoundCle counts only outside the main map and final missions.
        if (m_bPrivate) {
            m_term = kMainMapMission;
        } else if (m_mission == kMainMapMission) {
            m_term = kFinalMission;
        } else if (m_mission == kFinalMission) {
            m_term = -2;
        } else if (m_bFoundCle) {
            OpenGoldsWin();
            m_term = kMainMapMission;
        } else {
            OpenDoorsWin();
            m_term = HubOfMission(m_mission);
        }
        return;
    }
    if (m_glimoAction == Def::ACTION_BYE && m_glimoPhase >= WorldDoorEndPhase) {
        const int world = IsWorld(m_glimoPos);
        // With no door at the hero's position m_term stays 0, so a later call can try again.
        if (world == -1) {
            return;
        }
        if (m_mission == kMainMapMission) {
            m_term = HubOfWorld(world);
        } else if (world == kWayBackWorld) {
            m_term = kMainMapMission;
        } else {
            m_term = MissionOfHubDoor(HubOfMission(m_mission), world);
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
