#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

class BoxTest : public TorvelTest::EmptyWorldTest {
  protected:
    std::vector<int> Linked() const
    {
        std::vector<int> v(decor->m_linkCaisse, decor->m_linkCaisse + decor->m_nbLinkCaisse);
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(BoxTest, RankListHoldsOnlyBoxesInSlotOrder)
{
    Put(7, ObjectType::Box, {0, 0});
    decor->m_moveObject[3].type = 1;
    Put(2, ObjectType::Box, {100, 0});
    Put(150, ObjectType::Box, {200, 0});
    decor->m_nbRankCaisse = 99; // stale count from an earlier world
    decor->UpdateCaisse();
    ASSERT_EQ(decor->m_nbRankCaisse, 3);
    EXPECT_EQ(std::vector<int>(decor->m_rankCaisse, decor->m_rankCaisse + 3), (std::vector<int>{2, 7, 150}));
}

TEST_F(BoxTest, AddLinkRefusesDuplicates)
{
    EXPECT_TRUE(decor->AddLinkCaisse(4));
    EXPECT_TRUE(decor->AddLinkCaisse(9));
    EXPECT_FALSE(decor->AddLinkCaisse(4));
    EXPECT_EQ(decor->m_nbLinkCaisse, 2);
}

// A row of three touching boxes, one that is a pixel away, one stacked on the
// middle box, one offset above the first and one under the first.
class BoxGroupTest : public BoxTest {
  protected:
    void SetUp() override
    {
        Put(0, ObjectType::Box, {100, 200}); // pushed
        Put(1, ObjectType::Box, {164, 200}); // touching
        Put(2, ObjectType::Box, {228, 200}); // touching the second
        Put(3, ObjectType::Box, {293, 200}); // one pixel gap
        Put(4, ObjectType::Box, {164, 136}); // on the second
        Put(5, ObjectType::Box, {110, 136}); // on the first, slightly off
        Put(6, ObjectType::Box, {100, 264}); // below the pushed row
        decor->UpdateCaisse();
    }

    // More boxes on the row below, so that the pushed row keeps support wherever it goes.
    void FloorOfBoxes()
    {
        for (int k = 0; k < 4; k++) {
            Put(7 + k, ObjectType::Box, {164 + 64 * k, 264});
        }
        decor->UpdateCaisse();
    }
};

TEST_F(BoxGroupTest, GroupIsEveryTouchingBoxNotLowerThanThePushedOne)
{
    decor->SearchLinkCaisse(0, false);
    EXPECT_EQ(decor->m_linkCaisse[0], 0);
    EXPECT_EQ(Linked(), (std::vector<int>{0, 1, 2, 4, 5}));
}

TEST_F(BoxGroupTest, PopKeepsToTheColumnAbove)
{
    decor->SearchLinkCaisse(0, true);
    EXPECT_EQ(Linked(), (std::vector<int>{0, 5}));
}

TEST_F(BoxGroupTest, PushMovesTheWholeGroupAndNothingElse)
{
    FloorOfBoxes();
    ASSERT_TRUE(decor->TestPushCaisse(0, {108, 0}, false));
    const int expected[] = {108, 172, 236, 293, 172, 118, 100};
    for (int slot = 0; slot < 7; slot++) {
        const Decor::MoveObject& o = decor->m_moveObject[slot];
        SCOPED_TRACE(slot);
        EXPECT_EQ(o.posCurrent.X, expected[slot]);
        EXPECT_EQ(o.posStart.X, expected[slot]);
        EXPECT_EQ(o.posEnd.X, expected[slot]);
        EXPECT_EQ(o.posCurrent.Y, slot == 4 || slot == 5 ? 136 : slot == 6 ? 264 : 200);
    }
}

TEST_F(BoxGroupTest, PullMovesTheGroupBack)
{
    FloorOfBoxes();
    ASSERT_TRUE(decor->TestPushCaisse(2, {220, 0}, false));
    // Pulling the last box of the row drags the row and what stands on it.
    EXPECT_EQ(decor->m_moveObject[0].posCurrent.X, 92);
    EXPECT_EQ(decor->m_moveObject[4].posCurrent.X, 156);
    EXPECT_EQ(decor->m_moveObject[2].posCurrent.X, 220);
    EXPECT_EQ(decor->m_moveObject[3].posCurrent.X, 293);
}

TEST_F(BoxGroupTest, NothingMovesOverAHoleOrIntoAWall)
{
    // Without the floor of boxes the last box of the row would leave box 6 behind.
    EXPECT_FALSE(decor->TestPushCaisse(0, {108, 0}, false));
    FloorOfBoxes();
    // A solid cell where the box stacked on the middle one would go stops the whole group.
    decor->m_decor[3][2].icon = 0;
    EXPECT_FALSE(decor->TestPushCaisse(0, {108, 0}, false));
    EXPECT_EQ(decor->m_moveObject[0].posCurrent.X, 100);
    decor->m_decor[3][2].icon = -1;
    EXPECT_TRUE(decor->TestPushCaisse(0, {108, 0}, false));
    EXPECT_EQ(decor->m_moveObject[0].posCurrent.X, 108);
}

TEST(BoxGetMoveTest, SpeedDependsOnGroupSizePowerAndPhase)
{
    struct Case {
        int max, linked;
        bool power;
        int phase, expected;
    };
    const Case cases[] = {
        {4, 1, false, 20, 4}, {4, 2, false, 20, 4}, {4, 3, false, 20, 3}, {4, 3, true, 20, 6},
        {4, 5, false, 25, 2}, {1, 9, false, 20, 1}, {1, 9, true, 20, 2},  {4, 3, false, 10, 1},
        {4, 3, true, 10, 3},  {8, 1, false, 15, 6}, {4, 1, false, 0, 1},
    };
    auto decor = std::make_unique<Decor>();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.max << " " << c.linked << " " << c.power << " " << c.phase);
        decor->m_nbLinkCaisse = c.linked;
        decor->m_glimoPower = c.power;
        decor->m_glimoPhase = c.phase;
        EXPECT_EQ(decor->CaisseGetMove(c.max), c.expected);
    }
}

TEST_F(BoxTest, BoxInFrontIsFoundOnlyInsideTheSquareAheadOfTheHero)
{
    Put(5, ObjectType::Box, {200, 100});
    decor->UpdateCaisse();
    struct Case {
        int dir, x, y, expected;
    };
    const Case cases[] = {
        {Def::DIR_RIGHT, 125, 101, 5},  {Def::DIR_RIGHT, 124, 101, -1}, {Def::DIR_RIGHT, 187, 163, 5},
        {Def::DIR_RIGHT, 188, 120, -1}, {Def::DIR_RIGHT, 150, 100, -1}, {Def::DIR_RIGHT, 150, 164, -1},
        {Def::DIR_LEFT, 279, 120, 5},   {Def::DIR_LEFT, 280, 120, -1},  {Def::DIR_LEFT, 217, 120, 5},
        {Def::DIR_LEFT, 216, 120, -1},  {Def::DIR_LEFT, 125, 120, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dir << " " << c.x << "," << c.y);
        decor->m_glimoDir = c.dir;
        decor->m_glimoPos = TinyPoint(c.x, c.y);
        EXPECT_EQ(decor->CaisseInFront(), c.expected);
    }
}

} // namespace
