// Hazards and deaths played as the game plays them: the world step, then the
// drawing, whose clock makes the drops fall and the lightning strike.

#include "replay_world.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ReplayTest;
using Replay::FrameInput;
namespace CellIcon = WindowsPhoneTorvelGlimo::CellIcon;

// Row of solid floor cells. Its top edge is at y = 640, so a hero standing on it occupies row 9.
constexpr int FloorRow = 10;

// Walks right until the hero's centre line is well inside column x.
void WalkInto(Replay::Session& session, int x)
{
    // The centre line is 30 pixels right of m_glimoPos.X. For x = 8 the target is 8 * 64 + 20 =
    // 532, so the walk stops once X reaches 502, past the column's left edge at 512. The cap of
    // 200 steps ends the loop if the hero is blocked, so callers check the column themselves.
    for (int i = 0; i < 200 && (session.World().m_glimoPos.X + 30) < x * 64 + 20; i++) {
        session.Step(Walk(1));
    }
    session.Step(Walk(0));
}

TEST(HazardsReplay, FallingDropGluesTheHeroWhoComesBackAwayFromIt)
{
    FixtureWorld world;
    world.Row(0, 30, FloorRow);
    world.Cell(8, FloorRow - 1, CellIcon::DropIdle);
    world.StartOn(1, FloorRow - 1);
    Replay::Session session(3);
    Start(session, world);
    WalkInto(session, 8);
    ASSERT_EQ((session.World().m_glimoPos.X + 30) / 64, 8);
    const int lives = session.World().m_nbVies;

    // The drawing lets a drop fall within one cycle of the drip.
    int glued = -1;
    for (int i = 0; i < 100 && glued == -1; i++) {
        session.Step(Walk(0));
        if (session.World().m_glimoAction == Def::ACTION_GLU) {
            glued = i;
        }
    }
    ASSERT_NE(glued, -1) << "no drop fell on the hero";
    // The hero has no focus while the death plays out; control coming back marks the restart.
    for (int i = 0; i < 200 && !session.World().m_glimoFocus; i++) {
        session.Step(Walk(0));
    }
    Decor& d = session.World();
    EXPECT_TRUE(d.m_glimoFocus);
    EXPECT_EQ(d.m_nbVies, lives - 1);
    EXPECT_FALSE(d.IsGoutte(d.m_glimoPos, true)) << "restarted under the drip at " << d.m_glimoPos.X;
    // X below 482 puts the centre line, X + 30, left of column 8, which begins at 512.
    EXPECT_LT(d.m_glimoPos.X, 8 * 64 - 30);
    EXPECT_FALSE(session.Ended());
}

TEST(HazardsReplay, DeathWithoutLivesLosesTheMission)
{
    FixtureWorld world;
    world.Row(0, 30, FloorRow);
    world.Cell(5, FloorRow - 1, CellIcon::Lava);
    world.StartOn(1, FloorRow - 1);
    Replay::Session session(0);
    // The session is started directly because the shared Start helper gives the player three
    // lives, and this case needs none.
    session.Start(world.Lines(), 21, Replay::NewPlayer({}, 0, 1));
    for (int i = 0; i < 300 && !session.Ended(); i++) {
        session.Step(Walk(1));
    }
    ASSERT_TRUE(session.Ended());
    EXPECT_EQ(session.GetOutcome(), Replay::Outcome::Lost);
    EXPECT_EQ(session.World().IsTerminated(), -1);
    EXPECT_EQ(session.World().GetNbVies(), 3) << "the player gets three lives back";
}

TEST(HazardsReplay, TeleporterCarriesTheHeroToTheFirstPartnerFoundColumnsFirst)
{
    FixtureWorld world;
    world.Row(0, 60, FloorRow);
    // Cells holding the same teleporter icon are partners, so one value is used for all three.
    const int t = CellIcon::Teleporters.first + 2;
    world.Cell(4, FloorRow - 2, t);  // above the hero's head in column 4
    world.Cell(40, FloorRow - 2, t); // the partner met first
    // This cell is in a higher row but a later column than the one at 40. A search going row by
    // row would meet it first and send the hero to column 50, so the X check below tells the two
    // orders apart.
    world.Cell(50, 2, t);
    world.StartOn(1, FloorRow - 1);
    Replay::Session session(0);
    Start(session, world);
    for (int i = 0; i < 200 && session.World().m_glimoAction != Def::ACTION_TELEPORTE; i++) {
        session.Step(Walk(1));
    }
    ASSERT_EQ(session.World().m_glimoAction, Def::ACTION_TELEPORTE);
    for (int i = 0; i < 200 && !session.World().m_glimoFocus; i++) {
        session.Step(Walk(0));
    }
    // Focus can return while the hero is still in the air, so these idle steps give him time to
    // drop to the floor before Y is compared with 582.
    for (int i = 0; i < 30; i++) {
        session.Step(Walk(0));
    }
    const Decor& d = session.World();
    EXPECT_EQ(d.m_glimoPos.X, 40 * 64);
    EXPECT_EQ(d.m_glimoPos.Y, FloorRow * 64 - 64 + Decor::GLIMOOFFY) << "arrived and landed on the floor";
    EXPECT_NE(d.m_glimoAction, Def::ACTION_TELEPORTE);
}

// A player who presses a diagonal while the hero dies or teleports (left or
// right changing while up or down is held) must not freeze him there: the death
// and the teleport run to their end and he gets control back.
TEST(HazardsReplay, ADiagonalPressedWhileTheHeroHasNoControlDoesNotFreezeHim)
{
    const int t = CellIcon::Teleporters.first + 2;
    const struct {
        const char* what;
        int hazardX;
        int hazardY;
        int icon;
    } cases[] = {
        {"lava", 5, FloorRow - 1, CellIcon::Lava},
        {"teleporter", 4, FloorRow - 2, t},
    };
    for (const auto& c : cases) {
        for (const int dy : {-1, 1}) {
            SCOPED_TRACE(std::string(c.what) + (dy < 0 ? ", up held" : ", down held"));
            FixtureWorld world;
            world.Row(0, 60, FloorRow);
            world.Cell(c.hazardX, c.hazardY, c.icon);
            world.Cell(40, FloorRow - 2, t);
            world.StartOn(1, FloorRow - 1);
            Replay::Session session(0);
            Start(session, world);
            const int lives = session.World().m_nbVies;
            for (int i = 0; i < 200 && session.World().m_glimoFocus; i++) {
                session.Step(Walk(1));
            }
            ASSERT_FALSE(session.World().m_glimoFocus);
            int steps = 0;
            for (; steps < 400 && !session.World().m_glimoFocus && !session.Ended(); steps++) {
                FrameInput diagonal;
                diagonal.steerX = steps % 2;
                diagonal.steerY = dy;
                session.Step(diagonal);
            }
            EXPECT_TRUE(session.World().m_glimoFocus) << "still without control after " << steps << " steps";
            EXPECT_FALSE(session.Ended());
            EXPECT_EQ(session.World().m_nbVies, c.icon == CellIcon::Lava ? lives - 1 : lives);
        }
    }
}

} // namespace
