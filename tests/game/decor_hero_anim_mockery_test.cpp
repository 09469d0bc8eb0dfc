/*
 * Places objects or cell icons around the hero and checks which mocking gesture they provoke.
 * MockeryDetect takes a position and returns an action, or 0 for none, and its answer also depends
 * on the facing, the air flag and the mocking delay held in decor. GlimoMockeryStep turns such an
 * answer into the pending gesture and its age, and only when the hero is free to mock.
 */
#include "decor_world.h"

using TorvelTest::HeroAnimTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// The hero stands at (640, 640); objects are placed relative to it.
struct CreatureCase {
    const char* what;
    int dir;
    int type;
    // Offsets are taken between the two positions, not between the centres of the hero and the
    // object.
    int dx;
    int dy;
    bool air;
    int gesture;
};

// The sign of dx against the facing tells front from behind, and dx 0 counts as the left side:
// behind when facing right, in front when facing left. Type 2 is mocked only from behind, and type
// 54 gives MOCKERYp on both sides. The box takes dx 59 but not 60, and dy -48 but not -49; being
// in the air extends it downwards, so dy 24 counts and 114 does not.
TEST_F(HeroAnimTest, CreatureInTheWatchBoxChoosesTheMockingGesture)
{
    constexpr int R = Def::DIR_RIGHT;
    constexpr int L = Def::DIR_LEFT;
    const CreatureCase cases[] = {
        {"type 2 in front", R, 2, 30, 0, false, 0},
        {"type 2 behind", R, 2, -30, 0, false, Def::ACTION_MOCKERYi},
        {"type 2 level, facing right", R, 2, 0, 0, false, Def::ACTION_MOCKERYi},
        {"bomb in front", R, 4, 30, 0, false, Def::ACTION_MOCKERY},
        {"bird in front", R, 44, 59, 0, false, Def::ACTION_MOCKERY},
        {"facing left, in front", L, 16, -30, 0, false, Def::ACTION_MOCKERY},
        {"facing left, behind", L, 16, 30, 0, false, Def::ACTION_MOCKERYi},
        {"facing left, level", L, 2, 0, 0, false, 0},
        {"type 54 in front", R, 54, 30, 0, false, Def::ACTION_MOCKERYp},
        {"type 54 behind", R, 54, -30, 0, false, Def::ACTION_MOCKERYp},
        {"not a mocked type", R, 5, -30, 0, false, 0},
        {"just right of the box", R, 4, 60, 0, false, 0},
        {"just below the box", R, 4, 10, 24, false, 0},
        {"below, hero in the air", R, 4, 10, 24, true, Def::ACTION_MOCKERY},
        {"far below, hero in the air", R, 4, 10, 114, true, 0},
        {"just above the box", R, 4, 10, -49, false, 0},
        {"touching the top", R, 4, 10, -48, false, Def::ACTION_MOCKERY},
    };
    for (const CreatureCase& c : cases) {
        // Lower slots answer first, so an object left in one of them would hide the one placed in
        // slot 17.
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        decor->m_glimoDir = c.dir;
        decor->m_glimoAir = c.air;
        const TinyPoint hero = decor->m_glimoPos;
        Put(17, c.type, TinyPoint(hero.X + c.dx, hero.Y + c.dy));
        EXPECT_EQ(decor->MockeryDetect(hero), c.gesture) << c.what;
    }
}

TEST_F(HeroAnimTest, FirstObjectInSlotOrderDecides)
{
    const TinyPoint hero = decor->m_glimoPos;
    Put(3, ObjectType::Creature, TinyPoint(hero.X + 30, hero.Y));
    Put(7, ObjectType::Bulldozer, TinyPoint(hero.X + 30, hero.Y));
    // The creature ahead gives no gesture, yet it ends the search: the bulldozer in slot 7, which
    // would give MOCKERY on its own, is not reached.
    EXPECT_EQ(decor->MockeryDetect(hero), 0);
    Put(1, ObjectType::Treasure, TinyPoint(hero.X + 30, hero.Y)); // not mocked: skipped
    Put(2, ObjectType::Catcher, TinyPoint(hero.X - 30, hero.Y));
    EXPECT_EQ(decor->MockeryDetect(hero), Def::ACTION_MOCKERYp);
}

