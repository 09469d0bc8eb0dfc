/*
 * Sends cheat codes to a fixture's world and checks the state each one leaves: toggled flags,
 * opened doors, exploded enemies, lives, treasures, the goal, the gauge and the stopped engine
 * sounds. Tests plant objects and cells in decor, send a code through Cheat and read the members
 * back, so CheatAction alone has to produce the result, without a game frame in between. Where
 * rows of a table would disturb one another, the loop replaces decor with a new engine before each
 * row. The caption test at the end needs no world.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "SoundRecorder.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::Tables;
using WindowsPhoneTorvelGlimo::TinyPoint;
using Code = WindowsPhoneTorvelGlimo::Tables::CheatCodes;

namespace {

class CheatTest : public TorvelTest::EmptyWorldTest {
  protected:
    // CheatAction takes a plain number, so the enum is cast here once. The test of the unused
    // codes calls CheatAction directly to pass 99.
    void Cheat(Code code) { decor->CheatAction(static_cast<int>(code)); }
};

} // namespace

TEST_F(CheatTest, TogglesFlipTheirFlagBackAndForth)
{
    struct Case {
        Code code;
        // A pointer to member lets one loop check three different flags of the same object.
        bool Decor::*flag;
    };
    const Case cases[] = {
        {Code::OpenDoors, &Decor::m_bCheatDoors},
        {Code::SuperGlimo, &Decor::m_bSuperGlimo},
        {Code::ShowSecret, &Decor::m_bDrawSecret},
    };
    // All rows share one decor. That works because each row sends its code twice and so leaves its
    // flag false again.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_FALSE((*decor).*c.flag);
        Cheat(c.code);
        EXPECT_TRUE((*decor).*c.flag);
        Cheat(c.code);
        EXPECT_FALSE((*decor).*c.flag);
    }
}

TEST_F(CheatTest, OpenDoorsOpensTheHubAtOnce)
{
    // In hub 40 the sign 175 stands in column 10 and the closed door 182 in the column to its
    // right.
    decor->m_mission = 40;
    decor->m_decor[10][10].icon = 175;
    decor->m_decor[11][10].icon = 182;
    Cheat(Code::OpenDoors);
    // The code itself removes the door and moves the start; the test makes no further call. The
    // new start is (770, 646), which is 130 pixels right of the sign's left edge and so 2 pixels
    // inside column 12.
    EXPECT_EQ(decor->m_decor[11][10].icon, -1);
    EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(10 * 64 + 130, 10 * 64 + 6));

    // In a private mission the cheat changes no door.
    decor->m_bCheatDoors = false;
    // The cheat flag had to go back to false first, because the code toggles it: a second send
    // with the flag still on would switch it off, and the door would stay closed for that reason
    // instead.
    decor->m_bPrivate = true;
    decor->m_decor[11][10].icon = 182;
    Cheat(Code::OpenDoors);
    EXPECT_EQ(decor->m_decor[11][10].icon, 182);
    EXPECT_TRUE(decor->m_bPrivate);
}

TEST_F(CheatTest, CleanAllBlowsUpEveryEnemyAndNothingElse)
{
    // The position in this list is also the slot number, 0 to 11, which the checking loop uses to
    // tell enemies from the rest.
    const int enemies[] = {2, 3, 96, 97, 4, 16, 17, 20, 44, 54, 32, 33};
    int slot = 0;
    for (int type : enemies) {
        // Each slot gets its own X, 164 for slot 0 and 228 for slot 1, so a result can be matched
        // to its object. The path and phase 17 are there for the explosion to replace.
        Put(slot, type, TinyPoint(100 + (slot + 1) * 64, 300)).Ends(TinyPoint(0, 0), TinyPoint(640, 0)).Phase(17);
        slot++;
    }
    // These go on in slots 12 to 18 with the same spacing. Treasure (5) and goal (7) are among
    // them, so the cheat must not sweep away what the mission needs.
    const int others[] = {5, 7, 12, 13, 21, 22, 55};
    for (int type : others) {
        Put(slot, type, TinyPoint(100 + (slot + 1) * 64, 300)).Ends(TinyPoint(0, 0), TinyPoint(640, 0)).Phase(17);
        slot++;
    }
    Cheat(Code::CleanAll);

    for (int i = 0; i < slot; i++) {
        SCOPED_TRACE(i);
        const Decor::MoveObject& o = decor->m_moveObject[i];
        const TinyPoint was(100 + (i + 1) * 64, 300);
        if (i < static_cast<int>(std::size(enemies))) {
            EXPECT_EQ(o.type, 8);
            // The explosion is placed 34 pixels up and left of the enemy: slot 0 stood at (164,
            // 300) and explodes at (130, 266). Start and end equal this point, so it does not
            // travel.
            EXPECT_EQ(o.posCurrent, TinyPoint(was.X - 34, was.Y - 34));
            EXPECT_EQ(o.posStart, o.posCurrent);
            EXPECT_EQ(o.posEnd, o.posCurrent);
            // The same first frame as an explosion started there.
            auto reference = std::make_unique<Decor>();
            // The reference lives in an engine of its own, so its slot r need not equal i. A
            // result of -1 would be no valid index, hence the ASSERT before it is used.
            const int r = reference->ObjectStart(o.posCurrent, 8, 0);
            ASSERT_NE(r, -1);
            EXPECT_EQ(o.phase, reference->m_moveObject[r].phase);
            EXPECT_EQ(o.icon, reference->m_moveObject[r].icon);
            EXPECT_EQ(o.channel, reference->m_moveObject[r].channel);
            EXPECT_EQ(o.icon, Tables::table_explo1[0]);
            EXPECT_EQ(o.channel, Def::CHEXPLO);
        } else {
            // Slot 12 maps to others[0], since the twelve enemies come first.
            EXPECT_EQ(o.type, others[i - std::size(enemies)]);
            EXPECT_EQ(o.posCurrent, was);
        }
    }
    // Action 1 at phase 0 is the shake at its very beginning; the next test expects action 0 when
    // nothing exploded.
    EXPECT_EQ(decor->m_decorAction, 1);
    EXPECT_EQ(decor->m_decorPhase, 0);
}

TEST_F(CheatTest, CleanAllWithoutEnemiesDoesNotShake)
{
    Put(0, ObjectType::Treasure, TinyPoint(10, 10)).Ends(TinyPoint(0, 0), TinyPoint(640, 0)).Phase(17);
    Cheat(Code::CleanAll);
    EXPECT_EQ(decor->m_decorAction, 0);
}

TEST_F(CheatTest, LayEggGivesNineLives)
{
    // Starting from 1 shows that the count is set to nine, not raised by nine.
    decor->m_nbVies = 1;
    Cheat(Code::LayEgg);
    EXPECT_EQ(decor->m_nbVies, 9);
}

TEST_F(CheatTest, AllTreasureCollectsEveryTreasureAndOpensItsDoors)
{
    // Slots 3, 9 and 10 leave gaps before and between the objects, so a search that stopped at the
    // first free slot would miss them. The goal directly after the last treasure must stay.
    Put(3, ObjectType::Treasure, TinyPoint(64, 64)).Ends(TinyPoint(0, 0), TinyPoint(640, 0)).Phase(17);
    Put(9, ObjectType::Treasure, TinyPoint(128, 64)).Ends(TinyPoint(0, 0), TinyPoint(640, 0)).Phase(17);
    Put(10, ObjectType::Goal, TinyPoint(192, 64)).Ends(TinyPoint(0, 0), TinyPoint(640, 0)).Phase(17);
    // One treasure is already counted and two are on the map, so collecting both gives 1 + 2 = 3,
    // the total.
    decor->m_nbTresor = 1;
    decor->m_totalTresor = 3;
    // Icons 421 to 424 are doors that ask for 1 to 4 treasures. With three found, 421 to 423
    // vanish and 424 stays.
    for (int n = 1; n <= 4; n++) {
        decor->m_decor[n][20].icon = 420 + n;
    }
    Cheat(Code::AllTreasure);

    EXPECT_EQ(decor->m_nbTresor, 3);
    EXPECT_NE(decor->m_moveObject[3].type, 5);
    EXPECT_NE(decor->m_moveObject[9].type, 5);
    EXPECT_EQ(decor->m_moveObject[10].type, 7);
    for (int n = 1; n <= 4; n++) {
        EXPECT_EQ(decor->m_decor[n][20].icon, n <= 3 ? -1 : 420 + n) << n;
    }
}

TEST_F(CheatTest, EndGoalWinsOnlyWithEveryTreasure)
{
    struct Case {
        int goalType;
        int found;
        bool wins;
        bool key;
    };
    // Goal 21 differs from goal 7 by giving the key, but only when it wins: the last row has goal
    // 21, no treasure and no key.
    const Case cases[] = {{7, 3, true, false}, {21, 3, true, true}, {7, 2, false, false}, {21, 0, false, false}};
    for (const Case& c : cases) {
        // Packs both values into one number for the failure message: goal 21 with 3 found reads
        // 2103.
        SCOPED_TRACE(c.goalType * 100 + c.found);
        decor = std::make_unique<Decor>();
        Put(4, c.goalType, TinyPoint(900, 1200)).Ends(TinyPoint(0, 0), TinyPoint(640, 0)).Phase(17);
        decor->m_nbTresor = c.found;
        decor->m_totalTresor = 3;
        // Any action other than ACTION_WIN will do here, so that finding ACTION_WIN afterwards
        // proves that the cheat set it.
        decor->m_glimoAction = Def::ACTION_WIN + 1;
        decor->m_glimoFocus = true;
        decor->m_glimoHelico = decor->m_glimoNage = decor->m_glimoAir = true;
        decor->m_glimoSuspend = decor->m_glimoVent = true;
        decor->m_glimoShield = decor->m_glimoBalloon = true;
        decor->m_glimoTimeShield = 40;
        Cheat(Code::EndGoal);

        // The hero is moved to the goal and the goal phase becomes 50 in all rows, even when
        // treasures are missing and nothing is won.
        EXPECT_EQ(decor->m_glimoPos, TinyPoint(900, 1200));
        EXPECT_EQ(decor->m_goalPhase, 50);
        EXPECT_EQ(decor->m_bFoundCle, c.key);
        EXPECT_EQ(decor->m_glimoAction == Def::ACTION_WIN, c.wins);
        EXPECT_EQ(decor->m_glimoFocus, !c.wins);
        EXPECT_EQ(decor->m_glimoFront, c.wins);
        // A win clears all these states together; a refused goal must leave each as it was set
        // above.
        for (bool state : {decor->m_glimoHelico, decor->m_glimoNage, decor->m_glimoAir, decor->m_glimoSuspend,
                           decor->m_glimoVent, decor->m_glimoShield, decor->m_glimoBalloon}) {
            EXPECT_EQ(state, !c.wins);
        }
        EXPECT_EQ(decor->m_glimoTimeShield, c.wins ? 0 : 40);
    }
}

TEST_F(CheatTest, TheTimedGaugeHidesUnlessAGaugedStateIsOn)
{
    struct Case {
        bool Decor::*state;
        bool hidden;
    };
    // The first row has no state on, and the last shows that m_glimoInvert alone does not keep the
    // gauge visible.
    const Case cases[] = {
        {nullptr, true},
        {&Decor::m_glimoShield, false},
        {&Decor::m_glimoHide, false},
        {&Decor::m_glimoCloud, false},
        {&Decor::m_glimoPower, false},
        {&Decor::m_glimoInvert, true},
    };
    for (const Case& c : cases) {
        decor = std::make_unique<Decor>();
        decor->m_jauges[1].SetHide(false);
        if (c.state != nullptr) {
            (*decor).*c.state = true;
        }
        // The gauge was shown by hand above. LayEgg concerns lives, yet handling it also hides the
        // gauge again unless one of the gauged states is on.
        Cheat(Code::LayEgg);
        EXPECT_EQ(decor->m_jauges[1].GetHide(), c.hidden);
    }
}

TEST_F(CheatTest, EngineLoopsOfVehiclesNotRiddenStopAfterEveryCode)
{
    using WindowsPhoneTorvelGlimo::SoundId;
    struct Case {
        bool Decor::*vehicle;
        std::vector<int> stopped;
    };
    const int helicopter[] = {ToInt(SoundId::HelicopterHigh), ToInt(SoundId::HelicopterLow)};
    const int engine[] = {ToInt(SoundId::EngineHigh), ToInt(SoundId::EngineLow)};
    // The order inside each list matters, as the vectors are compared whole: helicopter before
    // engine, high before low. m_glimoOver keeps the helicopter pair running, while jeep and tank
    // keep the engine pair.
    const Case cases[] = {
        {nullptr, {helicopter[0], helicopter[1], engine[0], engine[1]}},
        {&Decor::m_glimoHelico, {engine[0], engine[1]}},
        {&Decor::m_glimoOver, {engine[0], engine[1]}},
        {&Decor::m_glimoJeep, {helicopter[0], helicopter[1]}},
        {&Decor::m_glimoTank, {helicopter[0], helicopter[1]}},
    };
    for (const Case& c : cases) {
        Hosting::SoundRecorder sound;
        decor = TorvelTest::EmptyWorld();
        decor->m_sound = &sound;
        if (c.vehicle != nullptr) {
            (*decor).*c.vehicle = true;
        }
        Cheat(Code::ShowSecret);
        std::vector<int> stopped;
        // Only stops are collected, so other sound calls made while the code is handled do not
        // disturb the comparison.
        for (const auto& call : sound.calls) {
            if (call.kind == Hosting::SoundRecorder::Kind::Stop) {
                stopped.push_back(call.channel);
            }
        }
        EXPECT_EQ(stopped, c.stopped);
    }
}

TEST_F(CheatTest, CodesTheMenuNeverSendsChangeNothing)
{
    decor->m_nbVies = 2;
    for (Code code : {Code::BuildOfficialMissions, Code::KillEgg, Code::Skate, Code::Copter, Code::Jeep}) {
        Cheat(code);
    }
    decor->CheatAction(99);
    EXPECT_EQ(decor->m_nbVies, 2);
    EXPECT_FALSE(decor->m_bCheatDoors);
    EXPECT_FALSE(decor->m_bSuperGlimo);
    EXPECT_FALSE(decor->m_bDrawSecret);
    EXPECT_FALSE(decor->m_buildOfficialMissions);
}

TEST(CheatCaption, EachMenuButtonHasItsLetter)
{
    using G = Def::ButtonGlyph;
    struct Case {
        G glyph;
        const char* caption;
    };
    const Case cases[] = {
        {G::Cheat1, "D"}, {G::Cheat2, "B"}, {G::Cheat3, "S"}, {G::Cheat4, "E"}, {G::Cheat5, "R"}, {G::Cheat6, ""},
        {G::Cheat7, "C"}, {G::Cheat8, "T"}, {G::Cheat9, "G"}, {G::Cheat11, ""}, {G::None, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decor::GetCheatTinyText(c.glyph), c.caption) << static_cast<int>(c.glyph);
    }
}
