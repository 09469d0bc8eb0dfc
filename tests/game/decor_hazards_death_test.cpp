/*
 * Follows the hero from what kills him to his return or to the loss of the mission. A test plants
 * a hazard or calls GlimoDead or GlimoGlued, steps frames until ACTION_HIDE, when a life is taken
 * and flies back, and then waits until he stands with focus again. IsTerminated stays 0 as long as
 * the mission goes on and turns -1 when it is lost. Tables call Reset before each row, because a
 * death changes position, lives and recorded sounds.
 */
#include "decor_hazards_world.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CellIcon = WindowsPhoneTorvelGlimo::CellIcon;
using TorvelTest::HazardTest;
using TorvelTest::ObjectType;
using TorvelTest::SoundId;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

class HeroDeathTest : public HazardTest {
  protected:
    // Walks right for n frames; the positions each frame ended on.
    std::vector<TinyPoint> Walk(int n)
    {
        // One entry is added after each frame, so the last one is where the hero stands when the
        // walk ends.
        std::vector<TinyPoint> visited;
        for (int i = 0; i < n; i++) {
            Frame(1.0);
            visited.push_back(decor->m_glimoPos);
        }
        return visited;
    }

    bool Hidden() const { return decor->m_glimoAction == Def::ACTION_HIDE; }
    // Standing still is not enough: the hero is back only when he has the focus again as well.
    bool Back() const { return decor->m_glimoAction == Def::ACTION_STOP && decor->m_glimoFocus; }
};

