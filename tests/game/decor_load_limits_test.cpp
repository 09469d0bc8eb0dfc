// World files and saved missions are outside input: every count, index, code
// and position they hold is kept to what the world step can work with, so that
// a damaged file plays on (or is refused) instead of crashing the game.
#include "decor_world.h"

#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>

using TorvelTest::Decor;
using TorvelTest::DecorFileTest;
using TorvelTest::PixmapRecorder;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// The recorder and the game data are members of the fixture because Create keeps their addresses,
// so both must stay alive for as long as the world is stepped or drawn.
class LoadLimitsTest : public DecorFileTest {
  protected:
    PixmapRecorder pixmap;
    WindowsPhoneTorvelGlimo::GameData gameData;

    void SetUp() override
    {
        DecorFileTest::SetUp();
        WindowsPhoneTorvelGlimo::Tables::Init();
        // Play draws through the pixmap bound here, so Create has to run before any Build. The
        // sound is null; these tests look only at the state that loading leaves behind.
        decor->Create(nullptr, &pixmap, &gameData);
    }

    // Steps and draws the world as the game does after resuming; any index
    // outside an array or signed overflow here fails the sanitizer build.
    void Play(int steps)
    {
        // The step count is an upper limit: a mission that ends itself stops the loop, so no step
        // runs on a terminated world.
        for (int i = 0; i < steps && decor->IsTerminated() == 0; i++) {
            // The pad follows a cycle of 20 steps, ten at full positive speed and ten at full
            // negative speed, with the jump key down on every fifth step. Play(40) thus makes two
            // full cycles and presses jump 8 times, at steps 0, 5, 10 and so on up to 35.
            decor->SetSpeedX(i % 20 < 10 ? 1.0 : -1.0);
            decor->KeyChange(i % 5 == 0 ? Def::KEY_JUMP : 0);
            decor->MoveStep();
            decor->Build();
            // The recorder is emptied after each frame, since nothing here inspects what was drawn
            // and the lists would otherwise grow with the number of steps.
            pixmap.icons.clear();
            pixmap.chars.clear();
            pixmap.parts.clear();
        }
    }
};

// Positions may lie this many pixels outside the world on either side, so the lowest coordinate is
// -kMargin and the highest is the world size plus kMargin. It has to stay above 1000, or a hero
// held at the lower edge could no longer be far enough down to lose the mission.
constexpr int kMargin = 2048;
const int kFarRight = WindowsPhoneTorvelGlimo::kWorldPixelsX + kMargin;
const int kFarDown = WindowsPhoneTorvelGlimo::kWorldPixelsY + kMargin;

TEST_F(LoadLimitsTest, TheFiftyFiveByteFileThatCrashedTheGameIsHeldAndPlays)
{
    // Box counts far beyond the 200 slots of their lists.
    ASSERT_TRUE(decor->CurrentLoad("DescFile: _nbRankCaisse_=100000 _nbLinkCaisse_=-7 \nDecor: \n"));
    // The file gives a rank count but no list of entries, so only the range of the result is
    // checked. The negative link count must become exactly 0.
    EXPECT_GE(decor->m_nbRankCaisse, 0);
    EXPECT_LE(decor->m_nbRankCaisse, Decor::m_rankCaisseLength);
    EXPECT_EQ(decor->m_nbLinkCaisse, 0);
    Play(40);
}

