// Where a hero who lost a life comes back, played as the game plays it: the
// place must let him stand there as long as he likes, or the lives run out in
// a loop the player cannot break.

#include "replay_world.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ReplayTest;
namespace CellIcon = WindowsPhoneTorvelGlimo::CellIcon;

constexpr int FloorRow = 10;

int CentreColumn(const Decor& d)
{
    return (d.m_glimoPos.X + 30) / 64;
}

// Steps with no input until the hero has died and has the controls back.
void WaitForComeback(Replay::Session& session, int lives)
{
    for (int i = 0; i < 600 && (session.World().m_nbVies == lives || !session.World().m_glimoFocus); i++) {
        session.Step(Walk(0));
    }
    ASSERT_EQ(session.World().m_nbVies, lives - 1) << "the hero did not die";
    ASSERT_TRUE(session.World().m_glimoFocus) << "the hero did not come back";
}

// Stands still long enough for anything under him to give way, then checks he
// is still alive where he came back.
void ExpectStandsThere(Replay::Session& session)
{
    const int lives = session.World().m_nbVies;
    const TinyPoint back = session.World().m_glimoPos;
    for (int i = 0; i < 400; i++) {
        session.Step(Walk(0));
    }
    EXPECT_EQ(session.World().m_nbVies, lives) << "died again where he came back, X " << back.X;
    EXPECT_TRUE(session.World().m_glimoFocus);
    EXPECT_FALSE(session.Ended());
}

TEST(RestartPlaceReplay, DeathOnACollapsingBridgeComesBackOnFirmGroundBeforeIt)
{
    // Ground, a bridge of six planks over the void, ground again: the hero walks
    // onto the planks, stops in the middle and falls with them.
    FixtureWorld world;
    world.Row(0, 8, FloorRow);
    world.Row(9, 14, FloorRow, CellIcon::Bridge);
    world.Row(15, 30, FloorRow);
    world.StartOn(2, FloorRow - 1);
    Replay::Session session(0);
    Start(session, world);
    for (int i = 0; i < 200 && CentreColumn(session.World()) < 11; i++) {
        session.Step(Walk(1));
    }
    ASSERT_EQ(CentreColumn(session.World()), 11);
    const int lives = session.World().m_nbVies;
    WaitForComeback(session, lives);

    const Decor& d = session.World();
    EXPECT_LT(d.m_glimoPos.X + WindowsPhoneTorvelGlimo::kHeroBox.right, 9 * 64)
        << "a foot is still over the first plank";
    EXPECT_TRUE(d.IsRestartPlace(d.m_glimoPos));
    ExpectStandsThere(session);
}

TEST(RestartPlaceReplay, DeathOnASawComesBackACellAwayFromIt)
{
    // A saw in the hero's row: he edges up to it a step at a time, as a player
    // does who looks for the last place he can stand, and touches it.
    FixtureWorld world;
    world.Row(0, 30, FloorRow);
    world.Cell(12, FloorRow - 1, CellIcon::Saw);
    world.StartOn(2, FloorRow - 1);
    Replay::Session session(0);
    Start(session, world);
    const int lives = session.World().m_nbVies;
    for (int i = 0; i < 2000 && session.World().m_nbVies == lives && session.World().m_glimoFocus; i++) {
        session.Step(Walk(i % 6 == 0 ? 1 : 0));
    }
    WaitForComeback(session, lives);

    const Decor& d = session.World();
    EXPECT_LE(CentreColumn(d), 10) << "came back within a cell of the saw";
    EXPECT_TRUE(d.IsRestartPlace(d.m_glimoPos));
    ExpectStandsThere(session);
}

} // namespace
