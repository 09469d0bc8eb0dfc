/*
 * Checks the sprites that leave the scene by jumping up, falling and turning. ByeByeAdd appends
 * one with a random sideways speed, ByeByeStep moves it, ages it and removes it when its time is
 * over, and ByeByeDraw shows it relative to the camera. The phase grows by animationSpeed each
 * step, so that value sets both the pace of the jump and the number of steps a sprite lives. Tests
 * that need exact numbers replace the random speed through AddSprite.
 */
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TorvelTest {
namespace {

using Sprite = Decor::ByeByeObject;

class ByeByeTest : public SceneTest {
  protected:
    // One sprite with a known sideways speed.
    Sprite& AddSprite(double speedX, double animationSpeed, int channel = Def::CHOBJECT, int icon = 12)
    {
        decor->ByeByeAdd(channel, icon, {1000, 2000}, 7.0, animationSpeed);
        // The new sprite is the last in the list. Don't keep the reference across another add or a
        // step, which may move or remove what it points to.
        Sprite& s = decor->byeByeObjects.back();
        s.speedX = speedX;
        return s;
    }

    int StepsToRemoval()
    {
        int steps = 0;
        // The cap ends the loop if a sprite is never removed; the caller then sees 1000.
        while (!decor->byeByeObjects.empty() && steps < 1000) {
            decor->ByeByeStep();
            steps++;
        }
        return steps;
    }
};

TEST_F(ByeByeTest, NewSpriteLeavesSidewaysAtTenToNineteen)
{
    // A fixed seed makes the 200 draws repeatable, and there are enough of them to expect both
    // directions.
    decor->m_random = std::make_unique<System::Random>(3u);
    bool left = false;
    bool right = false;
    for (int i = 0; i < 200; i++) {
        decor->ByeByeAdd(Def::CHELEMENT, 68, {640, 320}, 7.0, 0.5);
        const Sprite& s = decor->byeByeObjects.back();
        EXPECT_GE(std::abs(s.speedX), 10.0);
        EXPECT_LE(std::abs(s.speedX), 19.0);
        EXPECT_EQ(s.speedX, std::trunc(s.speedX));
        left = left || s.speedX < 0;
        right = right || s.speedX > 0;
    }
    EXPECT_TRUE(left && right);
    const Sprite& first = decor->byeByeObjects.front();
    EXPECT_EQ(first.posX, 640.0);
    EXPECT_EQ(first.posY, 320.0);
    EXPECT_EQ(first.rotation, 0.0);
    EXPECT_EQ(first.phase, 0.0);
    EXPECT_EQ(first.rotationSpeed, 7.0);
    EXPECT_EQ(first.animationSpeed, 0.5);
}

TEST_F(ByeByeTest, JumpsUpSlowingThenFallsFasterAndFaster)
{
    // A copy, so it still holds the starting height once the steps begin.
    Sprite start = AddSprite(12.0, 1.0);
    std::vector<double> ys{start.posY};
    // Step 1 moves at phase 0 and step 11 at phase 10, so ten rising steps, one at rest and ten
    // falling ones make the 21 that bring it back to its starting height.
    for (int i = 0; i < 21; i++) {
        decor->ByeByeStep();
        ys.push_back(decor->byeByeObjects.at(0).posY);
    }
    // First step: rises by 10^1.5.
    EXPECT_NEAR(ys[1], 2000.0 - std::pow(10.0, 1.5), 1e-9);
    for (int i = 1; i <= 10; i++) {
        EXPECT_LT(ys[i], ys[i - 1]) << "rising at " << i;
    }
    // Phase 10 is the top: no move, then it falls ever faster.
    EXPECT_EQ(ys[11], ys[10]);
    for (int i = 12; i <= 21; i++) {
        EXPECT_GT(ys[i] - ys[i - 1], ys[i - 1] - ys[i - 2]) << "falling at " << i;
    }
    EXPECT_NEAR(ys[21], ys[0], 1e-9); // symmetric: back where it started
    // 21 steps of 7 degrees.
    EXPECT_EQ(decor->byeByeObjects.at(0).rotation, 147.0);
}

TEST_F(ByeByeTest, SidewaysSpeedDiesDownToZero)
{
    struct Case {
        double speedX;
        double a;
        int stepsToStop;
        // Expected change of X; -1.0 means that it is not checked.
        double distance;
    };
    // A step moves by speed times a and then takes a off the speed. From 10 with a = 1 that is 10
    // + 9 + ... + 1 = 55. From 13 with a = 0.5 the speeds 13, 12.5 ... 0.5 add up to 175.5, and
    // half of that is 87.75.
    const Case cases[] = {
        {13.0, 0.5, 26, 0.5 * (13.0 + 0.5) * 26 / 2},
        {-19.0, 1.0, 19, -(19.0 * 20 / 2)},
        {10.0, 1.0, 10, 55.0},
        {10.0, 0.3, 34, -1.0}, // no multiple of a: must still settle at zero
    };
    for (const Case& c : cases) {
        ResetWorld();
        AddSprite(c.speedX, c.a);
        for (int i = 0; i < c.stepsToStop; i++) {
            // Checked before each step, so that stopping too early fails as well as stopping too
            // late.
            EXPECT_NE(decor->byeByeObjects.at(0).speedX, 0.0) << "step " << i << " speed " << c.speedX;
            decor->ByeByeStep();
        }
        const Sprite& s = decor->byeByeObjects.at(0);
        EXPECT_EQ(s.speedX, 0.0) << "speed " << c.speedX << " a " << c.a;
        const double x = s.posX;
        decor->ByeByeStep();
        EXPECT_EQ(decor->byeByeObjects.at(0).posX, x);
        if (c.distance != -1.0) {
            EXPECT_NEAR(x - 1000.0, c.distance, 1e-9);
        }
    }
}

TEST_F(ByeByeTest, RemovedOncePastPhaseThirty)
{
    struct Case {
        double a;
        int life;
    };
    // A sprite at exactly phase 30 is still there. With 0.5 a step it gets there after 60 steps,
    // and the 61st takes it beyond.
    for (const Case& c : {Case{0.5, 61}, Case{1.0, 31}, Case{2.0, 16}}) {
        ResetWorld();
        AddSprite(10.0, c.a);
        EXPECT_EQ(StepsToRemoval(), c.life) << "a " << c.a;
    }
}

TEST_F(ByeByeTest, RemovalInTheMiddleKeepsTheOthersMovingInOrder)
{
    AddSprite(10.0, 1.0, Def::CHOBJECT, 1);
    AddSprite(10.0, 1.0, Def::CHOBJECT, 2);
    AddSprite(10.0, 1.0, Def::CHOBJECT, 3);
    decor->byeByeObjects[0].phase = 29.5; // leaves at the next step
    // 29.5 + 1.0 is past 30. Two neighbours leave in the same pass, which would expose a loop that
    // skips the sprite moving into a freed place.
    decor->byeByeObjects[1].phase = 29.5;
    decor->ByeByeStep();
    ASSERT_EQ(decor->byeByeObjects.size(), 1u);
    EXPECT_EQ(decor->byeByeObjects[0].icon, 3);
    EXPECT_EQ(decor->byeByeObjects[0].phase, 1.0); // handled in the same pass
}

TEST_F(ByeByeTest, InvertPotionFlickersThroughItsTable)
{
    AddSprite(10.0, 1.0, Def::CHELEMENT, 190);
    for (int step = 1; step <= 30; step++) {
        decor->ByeByeStep();
        // The phase equals the step number here and is read after it has grown: step 1 gives entry
        // 0, steps 2 and 3 give entry 1, step 30 gives entry 15. One step more and the sprite
        // would be gone.
        EXPECT_EQ(decor->byeByeObjects.at(0).icon, WindowsPhoneTorvelGlimo::Tables::table_invert[(step / 2) % 20]);
    }
    ResetWorld();
    AddSprite(10.0, 1.0, Def::CHOBJECT, 190); // same icon on another channel
    decor->ByeByeStep();
    EXPECT_EQ(decor->byeByeObjects.at(0).icon, 190);
}

TEST_F(ByeByeTest, DrawnTurningAndFollowingTheCamera)
{
    decor->m_drawBounds = TinyRect(80, 720, 0, 480);
    AddSprite(10.0, 1.0, Def::CHOBJECT, 5);
    Sprite& s = decor->byeByeObjects[0];
    s.posX = 1300.7;
    s.posY = 2100.2;
    s.rotation = 35.0;
    decor->ByeByeDraw({1000, 2000});
    ASSERT_EQ(pixmap.icons.size(), 1u);
    const auto& call = pixmap.icons[0];
    EXPECT_EQ(call.channel, Def::CHOBJECT);
    EXPECT_EQ(call.icon, 5);
    // X is 1300 - 1000 + 80 = 380, where 80 is the left edge of the draw bounds, and Y is 2100 -
    // 2000 + 0 = 100. Fractions are cut off: rounding 1300.7 would give 381.
    EXPECT_EQ(call.rect, TinyRect(TinyPoint(380, 100)));
    EXPECT_EQ(call.rotation, 35.0);
    EXPECT_EQ(call.opacity, 1.0);
    EXPECT_TRUE(call.useHotSpot);
}

TEST_F(ByeByeTest, HelicopterFliesAwayOnlyWhenRidden)
{
    decor->m_glimoPos = {700, 900};
    // Called first without a helicopter, which must add nothing, so the one sprite found later
    // comes from the second call.
    decor->ByeByeHelico();
    EXPECT_TRUE(decor->byeByeObjects.empty());
    decor->m_glimoHelico = true;
    decor->ByeByeHelico();
    ASSERT_EQ(decor->byeByeObjects.size(), 1u);
    const Sprite& s = decor->byeByeObjects[0];
    EXPECT_EQ(s.channel, Def::CHELEMENT);
    EXPECT_EQ(s.icon, 68);
    EXPECT_EQ(s.posX, 700.0);
    EXPECT_EQ(s.posY, 900.0);
    EXPECT_EQ(s.rotationSpeed, 7.0);
    EXPECT_EQ(s.animationSpeed, 0.5);
}

} // namespace
} // namespace TorvelTest
