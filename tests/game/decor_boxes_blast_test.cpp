/*
 * Sets off a dynamite in an otherwise empty world and checks what DynamiteStart leaves behind: the
 * explosion object, the screen shake, cleared cells, destroyed objects and boxes, and a hero who
 * is caught or not. The world is built by placing objects in numbered slots and writing cell
 * icons, then a single call does the blast and the tests read the Decor's fields directly. The two
 * numbers passed with the slot offset the blast from the dynamite; 0, 0 is the main blast.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <memory>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// The dynamite lies at (500, 500), so the main blast's corner is (466, 466) and
// its area 466..594 both ways, over the cells 7..8 x 7..8.
class BlastTest : public TorvelTest::EmptyWorldTest {
  protected:
    static constexpr int kDynamite = 0;

    void SetUp() override { Put(kDynamite, ObjectType::LitDynamite, {500, 500}); }

    // Finds an object by exact position because the slot a blast gives its explosion is not fixed
    // here. Type 0 marks a free slot, so 0 also serves as the answer for nothing found.
    int TypeAt(TinyPoint pos) const
    {
        for (const Decor::MoveObject& o : decor->m_moveObject) {
            if (o.type != 0 && o.posCurrent == pos) {
                return o.type;
            }
        }
        return 0;
    }
};

TEST_F(BlastTest, MainBlastLeavesAnExplosionAndShakesTheScreen)
{
    decor->DynamiteStart(kDynamite, 0, 0);
    EXPECT_EQ(TypeAt({466, 466}), 8);
    EXPECT_EQ(decor->m_decorAction, 1);
    EXPECT_EQ(decor->m_decorPhase, 0);
    EXPECT_EQ(TypeAt({500, 500}), 56); // the dynamite burns on
}

TEST_F(BlastTest, SmallerBlastIsOffsetUpwardAndDoesNotShake)
{
    // The phase starts at 7 so that a reset to 0, as the main blast does, would be noticed.
    decor->m_decorAction = 0;
    decor->m_decorPhase = 7;
    decor->DynamiteStart(kDynamite, 64, 64);
    // The second offset is subtracted: x is 500 + 64 - 34 = 530, y is 500 - 64 - 34 = 402.
    EXPECT_EQ(TypeAt({530, 402}), 8);
    EXPECT_EQ(decor->m_decorAction, 0);
    EXPECT_EQ(decor->m_decorPhase, 7);
}

TEST_F(BlastTest, TearsAwaySawsAndDripsInItsFourCellsOnly)
{
    decor->m_decor[7][7].icon = 378;
    // Inside the four cells but with an icon that a blast leaves alone.
    decor->m_decor[8][7].icon = 100;
    decor->m_decor[7][8].icon = 404;
    decor->m_decor[8][8].icon = 410;
    decor->m_decor[9][7].icon = 379;
    decor->m_decor[6][8].icon = 404;
    decor->DynamiteStart(kDynamite, 0, 0);
    // An icon of -1 is an empty cell.
    EXPECT_EQ(decor->m_decor[7][7].icon, -1);
    EXPECT_EQ(decor->m_decor[8][7].icon, 100);
    EXPECT_EQ(decor->m_decor[7][8].icon, -1);
    EXPECT_EQ(decor->m_decor[8][8].icon, -1);
    EXPECT_EQ(decor->m_decor[9][7].icon, 379);
    EXPECT_EQ(decor->m_decor[6][8].icon, 404);
}

TEST_F(BlastTest, BlastAtTheWorldCornerStaysInsideTheGrid)
{
    Put(kDynamite, ObjectType::LitDynamite, {10, 10}); // corner (-24, -24)
    // The area starts left of and above the grid, so cells there must be skipped while cell (0, 0)
    // is still cleared.
    decor->m_decor[0][0].icon = 378;
    decor->DynamiteStart(kDynamite, 0, 0);
    EXPECT_EQ(decor->m_decor[0][0].icon, -1);
}

TEST_F(BlastTest, DestroysListedObjectsWhoseSquareMeetsTheArea)
{
    struct Case {
        int type;
        TinyPoint pos;
        bool destroyed;
    };
    // Squares that only share an edge do not meet: 406 + 60 = 466 just touches the area's left
    // side and 594 its right side, while 410 + 60 = 470 overlaps it.
    const Case cases[] = {
        {2, {410, 466}, true},                            // its 60-pixel square reaches 470
        {3, {406, 300}, false},                           // above and left
        {4, {406, 500}, false},                           // touching the area's left edge only
        {200, {593, 593}, true},                          // one pixel inside the far corner
        {203, {594, 500}, false}, {5, {480, 480}, false}, // not a type a blast destroys
        {1, {520, 520}, false},   {54, {520, 520}, true},
    };
    // All cases stand in the world together and face one blast, in slots clear of the dynamite's
    // slot 0.
    int slot = 10;
    for (const Case& c : cases) {
        Put(slot++, c.type, c.pos);
    }
    decor->DynamiteStart(kDynamite, 0, 0);
    slot = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " at " << c.pos.X << "," << c.pos.Y);
        EXPECT_EQ(decor->m_moveObject[slot].type, c.destroyed ? 0 : c.type);
        slot++;
    }
}

TEST_F(BlastTest, BoxHitTakesItsWholeStackAlong)
{
    // Ends at 436, above the area's top of 466, so it can go only as part of the stack.
    Put(20, ObjectType::Box, {580, 372}); // top of the stack, outside the area itself
    Put(21, ObjectType::Box, {580, 436});
    Put(22, ObjectType::Box, {580, 500}); // hit
    Put(23, ObjectType::Box, {644, 500}); // beside the stack, outside the area
    Put(24, ObjectType::Box, {900, 900});
    // The rank list is filled from the slots, so it has to be refreshed after the boxes are
    // placed.
    decor->UpdateCaisse();
    decor->DynamiteStart(kDynamite, 0, 0);
    EXPECT_EQ(decor->m_moveObject[20].type, 0);
    EXPECT_EQ(decor->m_moveObject[21].type, 0);
    EXPECT_EQ(decor->m_moveObject[22].type, 0);
    EXPECT_EQ(decor->m_moveObject[23].type, 12);
    // The list holds slot numbers; had 20 to 22 stayed in it, it would point at freed slots.
    ASSERT_EQ(decor->m_nbRankCaisse, 2);
    EXPECT_EQ(decor->m_rankCaisse[0], 23);
    EXPECT_EQ(decor->m_rankCaisse[1], 24);
}

TEST_F(BlastTest, HeroIsCaughtOnlyInsideTheDeadlyRangeAndWhenExposed)
{
    struct Case {
        TinyPoint pos;
        bool shield, hide, super, focus;
        bool caught;
    };
    // The range is lopsided: the hero is caught from 63 pixels before the dynamite (437) to 59
    // after it (559), on either axis. The last four cases stand right on it, and each has one
    // condition that alone saves him.
    const Case cases[] = {
        {{559, 500}, false, false, false, true, true}, {{560, 500}, false, false, false, true, false},
        {{437, 500}, false, false, false, true, true}, {{436, 500}, false, false, false, true, false},
        {{500, 559}, false, false, false, true, true}, {{500, 560}, false, false, false, true, false},
        {{500, 437}, false, false, false, true, true}, {{500, 436}, false, false, false, true, false},
        {{500, 500}, true, false, false, true, false}, {{500, 500}, false, true, false, true, false},
        {{500, 500}, false, false, true, true, false}, {{500, 500}, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.pos.X << "," << c.pos.Y << " " << c.shield << c.hide << c.super << c.focus);
        // Being caught shows as m_glimoAir turning true, so it is cleared before each case or an
        // earlier hit would carry over.
        decor->m_glimoAir = false;
        decor->m_glimoPos = c.pos;
        decor->m_glimoShield = c.shield;
        decor->m_glimoHide = c.hide;
        decor->m_bSuperGlimo = c.super;
        decor->m_glimoFocus = c.focus;
        // The dynamite keeps its slot after a blast, so the same one can go off for each case.
        decor->DynamiteStart(kDynamite, 0, 0);
        EXPECT_EQ(decor->m_glimoAir, c.caught);
    }
}

} // namespace