TEST_F(HeroDeathTest, RestartRules)
{
    struct Case {
        std::string name;
        std::function<void()> kill;
        bool fromSafePlace;
    };
    const Case cases[] = {
        {"lava", [&] { PutAtHero(CellIcon::Lava); }, true},
        {"bomb", [&] { PutObject(ObjectType::Creature, decor->m_glimoPos); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Fifteen frames are more than the ten remembered places, so the oldest remembered one is
        // not the start. The restart after lava is expected at visited[15 - 11], the fifth
        // position of the walk.
        const std::vector<TinyPoint> visited = Walk(15);
        c.kill();
        Frame();
        // Taken after the frame in which he was hit, because he may still move during it. The bomb
        // case has to restart exactly here.
        const TinyPoint died = decor->m_glimoPos;
        ASSERT_FALSE(decor->m_glimoFocus);
        ASSERT_TRUE(FramesUntil([&] { return Hidden(); }, 120));
        // The oldest of the last ten safe places, or where the hero died.
        EXPECT_EQ(decor->m_glimoPos, c.fromSafePlace ? visited[visited.size() - 11] : died);
        EXPECT_EQ(decor->m_nbVies, 2) << "the life is taken when it starts flying back";
        EXPECT_EQ(decor->m_glimoIcon, -1);
        ASSERT_TRUE(FramesUntil([&] { return Back(); }, 60));
        EXPECT_EQ(decor->m_nbVies, 2);
        EXPECT_TRUE(Played(SoundId::Restart));
        EXPECT_EQ(decor->IsTerminated(), 0);
    }
}

TEST_F(HeroDeathTest, RestartBeforeAnySafePlaceIsTheStart)
{
    // The lava is there from the first frame, so no safe place has been noted and the start
    // position has to serve.
    PutAtHero(CellIcon::Lava);
    Frame();
    ASSERT_TRUE(FramesUntil([&] { return Hidden(); }, 120));
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(StartX, StandY));
}

TEST_F(HeroDeathTest, LastLives)
{
    struct Case {
        int lives;
        int term;
        int livesAfter;
    };
    // With no life left the mission is lost and the player gets three back.
    for (const Case c : {Case{0, -1, 3}, Case{1, 0, 0}, Case{2, 0, 1}}) {
        SCOPED_TRACE(c.lives);
        Reset();
        // The count holds spare lives: dying with 1 leaves 0 and the mission still goes on, and
        // only a death at 0 loses it.
        decor->m_nbVies = c.lives;
        PutAtHero(CellIcon::Lava);
        Frame();
        PutAtHero(-1); // the start, where the hero comes back, is safe again
        // A lost mission and a hero who comes back end differently, so the wait stops at whichever
        // happens; the next line tells which it was.
        ASSERT_TRUE(FramesUntil([&] { return decor->IsTerminated() != 0 || Hidden(); }, 120));
        EXPECT_EQ(decor->IsTerminated(), c.term);
        EXPECT_EQ(decor->m_nbVies, c.livesAfter);
        if (c.term == 0) {
            EXPECT_TRUE(FramesUntil([&] { return Back(); }, 60));
        }
    }
}

TEST_F(HeroDeathTest, EachDeathLastsItsOwnTime)
{
    struct Case {
        std::string name;
        std::function<void()> kill;
        int frames;
    };
    // The time depends on the death's action. The first three go through GlimoDead, while the
    // glued death has its own entry and lasts as long as the soul.
    const Case cases[] = {
        {"burnt", [&] { decor->GlimoDead(Def::ACTION_CLEAR3, -1); }, 70},
        {"cut", [&] { decor->GlimoDead(Def::ACTION_CLEAR4, -1); }, 110},
        {"soul", [&] { decor->GlimoDead(Def::ACTION_CLEAR2, -1); }, 100},
        {"glued", [&] { decor->GlimoGlued(); }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.kill();
        int frames = 0;
        // The frame that brings ACTION_HIDE is counted too. The limit of 200 keeps a death that
        // never ends from hanging the test.
        while (!Hidden() && frames < 200) {
            Frame();
            frames++;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(HeroDeathTest, DeathTakesVehiclesAndStatesButNotTheFall)
{
    decor->m_glimoHelico = true;
    decor->m_glimoShield = true;
    decor->m_glimoInvert = true;
    // Being in the air is the one state set here that has to survive, so that a hero killed in
    // mid-air goes on falling.
    decor->m_glimoAir = true;
    decor->m_glimoRestart = true;
    decor->m_glimoActionOuf = Def::ACTION_OUF4;
    decor->m_jauges[1].SetHide(false);
    decor->GlimoDead(Def::ACTION_CLEAR2, -1);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_CLEAR2);
    EXPECT_FALSE(decor->m_glimoHelico || decor->m_glimoShield || decor->m_glimoInvert || decor->m_glimoRestart);
    EXPECT_TRUE(decor->m_glimoAir);
    EXPECT_EQ(decor->m_glimoActionOuf, 0);
    EXPECT_TRUE(decor->m_jauges[1].GetHide());
    EXPECT_EQ(decor->byeByeObjects.size(), 1u) << "the helicopter flies away";
    // The soul rises 300 pixels from the hero on the screen.
    EXPECT_EQ(decor->m_voyageIcon, 230);
    // Y grows downwards, so subtracting 300 means upwards.
    EXPECT_EQ(decor->m_voyageEnd.Y, decor->m_voyageStart.Y - 300);
    EXPECT_TRUE(Played(SoundId::Ghost));
    // All four engine sounds are stopped, though only the helicopter was in use. The order and
    // other sounds between them do not matter.
    for (int engine : {16, 18, 29, 31}) {
        EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), TorvelTest::SoundRecorder::StopCall(engine)),
                  sound.calls.end())
            << engine;
    }
}

TEST_F(HeroDeathTest, LifeLandingDuringANewDeathDoesNotRaiseTheHero)
{
    // Coming back from a death, the hero dies again before the life has landed.
    decor->m_glimoAction = Def::ACTION_HIDE;
    // These lines set up by hand the stage a finished death leaves: hidden, without focus and with
    // a life on its way to the hero.
    decor->m_glimoFocus = false;
    decor->VoyageInit(Decor::VoyageGetPosVie(3), TinyPoint(100, 100), WindowsPhoneTorvelGlimo::HeroIcon::Life,
                      Def::CHGLIMO);
    decor->GlimoDead(Def::ACTION_CLEAR1, -1);
    // Elsewhere a life lands within 60 frames, so the landing falls into this loop. Checking every
    // frame also catches a hero raised only for a moment.
    for (int i = 0; i < 60; i++) {
        Frame();
        ASSERT_FALSE(decor->m_glimoFocus) << "frame " << i;
        ASSERT_EQ(decor->m_glimoAction, Def::ACTION_CLEAR1) << "frame " << i;
    }
}

TEST_F(HeroDeathTest, FallingOutOfTheWorld)
{
    // With focus the fall is a death that restarts from the last safe place.
    decor->m_glimoPos = TinyPoint(StartX, 6310);
    // Position, air, action and downward speed are set together, so that the next frame carries on
    // a fall close to the bottom edge at 6400.
    decor->m_glimoAir = true;
    decor->m_glimoAction = Def::ACTION_AIR;
    decor->m_glimoVitesseY = 10.0;
    Frame();
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_CLEAR2);
    EXPECT_TRUE(decor->m_glimoRestart);
    EXPECT_TRUE(Played(SoundId::Fall));
    ASSERT_TRUE(FramesUntil([&] { return decor->IsTerminated() != 0 || Hidden(); }, 150));
    EXPECT_EQ(decor->IsTerminated(), 0);
    // The hero never walked before he fell, so the last safe place is still the start.
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(StartX, StandY));
    EXPECT_EQ(decor->m_nbVies, 2);

    // A death that brings the hero back where he died cannot leave him down
    // there: the mission is lost whatever the lives.
    Reset();
    decor->m_glimoPos = TinyPoint(StartX, 6200);
    decor->m_glimoAir = true;
    decor->GlimoDead(Def::ACTION_CLEAR1, -1);
    // Set after GlimoDead, so the speed that drives the fall cannot be changed by that call.
    decor->m_glimoVitesseY = 10.0;
    // Forgets the sounds so far, so the Fall checked below belongs to this drop.
    sound.calls.clear();
    ASSERT_TRUE(FramesUntil([&] { return decor->IsTerminated() != 0; }, 70));
    EXPECT_EQ(decor->IsTerminated(), -1);
    // The world ends at 100 * 64 = 6400, and the mission is lost only when the hero is over 1000
    // pixels below that.
    EXPECT_GT(decor->m_glimoPos.Y, 6400 + 1000);
    EXPECT_TRUE(Played(SoundId::Fall));
}

} // namespace
