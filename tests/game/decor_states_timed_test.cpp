/*
 * Measures how long the timed effects last, at which level they warn, and how far apart they drop
 * their trail pieces. Start switches one flag on with a full counter and shows the gauge; the
 * tests then run Step and compare counter, gauge, sounds and objects after each frame. The rows of
 * a table share one world, so each row frees the object slots and puts the hero back before it
 * calls Start.
 */
#include "decor_vehicles_world.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using TorvelTest::ObjectType;
using TorvelTest::SoundId;
using TorvelTest::VehicleWorldTest;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

class TimedStateTest : public VehicleWorldTest {
  protected:
    // Place the hero before calling this: his current position is copied to m_glimoPosMagic, and
    // the trail test measures the first piece from that point.
    void Start(bool Decor::*flag)
    {
        (*decor).*flag = true;
        decor->m_glimoTimeShield = 100;
        decor->m_glimoPosMagic = decor->m_glimoPos;
        decor->GlimoShowTimer();
    }
};

TEST_F(TimedStateTest, EachStateRunsItsTimeDownAtItsOwnPace)
{
    struct Case {
        const char* name;
        bool Decor::*flag;
        // Frames per unit of the counter. The shield's 5 gives 500 to 505 frames for its 100
        // units, the balloon's 2 gives 200 to 202.
        int period;
        int warnAt;      // 0: no warning
        SoundId warning; // or the sound of the end
        ObjectType leaves;
        int left;
    };
    const Case cases[] = {
        {"shield", &Decor::m_glimoShield, 5, 10, SoundId::ShieldOff, ObjectType::None, 0},
        {"power", &Decor::m_glimoPower, 3, 20, SoundId::PowerOff, ObjectType::None, 0},
        {"cloud", &Decor::m_glimoCloud, 4, 25, SoundId::CloudEnd, ObjectType::None, 0},
        {"hide", &Decor::m_glimoHide, 4, 20, SoundId::Unhide, ObjectType::None, 0},
        {"invert", &Decor::m_glimoInvert, 3, 0, SoundId::InvertEnd, ObjectType::InvertSparkle, 4},
        {"balloon", &Decor::m_glimoBalloon, 2, 0, SoundId::Boing, ObjectType::Explosion6, 1},
        {"squashed", &Decor::m_glimoEcrase, 2, 0, SoundId::Boing, ObjectType::Explosion5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        sound.calls.clear();
        // Each row starts from the same m_time, so its length in frames can't depend on how long
        // the row before it ran.
        decor->m_time = 1;
        decor->m_glimoPos = TinyPoint(128, StandY);
        Start(c.flag);
        int frames = 0;
        int warnedAtLevel = -1;
        // The slowest effect needs about 500 frames; the cap only ends the loop when a flag is
        // never cleared, and the upper bound on frames then fails.
        while ((*decor).*c.flag && frames < 1000) {
            const std::size_t before = sound.calls.size();
            Step();
            frames++;
            // Looks just at the calls added by this step, so the level stored is the one the
            // counter had when the warning was heard.
            for (std::size_t k = before; k < sound.calls.size(); k++) {
                if (c.warnAt != 0 && sound.calls[k].channel == ToInt(c.warning)) {
                    warnedAtLevel = decor->m_glimoTimeShield;
                }
            }
            // The gauge stays at 0 if the counter drops below it.
            EXPECT_EQ(decor->m_jauges[1].GetLevel(), std::max(decor->m_glimoTimeShield, 0));
        }
        // A hundred units of the period, and the frame that finds the counter at 0.
        EXPECT_GE(frames, 100 * c.period);
        EXPECT_LE(frames, 100 * c.period + c.period);
        EXPECT_TRUE(decor->m_jauges[1].GetHide());
        if (c.warnAt != 0) {
            EXPECT_EQ(warnedAtLevel, c.warnAt);
            EXPECT_EQ(TimesPlayed(c.warning), 1);
        } else {
            EXPECT_EQ(TimesPlayed(c.warning), 1);
            EXPECT_EQ(Count(c.leaves), c.left);
        }
        // The end of an effect can leave the hero in the air, as a burst balloon does; the next
        // row starts on the ground.
        decor->m_glimoAir = false;
    }
}

TEST_F(TimedStateTest, TrailsAreLaidAtTheirSpacing)
{
    struct Case {
        const char* name;
        bool Decor::*flag;
        ObjectType trail;
        int spacing;
    };
    const Case cases[] = {
        {"power", &Decor::m_glimoPower, ObjectType::PowerSparkle, 40},
        {"shield", &Decor::m_glimoShield, ObjectType::ShieldTrail, 40},
        {"hide", &Decor::m_glimoHide, ObjectType::HideGhost, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& o : decor->m_moveObject) {
            o.type = 0;
        }
        // All three go off, since a flag still running from the row before would lay its own
        // pieces and use the same counter.
        decor->m_glimoPower = decor->m_glimoShield = decor->m_glimoHide = false;
        decor->m_glimoAction = Def::ACTION_STOP;
        // The row before ended with the hero moving, and that speed would change his first steps
        // here.
        decor->m_glimoLastSpeedX = 0.0;
        decor->m_glimoPos = TinyPoint(128, StandY);
        Start(c.flag);
        std::vector<int> xs;
        for (int i = 0; i < 30; i++) {
            Step(1.0);
            // Polled after each step because a piece may be gone before the run ends. A piece seen
            // in several frames keeps its start X, so it is noted once.
            for (int s : Slots(c.trail)) {
                const int x = decor->m_moveObject[s].posStart.X;
                if (std::find(xs.begin(), xs.end(), x) == xs.end()) {
                    xs.push_back(x);
                }
            }
        }
        // Three pieces give two gaps to compare, and the check also makes sure that front() has
        // something to return.
        ASSERT_GE(xs.size(), 3u);
        std::sort(xs.begin(), xs.end());
        EXPECT_GE(xs.front(), 128 + c.spacing);
        for (std::size_t k = 1; k < xs.size(); k++) {
            EXPECT_GE(xs[k] - xs[k - 1], c.spacing);
            // A trail piece follows as soon as the hero has gone far enough.
            EXPECT_LT(xs[k] - xs[k - 1], c.spacing + 13);
        }
    }
}

TEST_F(TimedStateTest, TheGhostShowsTheHeroPicture)
{
    Start(&Decor::m_glimoHide);
    // Six steps of walking take him past the 10 pixels that separate two ghosts.
    Steps(6, 1.0);
    const std::vector<int> ghosts = Slots(ObjectType::HideGhost);
    ASSERT_FALSE(ghosts.empty());
    EXPECT_EQ(decor->m_moveObject[ghosts[0]].channel, Def::CHGLIMO);
    EXPECT_GE(decor->m_moveObject[ghosts[0]].icon, 0);
}

} // namespace
