/*
 * Tests how the hero meets lifts and conveyor belts: which carrier a moving rectangle lands on,
 * when he tips over its edge, and which frames count as a running belt. AscenseurDetect yields a
 * slot number or -1, and the other two functions take such a number, -1 included. They share
 * m_glimoTimeNoAsc, which a belt's throw sets and which switches detection off while it is not
 * zero.
 */
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <memory>

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

namespace {

class LiftTest : public TorvelTest::DecorWorldTest {};

TEST_F(LiftTest, LandingIsCaughtEvenOnAFastMove)
{
    Put(4, ObjectType::Lift, {300, 400}); // top strip 300..364 x 400..416
    struct Case {
        TinyRect rect;
        int dy, expected;
    };
    // The rectangle is where the move ends, and a long move is also tested further back along its
    // path. For 95 pixels the earliest test is 90 back: 500..510 becomes 410..420, on the strip,
    // but 530..540 becomes 440..450, below it. Rising, 300..310 becomes 390..400 and only touches.
    const Case cases[] = {
        {{310, 350, 410, 420}, 10, 4},   // slow, on the strip
        {{310, 350, 416, 430}, 10, -1},  // touching the strip's bottom edge only
        {{364, 400, 410, 420}, 10, -1},  // beside it
        {{310, 350, 500, 510}, 29, -1},  // below, slow: tested only where it is
        {{310, 350, 500, 510}, 95, 4},   // a 95-pixel fall is tested at 4 heights
        {{310, 350, 530, 540}, 95, -1},  // the earliest height is still below
        {{310, 350, 300, 315}, -95, 4},  // rising through it
        {{310, 350, 300, 310}, -95, -1}, // rising, the earliest height only touches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rect.Top << " " << c.dy);
        EXPECT_EQ(decor->AscenseurDetect(c.rect, {0, 0}, {0, c.dy}), c.expected);
    }
}

TEST_F(LiftTest, OnlyCarriersCountAndTheFirstSlotWins)
{
    const TinyRect rect(310, 350, 410, 420);
    Put(2, ObjectType::Creature, {300, 400});
    EXPECT_EQ(decor->AscenseurDetect(rect, {0, 0}, {0, 5}), -1);
    Put(9, ObjectType::ConveyorLeft, {300, 400});
    // Both belts lie under the rectangle; slot 6 wins over 9 although it was filled later.
    Put(6, ObjectType::ConveyorRight, {300, 404});
    EXPECT_EQ(decor->AscenseurDetect(rect, {0, 0}, {0, 5}), 6);
    decor->m_glimoTimeNoAsc = 3;
    EXPECT_EQ(decor->AscenseurDetect(rect, {0, 0}, {0, 5}), -1);
}

TEST_F(LiftTest, TipSidesAndTheBeltThrowingTheOtherWay)
{
    struct Case {
        int icon, heroX;
        bool left, right;
        int noAsc;
    };
    // The hero stands steady from x = 276 to 328. Past either end he tips to that side, but frames
    // 311 and 316 turn the side round and set the pause to 10.
    const Case cases[] = {
        {0, 275, true, false, 0},    {0, 276, false, false, 0},   {0, 328, false, false, 0},
        {0, 329, false, true, 0},    {311, 275, false, true, 10}, {316, 329, true, false, 10},
        {313, 300, false, false, 0}, {317, 275, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.icon << " " << c.heroX);
        Put(3, ObjectType::Lift, {300, 400}).Icon(c.icon);
        decor->m_glimoTimeNoAsc = 0;
        decor->m_glimoPos = TinyPoint(c.heroX, 340);
        // Both flags start out wrong, so the call has to write each of them.
        bool left = !c.left;
        bool right = !c.right;
        decor->AscenseurVertigo(3, left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(decor->m_glimoTimeNoAsc, c.noAsc);
    }
}

TEST_F(LiftTest, BeltFramesAndNoCarrier)
{
    const std::pair<int, bool> cases[] = {{310, false}, {311, true}, {314, true}, {316, true}, {317, false}};
    // The object's type stays the same throughout, so only the icon decides.
    for (const auto& [icon, belt] : cases) {
        Put(1, ObjectType::ConveyorLeft, {0, 0}).Icon(icon);
        EXPECT_EQ(decor->AscenseurShift(1), belt) << icon;
    }
    // Slot -1 is the detector's answer for no carrier and must not be used as an index.
    EXPECT_FALSE(decor->AscenseurShift(-1));
    bool left = true;
    bool right = true;
    decor->AscenseurVertigo(-1, left, right);
    EXPECT_FALSE(left);
    EXPECT_FALSE(right);
}

} // namespace
