// The end of a mission decided by the hero's last gesture: the win and the world door.

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "decor_world.h"

#include <gtest/gtest.h>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

TEST(MissionEnd, TheWinGestureEndsTheMissionAtItsFortiethFrame)
{
    // Action and phase are set by hand for each row, so a single call of GlimoStepMissionEnd
    // decides the result and no frames have to be played.
    struct Case {
        const char* name;
        int mission;
        bool privateMission;
        bool foundKey;
        int term;
        int openedDoor; // -1: none
    };
    // Mission 23 belongs to world 2. A plain goal leads to its hub, 20, and opens door 23 + 1 =
    // 24; with the key it leads to the main map and opens door 182. A private mission opens
    // nothing.
    const Case cases[] = {
        {"a private mission returns to the main map", 23, true, false, 1, -1},
        {"the main map leads to the final mission", 1, false, false, 199, -1},
        {"the final mission ends the game", 199, false, false, -2, -1},
        {"a goal with a key opens the world's gold door", 23, false, true, 1, 182},
        {"a goal opens the hub's next door", 23, false, false, 20, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decor = TorvelTest::EmptyWorld();
        decor->m_mission = c.mission;
        decor->m_bPrivate = c.privateMission;
        decor->m_bFoundCle = c.foundKey;
        decor->m_glimoAction = Def::ACTION_WIN;
        decor->m_glimoPhase = 39;
        decor->GlimoStepMissionEnd();
        EXPECT_EQ(decor->m_term, 0) << "one frame early";
        decor->m_glimoPhase = 40;
        decor->GlimoStepMissionEnd();
        EXPECT_EQ(decor->m_term, c.term);
        // Walking through all flags also catches a door opened by mistake beside the expected one.
        for (int door = 0; door < Decor::m_doorsLength; door++) {
            EXPECT_EQ(decor->m_doors[door], door == c.openedDoor ? 1 : 0) << "door " << door;
        }
    }
}

TEST(MissionEnd, AnEndedMissionOpensNoFurtherDoor)
{
    auto decor = TorvelTest::EmptyWorld();
    decor->m_mission = 23;
    decor->m_glimoAction = Def::ACTION_WIN;
    decor->m_glimoPhase = 40;
    decor->GlimoStepMissionEnd();
    decor->m_mission = 24; // whatever changed, the first result stands
    decor->m_glimoPhase = 41;
    decor->GlimoStepMissionEnd();
    EXPECT_EQ(decor->m_term, 20);
    EXPECT_EQ(decor->m_doors[24], 1);
    // Had the second call been evaluated with mission 24, door 24 + 1 = 25 would be open.
    EXPECT_EQ(decor->m_doors[25], 0);
}

TEST(MissionEnd, TheWorldDoorGestureLeadsWhereTheDoorUnderTheHeroGoes)
{
    struct Case {
        const char* name;
        int mission;
        int icon; // under the hero's centre, -1 for no door
        int term;
    };
    // The result depends on mission and icon together. In hub 20 icon 174 is the first door, so
    // 176 is the third and gives 20 + 3 = 23. On the main map 159 is world 2, hence hub 20.
    const Case cases[] = {
        {"a world door of the main map opens its hub", 1, 159, 20},
        {"a hub door opens its mission", 20, 176, 23},
        {"the way back returns to the main map", 23, 184, 1},
        {"no door, no end", 20, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decor = TorvelTest::EmptyWorld();
        decor->m_mission = c.mission;
        // The hero stands at (322, 198), 2 and 6 pixels inside cell (5, 3). His centre, 30 pixels
        // further right at 352, is still in column 5.
        decor->m_glimoPos = TinyPoint(5 * 64 + 2, 3 * 64 + 6);
        decor->m_decor[5][3].icon = c.icon;
        decor->m_glimoAction = Def::ACTION_BYE;
        decor->m_glimoPhase = 29;
        decor->GlimoStepMissionEnd();
        EXPECT_EQ(decor->m_term, 0) << "one frame early";
        decor->m_glimoPhase = 30;
        // Frame 30 is the first that decides. Without a door m_term stays 0 and the mission goes
        // on.
        decor->GlimoStepMissionEnd();
        EXPECT_EQ(decor->m_term, c.term);
    }
}

} // namespace