TEST_F(LoadLimitsTest, CountsIndexesAndCodesOfASavedMissionAreHeldToTheirRanges)
{
    // Two kinds of holding are covered. A quantity moves to its nearest limit, as _glimoFifoNb_
    // goes from 11 to 10 and from -3 to 0. A code or index without meaning falls back to a neutral
    // value instead, as action 88 becomes ACTION_STOP and transport 200 becomes -1, while 199, the
    // last slot, is kept.
    const struct {
        const char* fields;
        std::function<void(const Decor&)> check;
    } cases[] = {
        {"_nbRankCaisse_=3 _RankCaisse_=5,999,-1,17 ",
         [](const Decor& d) {
             // Entries naming no slot are dropped; the others keep their order.
             ASSERT_EQ(d.m_nbRankCaisse, 1);
             // The count of 3 leaves out the fourth value, 17. Of 5, 999 and -1 only 5 names a
             // slot, so the count shrinks to 1 to match what is left.
             EXPECT_EQ(d.m_rankCaisse[0], 5);
         }},
        {"_nbLinkCaisse_=4 _LinkCaisse_=200,3,,9 ",
         [](const Decor& d) {
             // The 200 is dropped because the last slot is 199, and the empty field reads as 0,
             // which is a valid slot. The four values therefore leave 3, 0 and 9.
             ASSERT_EQ(d.m_nbLinkCaisse, 3);
             EXPECT_EQ(d.m_linkCaisse[0], 3);
             EXPECT_EQ(d.m_linkCaisse[1], 0);
             EXPECT_EQ(d.m_linkCaisse[2], 9);
         }},
        {"_glimoTransport_=200 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoTransport, -1); }},
        {"_glimoTransport_=199 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoTransport, 199); }},
        {"_glimoFifoNb_=11 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoFifoNb, 10); }},
        {"_glimoFifoNb_=-3 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoFifoNb, 0); }},
        {"_glimoAction_=88 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoAction, Def::ACTION_STOP); }},
        {"_glimoActionOuf_=-1 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoActionOuf, 0); }},
        {"_glimoChannel_=99 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoChannel, Def::CHGLIMO); }},
        {"_glimoSec_=5 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoSec, 0); }},
        {"_glimoDir_=7 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoDir, 0); }},
        {"_glimoCle_=8 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoCle, 0); }},
        {"_glimoBullet_=2000000000 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoBullet, 10); }},
        {"_nbVies_=2000000000 ", [](const Decor& d) { EXPECT_EQ(d.m_nbVies, 10); }},
        {"_nbVies_=-1 ", [](const Decor& d) { EXPECT_EQ(d.m_nbVies, 0); }},
        {"_glimoLevel_=101 ", [](const Decor& d) { EXPECT_EQ(d.m_glimoLevel, 100); }},
        {"_voyageIcon_=5 _voyageTotal_=-4 _voyagePhase_=9 ",
         [](const Decor& d) {
             // The phase is bounded by the total after the total has itself been held: -4 becomes
             // 0, so a phase of 9 also ends at 0. In the next row the total of 30 is fine and cuts
             // the phase from 31 to 30.
             EXPECT_EQ(d.m_voyageTotal, 0);
             EXPECT_EQ(d.m_voyagePhase, 0);
         }},
        {"_voyageTotal_=30 _voyagePhase_=31 ", [](const Decor& d) { EXPECT_EQ(d.m_voyagePhase, 30); }},
        {"_time_=-5 _glimoPhase_=-1 ", [](const Decor& d) {
             EXPECT_EQ(d.m_time, 0);
             EXPECT_EQ(d.m_glimoPhase, 0);
         }},
        {"_region_=1000 ", [](const Decor& d) { EXPECT_EQ(d.m_region, 0); }},
    };
    // One decor serves all rows, so each load comes on top of a world that the row before has
    // already played for up to 20 steps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        ASSERT_TRUE(decor->CurrentLoad(std::string("DescFile: ") + c.fields + "\nDecor: \n"));
        // A failed ASSERT inside a check returns from that lambda only, so Play still runs for the
        // row and the loop goes on.
        c.check(*decor);
        Play(20);
    }
}

TEST_F(LoadLimitsTest, ObjectsOfASavedMissionAreHeldToo)
{
    ASSERT_TRUE(decor->CurrentLoad("DescFile: \nDecor: \n"
                                   "MoveObject: index=3 type=2 channel=99 icon=-50 phase=-8 "
                                   "posCurrent=2147483647;-2147483648 posStart=1;2 posEnd=2147483647;0 \n"));
    // The values are read before Play, because stepping the world may move the object. Each
    // coordinate is held on its own: in posEnd the X is cut to kFarRight while the 0 in Y, already
    // in range, stays.
    const Decor::MoveObject& o = decor->m_moveObject[3];
    EXPECT_EQ(o.channel, 0);
    EXPECT_EQ(o.icon, -1);
    EXPECT_EQ(o.phase, 0);
    EXPECT_EQ(o.posCurrent, TinyPoint(kFarRight, -kMargin));
    EXPECT_EQ(o.posEnd, TinyPoint(kFarRight, 0));
    Play(40);
}

TEST_F(LoadLimitsTest, PositionsAndSpeedsNearTheLimitsAreHeldWithTheFallStillPossible)
{
    ASSERT_TRUE(decor->CurrentLoad("DescFile: _glimoPos_=2147483647;2147483647 _posDecor_=-2147483648;5 "
                                   "_glimoVitesseX_=nan _glimoVitesseY_=1e300 _glimoVector_=2147483647;1 "
                                   "_scrollPoint_=7;2147483000 _voyageStart_=-2147483648;0 \nDecor: \n"));
    EXPECT_EQ(decor->m_glimoPos, TinyPoint(kFarRight, kFarDown));
    // More than 1000 pixels below the world stays below it: the fall that loses the mission is kept.
    EXPECT_GT(decor->m_glimoPos.Y, WindowsPhoneTorvelGlimo::kWorldPixelsY + 1000);
    // Only the X is out of range here; the 5 in Y must come through unchanged.
    EXPECT_EQ(decor->m_posDecor, TinyPoint(-kMargin, 5));
    // NaN compares false with every bound, so a plain minimum and maximum test would let it
    // through. It has to be caught separately and becomes 0, while a finite but huge speed is cut
    // to 256.
    EXPECT_EQ(decor->m_glimoVitesseX, 0.0);
    EXPECT_EQ(decor->m_glimoVitesseY, 256.0);
    // The vector is held to the width of the world without the margin, unlike the positions above.
    EXPECT_EQ(decor->m_glimoVector.X, WindowsPhoneTorvelGlimo::kWorldPixelsX);
    Play(60);

    // For these speeds only the magnitude is checked, so an infinity may end as 0 or at the limit,
    // as long as it does not exceed 256 either way.
    for (const char* speed : {"inf", "-inf", "-1e300"}) {
        SCOPED_TRACE(speed);
        ASSERT_TRUE(decor->CurrentLoad(std::string("DescFile: _glimoVitesseX_=") + speed + " \nDecor: \n"));
        EXPECT_LE(std::abs(decor->m_glimoVitesseX), 256.0);
        Play(10);
    }
}

TEST_F(LoadLimitsTest, AWorldFileWithExtremeValuesLoadsHeldAndPlays)
{
    PutWorld(7, "DescFile: posDecor=2147483647;2147483647 glimoPos=-2147483648;2147483647 glimoDir=-9 "
                "region=-3 \n" +
                    TorvelTest::GridBlock("Decor", {"2147483647,-2147483648,5"}) +
                    "MoveObject: type=1 stepAdvance=2147483647 stepRecede=-2147483648 timeStopStart=2147483647 "
                    "posStart=2147483647;2147483647 posEnd=-2147483648;-2147483648 posCurrent=0;0 "
                    "time=2147483647 phase=2147483647 channel=10 icon=2147483647 \n");
    ASSERT_TRUE(decor->Read(0, 7, false));
    // The glimoPos of a world file ends up in the start position, with X and Y held to opposite
    // ends of the allowed range.
    EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(-kMargin, kFarDown));
    EXPECT_EQ(decor->m_glimoStartDir, 0);
    EXPECT_EQ(decor->m_region, 0);
    // The three values of the grid line run along the second index of m_decor. A negative icon
    // becomes -1, the 5 is kept, and the huge one is checked only against a loose upper bound.
    EXPECT_LT(decor->m_decor[0][0].icon, 100000);
    EXPECT_EQ(decor->m_decor[0][1].icon, -1);
    EXPECT_EQ(decor->m_decor[0][2].icon, 5);
    const Decor::MoveObject& lift = decor->m_moveObject[0];
    EXPECT_EQ(lift.posStart, TinyPoint(kFarRight, kFarDown));
    EXPECT_EQ(lift.posEnd, TinyPoint(-kMargin, -kMargin));
    // Staying below half of the int range means that two such steps can be added without signed
    // overflow.
    EXPECT_LT(lift.stepAdvance, INT_MAX / 2);
    EXPECT_GT(lift.stepRecede, INT_MIN / 2);
    // Unlike the saved missions above, which are stepped straight after CurrentLoad, a world read
    // from a file goes through PlayPrepare before its first step.
    decor->PlayPrepare(false);
    Play(100);
}

TEST_F(LoadLimitsTest, TheAnimationClockWrapsInsteadOfOverflowing)
{
    ASSERT_TRUE(decor->CurrentLoad("DescFile: \nDecor: \n"));
    // Adding one to INT_MAX is undefined for a signed int, so the counter has to return to 0 at
    // that value; a single Build is enough to reach the wrap.
    decor->m_time = INT_MAX;
    decor->m_glimoPhase = INT_MAX;
    decor->Build();
    EXPECT_EQ(decor->m_time, 0);
    // Only INT_MAX wraps. All other inputs tried simply go up by one, negative ones included.
    EXPECT_EQ(Decor::NextCount(INT_MAX), 0);
    EXPECT_EQ(Decor::NextCount(41), 42);
    EXPECT_EQ(Decor::NextCount(-5), -4);
}

} // namespace
