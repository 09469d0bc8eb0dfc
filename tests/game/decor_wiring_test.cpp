/*
 * Checks places where one engine method has to trigger work in another: removal that starts a
 * fly-away, a distance search that reads the grid, and object steps that set off blasts and shake
 * the screen. Objects are put into chosen slots of an empty world, one method is called directly,
 * and the slots and fields are read back. No full frame is run, so nothing else moves in between.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <memory>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

class WiringTest : public TorvelTest::EmptyWorldTest {};

TEST_F(WiringTest, RemovedCreaturesFlyAwayWhileOtherObjectsJustVanish)
{
    // Both objects get the same icon and channel, so only their type can decide which of them
    // flies away.
    Put(0, ObjectType::Bulldozer, {100, 100}).Icon(Def::CHELEMENT, 77);
    Put(1, ObjectType::Treasure, {300, 100}).Icon(Def::CHELEMENT, 77);
    ASSERT_TRUE(decor->ObjectDelete({100, 100}, 4));
    ASSERT_TRUE(decor->ObjectDelete({300, 100}, 5));
    ASSERT_EQ(decor->byeByeObjects.size(), 1u);
    EXPECT_EQ(decor->byeByeObjects[0].icon, 77);
    EXPECT_EQ(decor->byeByeObjects[0].channel, Def::CHELEMENT);
    EXPECT_DOUBLE_EQ(decor->byeByeObjects[0].rotationSpeed, 7.0);
    EXPECT_EQ(decor->m_moveObject[0].type, 0);
    EXPECT_EQ(decor->m_moveObject[1].type, 0);
}

TEST_F(WiringTest, ShotsStopAtTheFirstFullBlock)
{
    // The grid is indexed by column first, so this is column 5 of row 4. The expected 192 is three
    // free cells of 64.
    decor->m_decor[5][4].icon = 0;
    // From cell 2 of row 4, cells 2, 3 and 4 are free before the block in cell 5.
    EXPECT_EQ(decor->SearchDistRight({128, 256}, {1, 0}, 5), 192);
}

TEST_F(WiringTest, FollowerCreepsTowardTheHeroAndBlowsUpAgainstAWall)
{
    decor->m_glimoFocus = true;
    decor->m_glimoPos = TinyPoint(600, 100);
    Put(0, ObjectType::ChasingFollower, {200, 100}).Icon(Def::CHELEMENT, 77);
    decor->MoveObjectStepLine(0);
    EXPECT_EQ(decor->m_moveObject[0].posCurrent, TinyPoint(201, 100));
    // posStart has to move along with posCurrent, as the follower has no fixed line to return to.
    EXPECT_EQ(decor->m_moveObject[0].posStart, TinyPoint(201, 100));

    // A solid cell right in front: the follower is gone and a blast shakes the screen.
    decor->m_decor[4][1].icon = 0;
    decor->m_decor[4][2].icon = 0;
    Put(0, ObjectType::ChasingFollower, {205, 100}).Icon(Def::CHELEMENT, 77);
    decor->MoveObjectStepLine(0);
    EXPECT_EQ(decor->m_decorAction, 1);
    bool blast = false;
    // The blast may land in whichever slot is free, so all are searched. The follower steps from
    // 205 to 206 before it blows up, and the blast starts 34 pixels up and to the left of that.
    for (const Decor::MoveObject& o : decor->m_moveObject) {
        EXPECT_NE(o.type, 97);
        blast = blast || (o.type == 9 && o.posStart == TinyPoint(206 - 34, 100 - 34));
    }
    EXPECT_TRUE(blast);
}

TEST_F(WiringTest, LitDynamiteBlastsAtItsScheduledPhases)
{
    Decor::MoveObject& d = Put(0, ObjectType::LitDynamite, {640, 640}).Icon(Def::CHELEMENT, 77);
    d.phase = 49;
    decor->MoveObjectStepIcon(0);
    const auto blasts = [this] {
        int n = 0;
        for (const Decor::MoveObject& o : decor->m_moveObject) {
            // Counts whatever is neither an empty slot nor of type 56, so the dynamite itself is
            // left out.
            n += o.type != 0 && o.type != 56 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(blasts(), 0);
    // The phase is set by hand to reach the first blast without running the frames in between.
    decor->m_moveObject[0].phase = 50;
    decor->MoveObjectStepIcon(0);
    EXPECT_EQ(blasts(), 1);
    EXPECT_EQ(decor->m_decorAction, 1);
}

} // namespace