TEST_F(HeroAnimTest, FallingPastLavaOrACrusherMocksThem)
{
    const TinyPoint hero = decor->m_glimoPos; // cells (10, 11) and (10, 12) lie under it
    const struct {
        int cellY;
        int icon;
        bool air;
        int gesture;
    } cases[] = {
        {11, 68, true, Def::ACTION_MOCKERYi},
        {12, 317, true, Def::ACTION_MOCKERYi},
        {11, 68, false, 0},
        {13, 68, true, 0},
        {11, 69, true, 0},
    };
    for (const auto& c : cases) {
        // Wipes the icon of the row before; otherwise the rows that expect 0 could still find it.
        for (int y = 10; y <= 13; y++) {
            decor->m_decor[10][y].icon = -1;
        }
        decor->m_decor[10][c.cellY].icon = c.icon;
        decor->m_glimoAir = c.air;
        EXPECT_EQ(decor->MockeryDetect(hero), c.gesture) << c.cellY << " " << c.icon << " " << c.air;
    }
}

// The cells under the hero must be range-checked before they are read. At y 6380 the hero is in
// row 99, so the two rows below would be 100 and 101, past the last one; negative positions would
// give negative indexes.
TEST_F(HeroAnimTest, FallingNearTheWorldEdgeLooksAtNoCellOutsideIt)
{
    decor->m_glimoAir = true;
    const TinyPoint edges[] = {TinyPoint(-200, 100), TinyPoint(6390, 6380), TinyPoint(100, -400)};
    for (TinyPoint p : edges) {
        EXPECT_EQ(decor->MockeryDetect(p), 0) << p.X << "," << p.Y;
    }
}

// A delay of 1 is enough to silence a creature that would otherwise be mocked, and detection
// returns as soon as it is 0.
TEST_F(HeroAnimTest, MockingWaitsForItsDelay)
{
    const TinyPoint hero = decor->m_glimoPos;
    Put(0, ObjectType::Bulldozer, TinyPoint(hero.X + 30, hero.Y));
    decor->m_glimoTimeMockery = 1;
    EXPECT_EQ(decor->MockeryDetect(hero), 0);
    decor->m_glimoTimeMockery = 0;
    EXPECT_EQ(decor->MockeryDetect(hero), Def::ACTION_MOCKERY);
}

TEST_F(HeroAnimTest, MockingIsQueuedOnlyWhenTheHeroIsFree)
{
    const TinyPoint hero = decor->m_glimoPos;
    Put(0, ObjectType::Bulldozer, TinyPoint(hero.X + 30, hero.Y));
    const struct {
        const char* what;
        bool focus;
        bool suspend;
        bool tank;
        bool nage;
        bool queued;
    } cases[] = {
        {"standing", true, false, false, false, true},   {"swimming", true, false, false, true, true},
        {"hanging", true, true, false, false, false},    {"in the tank", true, false, true, false, false},
        {"scripted", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        decor->m_glimoFocus = c.focus;
        decor->m_glimoSuspend = c.suspend;
        decor->m_glimoTank = c.tank;
        decor->m_glimoNage = c.nage;
        // An older gesture of age 12 is already waiting. Queuing a mocking gesture replaces it and
        // restarts the age at 0, while a hero who is not free keeps both values. Swimming does not
        // count as being busy.
        decor->m_glimoActionOuf = Def::ACTION_OUF3;
        decor->m_glimoTimeOuf = 12;
        decor->GlimoMockeryStep();
        EXPECT_EQ(decor->m_glimoActionOuf, c.queued ? Def::ACTION_MOCKERY : Def::ACTION_OUF3) << c.what;
        EXPECT_EQ(decor->m_glimoTimeOuf, c.queued ? 0 : 12) << c.what;
    }
}

} // namespace
