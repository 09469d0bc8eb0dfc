/*
 * Each test sets up a fresh world, puts objects on or near the hero, runs frames and reads the
 * counters, actions and sounds that result. A pickup has two stages: in the frame of contact the
 * object leaves its slot and a travelling icon starts, and the counter is read only once that icon
 * has landed. The later tests cover the goal, which is refused while treasure is missing, and call
 * the detection and follower routines directly, without a frame, so that positions stay exact.
 */
#include "decor_hazards_world.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using TorvelTest::HazardTest;
using TorvelTest::ObjectType;
using TorvelTest::SoundId;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;

class PickupTest : public HazardTest {
  protected:
    const TinyPoint hero{StartX, StandY};

    // Prepare puts -1 in m_voyageIcon, so this also holds before anything has been picked up.
    bool TravelDone() const { return decor->m_voyageIcon == -1; }
};

TEST_F(PickupTest, PickupsFlyToTheirCountersAndCountOnArrival)
{
    // An empty setup or check is skipped. taken is the expected answer to both questions asked
    // after one frame: has the object left its slot, and has a travel begun?
    struct Case {
        std::string name;
        ObjectType type;
        bool button;
        std::function<void()> setup;
        bool taken;
        std::function<void()> check; // once the travel has landed
    };
    const Case cases[] = {
        {"treasure", ObjectType::Treasure, false, [&] { decor->m_totalTresor = 2; }, true,
         [&] {
             EXPECT_EQ(decor->m_nbTresor, 1);
             EXPECT_TRUE(Played(SoundId::Treasure));
             EXPECT_EQ(CountObjects(ObjectType::TreasureSparkle), 4);
         }},
        {"last treasure", ObjectType::Treasure, false, [&] { decor->m_totalTresor = 1; }, true,
         [&] { EXPECT_TRUE(Played(SoundId::LastTreasure)); }},
        {"second key", ObjectType::Key2, false, [&] { decor->m_glimoCle = 1; }, true,
         [&] { EXPECT_EQ(decor->m_glimoCle, 1 | 2); }},
        {"key already held", ObjectType::Key2, false, [&] { decor->m_glimoCle = 2; }, false, nullptr},
        {"ammunition", ObjectType::Ammunition, false, [&] { decor->m_glimoBullet = 3; }, true,
         [&] {
             // From 3 bullets the count goes to 10, and the next row shows that a hero who has 10
             // leaves the ammunition lying.
             EXPECT_EQ(decor->m_glimoBullet, 10);
             EXPECT_TRUE(Played(SoundId::Bullets));
         }},
        {"ammunition when full", ObjectType::Ammunition, false, [&] { decor->m_glimoBullet = 10; }, false, nullptr},
        {"dynamite", ObjectType::Dynamite, true, nullptr, true,
         [&] { EXPECT_EQ(decor->m_glimoDynamite, 1); }},
        {"dynamite without the button", ObjectType::Dynamite, false, nullptr, false, nullptr},
        {"second dynamite", ObjectType::Dynamite, true, [&] { decor->m_glimoDynamite = 1; }, false, nullptr},
        {"decoy", ObjectType::Decoy, true, nullptr, true, [&] { EXPECT_EQ(decor->m_glimoPerso, 1); }},
        {"fifth decoy", ObjectType::Decoy, true, [&] { decor->m_glimoPerso = 4; }, true,
         [&] { EXPECT_EQ(decor->m_glimoPerso, 5); }},
        {"decoy when five are carried", ObjectType::Decoy, true, [&] { decor->m_glimoPerso = 5; }, false, nullptr},
        {"egg", ObjectType::Egg, false, [&] { decor->m_nbVies = 9; }, true,
         [&] { EXPECT_EQ(decor->m_nbVies, 10); }},
        {"egg at ten lives", ObjectType::Egg, false, [&] { decor->m_nbVies = 10; }, false,
         [&] { EXPECT_EQ(decor->m_nbVies, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset replaces the world, so setup and PutObject have to follow it. The lambdas reach
        // decor through the fixture and therefore act on the new world.
        Reset();
        if (c.setup) {
            c.setup();
        }
        const int slot = PutObject(c.type, hero);
        if (c.button) {
            PressAction();
        }
        Frame();
        // One frame decides the pickup. A refused object keeps its type in the same slot, and no
        // travel starts.
        EXPECT_EQ(decor->m_moveObject[slot].type != static_cast<int>(c.type), c.taken);
        EXPECT_EQ(decor->m_voyageIcon != -1, c.taken);
        if (c.button && c.taken) {
            EXPECT_EQ(decor->getButtonPressedProperty(), Def::ButtonGlyph::None) << "the press is used up";
        }
        // A refused pickup has nothing in flight, so this returns at once without running a frame.
        // The assertion stops the test if the icon is still travelling after 200 frames, since
        // check would then read a counter that has not been raised yet.
        ASSERT_TRUE(FramesUntil([&] { return TravelDone(); }, 200));
        if (c.check) {
            c.check();
        }
    }
}

TEST_F(PickupTest, TakingDynamiteHoldsTheHeroForAMoment)
{
    PutObject(ObjectType::Dynamite, hero);
    PressAction();
    Frame();
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_TAKEDYNAMITE);
    EXPECT_FALSE(decor->m_glimoFocus);
    // The pickup takes the focus away in its own frame, and the hero must have it back within 20
    // more.
    EXPECT_TRUE(FramesUntil([&] { return decor->m_glimoFocus; }, 20));
}

TEST_F(PickupTest, EggFliesToTheNextLifeSlot)
{
    // With four lives the egg heads for slot 5, whose left edge is 5 * 16 + 210 = 290.
    decor->m_nbVies = 4;
    PutObject(ObjectType::Egg, hero);
    Frame();
    EXPECT_EQ(decor->m_voyageEnd, TinyPoint(5 * 16 + 210, 417));
}

TEST_F(PickupTest, ATreasureFliesOntoTheCountersGem)
{
    // Taking half of the 60-pixel picture off the gem's centre (425, 462) puts the expected corner
    // at (395, 432).
    PutObject(ObjectType::Treasure, hero);
    Frame();
    // The counter's half-size gem covers (410 … 440, 447 … 477); the 60-pixel
    // flying picture ends centred on it.
    EXPECT_EQ(decor->m_voyageEnd, TinyPoint(425 - 30, 462 - 30));
}

TEST_F(PickupTest, GoalBeforeAllTreasureRefusesEveryFiftyOneFrames)
{
    decor->m_totalTresor = 1;
    PutObject(ObjectType::Goal, hero);
    std::vector<int> refusals;
    // 110 frames leave room for the refusals at 0, 51 and 102 but not for the next one at 153.
    for (int i = 0; i < 110; i++) {
        // The recorder keeps adding calls, so it is emptied before each frame to tell in which one
        // the refusal sounded.
        sound.calls.clear();
        Frame();
        if (Played(SoundId::TooEarly)) {
            refusals.push_back(i);
        }
    }
    EXPECT_EQ(refusals, (std::vector<int>{0, 51, 102}));
    EXPECT_TRUE(decor->m_glimoFocus);

    // Stepping off the goal forgets the delay: coming back refuses at once.
    decor->m_glimoPos.X += 200;
    // This frame away from the goal is what clears m_goalPhase. Without it the next refusal would
    // be due only at frame 153, long after the hero's return.
    Frame();
    EXPECT_EQ(decor->m_goalPhase, 0);
    decor->m_glimoPos.X -= 200;
    sound.calls.clear();
    Frame();
    EXPECT_TRUE(Played(SoundId::TooEarly));
}

TEST_F(PickupTest, GoalWithAllTreasureWins)
{
    for (const ObjectType goal : {ObjectType::Goal, ObjectType::GoalKey}) {
        SCOPED_TRACE(static_cast<int>(goal));
        Reset();
        decor->m_totalTresor = 1;
        decor->m_nbTresor = 1;
        // The goal lies 4 pixels lower than the hero, which shows that winning moves him to the
        // goal's own height.
        PutObject(goal, TinyPoint(StartX, StandY + 4));
        Frame();
        EXPECT_EQ(decor->m_glimoAction, Def::ACTION_WIN);
        EXPECT_FALSE(decor->m_glimoFocus);
        EXPECT_TRUE(decor->m_glimoFront);
        EXPECT_EQ(decor->m_glimoPos.Y, StandY + 4);
        EXPECT_EQ(decor->m_bFoundCle, goal == ObjectType::GoalKey);
        EXPECT_TRUE(Played(SoundId::Win));
    }
}

TEST_F(PickupTest, NearBombFrightensButHidesNothingTouched)
{
    // A bomb 40 pixels to the side is near, not touching; the treasure in a
    // later slot is touched and still picked.
    PutObject(ObjectType::Creature, TinyPoint(StartX + 40, StandY));
    const int treasure = PutObject(ObjectType::Treasure, hero);
    bool bNear = false;
    // MoveObjectDetect returns a slot and reports through bNear whether that object is touched.
    // The touched treasure wins over the bomb, although the bomb has the earlier slot.
    EXPECT_EQ(decor->MoveObjectDetect(hero, bNear), treasure);
    EXPECT_TRUE(bNear);
    // Type 0 empties the treasure's slot, so only the bomb is left to be found.
    decor->m_moveObject[treasure].type = 0;
    // The bomb is in slot 0. It is still returned, but bNear goes back to false because 40 pixels
    // is near without contact.
    EXPECT_EQ(decor->MoveObjectDetect(hero, bNear), 0);
    EXPECT_FALSE(bNear);
    Frame();
    EXPECT_EQ(decor->m_glimoAction, Def::ACTION_OUF4);
}

TEST_F(PickupTest, DetectionAreasOfTheObjectKinds)
{
    struct Case {
        std::string name;
        ObjectType type;
        TinyPoint offset; // of the object from the hero
        int action;
        bool touches;
    };
    const Case cases[] = {
        {"hanging creature above", ObjectType::HangingCreature, {0, -10}, Def::ACTION_STOP, true},
        {"hanging creature over a ducking hero", ObjectType::HangingCreature, {0, -10}, Def::ACTION_DOWN, false},
        {"sparkles are not touched", ObjectType::TreasureSparkle, {0, 0}, Def::ACTION_STOP, false},
        {"box in front", ObjectType::Box, {55, -2}, Def::ACTION_STOP, true},
        {"box in front while pushing", ObjectType::Box, {55, -2}, Def::ACTION_PUSH, false},
        {"box behind", ObjectType::Box, {-76, -2}, Def::ACTION_STOP, false},
        {"bullet at the knees", ObjectType::GlueBullet, {0, 40}, Def::ACTION_STOP, true},
        {"bullet under the feet", ObjectType::GlueBullet, {0, 48}, Def::ACTION_STOP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // The action has to be set before detection, because the same offset gives different
        // answers for a standing, ducking or pushing hero.
        decor->m_glimoAction = c.action;
        PutObject(c.type, TinyPoint(hero.X + c.offset.X, hero.Y + c.offset.Y));
        bool bNear = false;
        // A slot other than -1 may belong to an object that is merely near, so contact needs bNear
        // as well.
        EXPECT_EQ(decor->MoveObjectDetect(hero, bNear) != -1 && bNear, c.touches);
    }
}

TEST_F(PickupTest, FollowersWakeWhenTheHeroComesNearUnlessHidden)
{
    // At 120 pixels the follower is close enough to wake, so hiding is the only thing that holds
    // it back in the first call.
    const int follower = PutObject(ObjectType::SleepingFollower, TinyPoint(StartX + 120, StandY));
    decor->m_glimoHide = true;
    decor->MoveObjectFollow(hero);
    EXPECT_EQ(decor->m_moveObject[follower].type, static_cast<int>(ObjectType::SleepingFollower));
    decor->m_glimoHide = false;
    decor->MoveObjectFollow(hero);
    // Waking changes the type in the same slot, so the index taken at the start remains valid.
    EXPECT_EQ(decor->m_moveObject[follower].type, static_cast<int>(ObjectType::ChasingFollower));
    EXPECT_TRUE(Played(SoundId::FollowerWakes));
}

} // namespace
