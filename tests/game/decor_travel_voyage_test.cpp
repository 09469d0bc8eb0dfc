/*
 * Checks the trips of icons across the HUD: their length, sounds, drawing and effect on the hero.
 * VoyageInit starts a trip, VoyageStep moves it on, VoyageDraw shows where it stands, and
 * m_voyageIcon falls to -1 once it is over. Results are read from the engine's fields and from the
 * recorded sounds and icons. These are shared state, so the table tests that start a new trip for
 * each case call Reset first.
 */
#include "decor_sound_recorder.h"

#include <gtest/gtest.h>

namespace TorvelTest {
namespace {

using WindowsPhoneTorvelGlimo::SoundId;
using Call = SoundRecorder::Call;

class TravelTest : public WorldSoundTest {
  protected:
    static constexpr TinyPoint from{100, 100};
    // The 500 is 200 across plus 300 down, not the straight line of about 360, and a step covers
    // ten of it.
    static constexpr TinyPoint to{300, 400}; // 500 pixels away: 50 steps

    // Steps until the travel is over; the number of steps taken.
    int StepsToArrival()
    {
        int steps = 0;
        // The cap of 1000 keeps a trip that never ends from hanging the run.
        while (decor->m_voyageIcon != -1 && steps < 1000) {
            decor->VoyageStep();
            steps++;
        }
        return steps;
    }
};

TEST_F(TravelTest, ReachesTheHudInItsNumberOfStepsAndThenGivesItsEffect)
{
    decor->m_nbVies = 3;
    decor->VoyageInit(from, to, 21, Def::CHELEMENT);
    EXPECT_EQ(decor->m_voyageTotal, 50);
    for (int i = 0; i < 50; i++) {
        decor->VoyageStep();
    }
    // After 50 steps the icon is still under way and the life not yet given; the 51st step ends
    // the trip, so StepsToArrival would return 51 here.
    EXPECT_EQ(decor->m_voyageIcon, 21);
    EXPECT_EQ(decor->m_nbVies, 3);
    decor->VoyageStep();
    EXPECT_EQ(decor->m_voyageIcon, -1);
    EXPECT_EQ(decor->m_nbVies, 4);
    EXPECT_EQ(sound.calls, (std::vector<Call>{SoundRecorder::PlayCall(SoundId::Egg, from),
                                              SoundRecorder::PlayCall(SoundId::Land, to)}));
}

TEST_F(TravelTest, ArrivalEffectsOfThePickups)
{
    struct Case {
        int icon;
        int channel;
        int startSound; // 0: silent
        int endSound;
        int Decor::*counter;
        int before;
        int after;
    };
    // m_glimoCle gathers bits: icon 222 turns 1 into 1 | 2 = 3, icon 229 turns 2 into 2 | 4 = 6,
    // and 4 stays 4 because that bit is already set.
    const Case cases[] = {
        {21, Def::CHELEMENT, 12, 3, &Decor::m_nbVies, 2, 3},
        {21, Def::CHELEMENT, 12, 3, &Decor::m_nbVies, 9, 10},
        {21, Def::CHELEMENT, 12, 3, &Decor::m_nbVies, 10, 10}, // no eleventh life
        {6, Def::CHELEMENT, 11, 3, &Decor::m_nbTresor, 0, 1},
        {215, Def::CHELEMENT, 11, 3, &Decor::m_glimoCle, 0, 1},
        {222, Def::CHELEMENT, 11, 3, &Decor::m_glimoCle, 1, 3},
        {229, Def::CHELEMENT, 11, 3, &Decor::m_glimoCle, 2, 6},
        {229, Def::CHELEMENT, 11, 3, &Decor::m_glimoCle, 4, 4},
        {108, Def::CHBUTTON, 60, 3, &Decor::m_glimoPerso, 1, 2},
        {252, Def::CHELEMENT, 60, 3, &Decor::m_glimoDynamite, 0, 1},
        {177, Def::CHELEMENT, 54, 3, &Decor::m_glimoBullet, 5, 5},
        // The same icons on other channels are plain pictures.
        {21, Def::CHBUTTON, 0, 0, &Decor::m_nbVies, 2, 2},
        {108, Def::CHELEMENT, 0, 0, &Decor::m_glimoPerso, 1, 1},
        {230, Def::CHELEMENT, 0, 0, &Decor::m_nbVies, 2, 2},
    };
    for (const Case& c : cases) {
        Reset();
        // With a total of 5, going from 0 to 1 does not complete the set, so icon 6 starts with
        // sound 11 and not 19.
        decor->m_totalTresor = 5;
        (*decor).*c.counter = c.before;
        decor->VoyageInit(from, to, c.icon, c.channel);
        StepsToArrival();
        EXPECT_EQ((*decor).*c.counter, c.after) << "icon " << c.icon << " channel " << c.channel;
        std::vector<int> expected;
        if (c.startSound != 0) {
            expected.push_back(c.startSound);
        }
        if (c.endSound != 0) {
            expected.push_back(c.endSound);
        }
        EXPECT_EQ(sound.Played(), expected) << "icon " << c.icon << " channel " << c.channel;
    }
}

TEST_F(TravelTest, LastTreasureHasItsOwnSound)
{
    decor->m_totalTresor = 4;
    decor->m_nbTresor = 3;
    // The sound is chosen at the start of the trip, while m_nbTresor is still 3, one short of the
    // total. No step follows, so no landing sound is recorded.
    decor->VoyageInit(from, to, 6, Def::CHELEMENT);
    EXPECT_EQ(sound.Played(), std::vector<int>{19});
}

TEST_F(TravelTest, LostLifeTakesItAtOnceAndGivesTheHeroBackOnArrival)
{
    decor->m_nbVies = 3;
    decor->m_glimoAction = Def::ACTION_STOP + 5;
    decor->m_glimoPhase = 7;
    // Start and end are the same point, yet the trip lasts 41 steps, so its length does not come
    // from the distance. The life goes here, 3 to 2; arrival resets action and phase but must not
    // touch the count again.
    decor->VoyageInit(from, from, 48, Def::CHGLIMO);
    EXPECT_EQ(decor->m_nbVies, 2);
    EXPECT_EQ(StepsToArrival(), 41);
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_STOP);
    EXPECT_EQ(decor->m_glimoPhase, 0);
    EXPECT_TRUE(decor->m_glimoFocus);
    EXPECT_EQ(decor->m_nbVies, 2);
    EXPECT_EQ(sound.calls, (std::vector<Call>{SoundRecorder::PlayCall(SoundId::Restart, from)}));
}

TEST_F(TravelTest, FixedLengthTrips)
{
    struct Case {
        int icon;
        int total;
    };
    for (const Case& c : {Case{230, 100}, Case{40, 50}, Case{100, 50}}) {
        Reset();
        decor->VoyageInit(from, to, c.icon, Def::CHELEMENT);
        EXPECT_EQ(decor->m_voyageTotal, c.total) << "icon " << c.icon;
    }
}

TEST_F(TravelTest, ASecondPickupCompletesTheFirstAtOnce)
{
    decor->m_nbVies = 1;
    decor->VoyageInit(from, to, 21, Def::CHELEMENT);
    decor->VoyageStep();
    // One set of fields holds the trip, so starting another must first finish the running one, or
    // its life would be lost. Landing sound 3 therefore comes before start sound 60.
    decor->VoyageInit(from, to, 252, Def::CHELEMENT);
    EXPECT_EQ(decor->m_nbVies, 2);
    EXPECT_EQ(decor->m_voyageIcon, 252);
    EXPECT_EQ(decor->m_voyagePhase, 0);
    StepsToArrival();
    EXPECT_EQ(decor->m_glimoDynamite, 1);
    EXPECT_EQ(sound.Played(), (std::vector<int>{12, 3, 60, 3}));
}

TEST_F(TravelTest, TripToItsOwnStartIsNotDrawnAndEndsAtTheNextStep)
{
    decor->VoyageInit(from, from, 215, Def::CHELEMENT);
    EXPECT_EQ(decor->m_voyageTotal, 0);
    decor->VoyageDraw();
    EXPECT_TRUE(pixmap.icons.empty());
    decor->VoyageStep();
    EXPECT_EQ(decor->m_voyageIcon, -1);
    EXPECT_EQ(decor->m_glimoCle, 1);
}

TEST_F(TravelTest, DrawnAlongTheLineInHudCoordinates)
{
    decor->m_posDecor = {3000, 2000}; // the HUD does not scroll
    decor->VoyageInit(from, to, 6, Def::CHELEMENT);
    struct Case {
        int steps;
        TinyPoint pos;
    };
    // The cases share one trip, so the steps add up: 1, then 24 more, then 24 more. After 25 of 50
    // steps the icon is halfway: 100 + 200 / 2 = 200 and 100 + 300 / 2 = 250.
    int done = 0;
    for (const Case& c : {Case{0, {100, 100}}, Case{1, {104, 106}}, Case{25, {200, 250}}, Case{49, {296, 394}}}) {
        for (; done < c.steps; done++) {
            decor->VoyageStep();
        }
        pixmap.icons.clear();
        decor->VoyageDraw();
        ASSERT_EQ(HudIcons().size(), 1u);
        EXPECT_EQ(HudIcons()[0].icon, 6);
        EXPECT_EQ(HudIcons()[0].channel, Def::CHELEMENT);
        EXPECT_EQ(HudIcons()[0].rect, TinyRect(c.pos)) << "after " << c.steps;
    }
}

TEST_F(TravelTest, AnimatedIconTurnsOnEvenFrames)
{
    decor->VoyageInit(from, to, 240, Def::CHELEMENT);
    std::vector<int> icons;
    for (int t = 0; t < 5; t++) {
        decor->m_time = t;
        decor->VoyageStep();
        icons.push_back(decor->m_voyageIcon);
    }
    // The icon moves on when m_time is 0, 2 and 4 and holds at 1 and 3; after 241 it wraps round
    // to 230.
    EXPECT_EQ(icons, (std::vector<int>{241, 241, 230, 230, 231}));
}

TEST_F(TravelTest, SmokingIconWaitsThenFliesLeavingPuffs)
{
    decor->m_random = std::make_unique<System::Random>(7u);
    decor->m_posDecor = {640, 960};
    decor->VoyageInit(from, to, 40, Def::CHELEMENT);
    for (int i = 0; i <= 30; i++) {
        pixmap.icons.clear();
        decor->VoyageDraw();
        EXPECT_TRUE(HudIcons().empty()) << "phase " << i;
        decor->VoyageStep();
    }
    pixmap.icons.clear();
    decor->VoyageDraw(); // n = 1 of 50
    ASSERT_EQ(HudIcons().size(), 1u);
    EXPECT_EQ(HudIcons()[0].rect, TinyRect(TinyPoint(104, 106)));

    int puffs = 0;
    for (const auto& object : decor->m_moveObject) {
        if (object.type == 93) {
            puffs++;
            // Puffs are objects of the world, so the scroll offset of 960 is added to the HUD
            // height, which has gone from 100 to 106; the scatter may reach 40 either way.
            EXPECT_GE(object.posStart.Y, 100 + 960 - 40);
            EXPECT_LE(object.posStart.Y, 106 + 960 + 40);
        }
    }
    EXPECT_EQ(puffs, 32);
}

TEST(TravelHud, LivesRow)
{
    // Nine lives span 354 - 210 = 144 pixels, which is 16 for each life.
    EXPECT_EQ(Decor::VoyageGetPosVie(0), TinyPoint(210, 417));
    EXPECT_EQ(Decor::VoyageGetPosVie(9), TinyPoint(354, 417));
}

} // namespace
} // namespace TorvelTest
