/*
 * Checks what Build draws through the camera: which objects appear, where, in what order and how
 * opaque, and then the hero with his protections. A test fills object slots with Put or sets hero
 * fields, calls Build and reads the calls back through SceneIcons. Screen positions are world
 * positions minus m_posDecor. Recorded calls pile up from one Build to the next, so the loops
 * empty the record before each case.
 */
#include "decor_world.h"

#include <vector>

using TorvelTest::PixmapRecorder;
using TorvelTest::SceneTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// Given the hero's channel, it leaves just the objects and their effects. The call order is kept,
// which the tests on layering and bubbles rely on.
std::vector<PixmapRecorder::IconCall> Except(const std::vector<PixmapRecorder::IconCall>& calls, int channel)
{
    std::vector<PixmapRecorder::IconCall> found;
    for (const auto& call : calls) {
        if (call.channel != channel) {
            found.push_back(call);
        }
    }
    return found;
}

} // namespace

TEST_F(SceneTest, ObjectIconsSitAtTheirScrolledPositionWithTheirOffsetsAndFade)
{
    struct Case {
        int type;
        int phase;
        TinyPoint drawn;
        double opacity;
    };
    // Every object at world (200, 100) with the decor scrolled to (64, 0).
    const Case cases[] = {
        {5, 0, {136, 100}, 1.0},  {4, 0, {138, 106}, 1.0},  {32, 0, {138, 106}, 1.0},    {33, 0, {138, 106}, 1.0},
        {54, 0, {136, 106}, 1.0}, {58, 0, {136, 100}, 0.3}, {58, 19, {136, 100}, 0.015}, {1, 0, {136, 100}, 1.0},
        {9, 0, {136, 100}, 1.0},  {99, 0, {136, 100}, 1.0},
    };
    decor->m_posDecor = {64, 0};
    for (const Case& c : cases) {
        pixmap.icons.clear();
        Put(7, c.type, {200, 100}).Icon(Def::CHELEMENT, 11).Phase(c.phase);
        decor->Build();
        const auto calls = Except(SceneIcons(), Def::CHGLIMO);
        ASSERT_EQ(calls.size(), 1u) << c.type;
        EXPECT_EQ(calls[0].channel, Def::CHELEMENT);
        EXPECT_EQ(calls[0].icon, 11);
        EXPECT_EQ(calls[0].rect.Left, c.drawn.X) << c.type;
        EXPECT_EQ(calls[0].rect.Top, c.drawn.Y) << c.type;
        EXPECT_NEAR(calls[0].opacity, c.opacity, 1e-9) << c.type << " phase " << c.phase;
    }
}

// The kept range starts 64 pixels before the scroll position and ends 640 or 480 past it, ends
// included: x from 640 - 64 = 576 to 1280, y from 480 - 64 = 416 to 960. Each refused case is one
// pixel out on a single axis, so the four limits are tested separately.
TEST_F(SceneTest, OnlyObjectsNearTheScreenAreDrawn)
{
    struct Case {
        TinyPoint pos;
        bool drawn;
    };
    // The decor scrolled to (640, 480); the screen shows up to 640 x 480 more.
    const Case cases[] = {
        {{576, 416}, true},  {{575, 500}, false},  {{700, 415}, false},
        {{1280, 960}, true}, {{1281, 500}, false}, {{700, 961}, false},
    };
    decor->m_posDecor = {640, 480};
    for (const Case& c : cases) {
        pixmap.icons.clear();
        Put(0, ObjectType::Treasure, c.pos).Icon(Def::CHELEMENT, 3);
        decor->Build();
        EXPECT_EQ(Except(SceneIcons(), Def::CHGLIMO).size(), c.drawn ? 1u : 0u) << c.pos.X << "," << c.pos.Y;
    }
}

// Icon numbers are 100 plus the slot, so the expected list reads as a list of slots. All objects
// share one point, so a later call covers an earlier one: treasure 0 covers 5, while lift 6 covers
// 1 and effect 8 covers 2.
TEST_F(SceneTest, LowerSlotsAreDrawnOnTopInEveryPass)
{
    Put(0, ObjectType::Treasure, {0, 0}).Icon(Def::CHELEMENT, 100);
    Put(5, ObjectType::Treasure, {0, 0}).Icon(Def::CHELEMENT, 105);
    Put(1, ObjectType::ConveyorRight, {0, 0}).Icon(Def::CHOBJECT, 101);
    Put(6, ObjectType::ConveyorLeft, {0, 0}).Icon(Def::CHOBJECT, 106);
    Put(2, ObjectType::Explosion3, {0, 0}).Icon(Def::CHEXPLO, 102);
    Put(8, ObjectType::Tentacle, {0, 0}).Icon(Def::CHEXPLO, 108);
    decor->Build();
    std::vector<int> order;
    for (const auto& call : Except(SceneIcons(), Def::CHGLIMO)) {
        order.push_back(call.icon);
    }
    // The first pass runs from the last slot down; lifts and effects run upward
    // after it, each over what came before.
    EXPECT_EQ(order, (std::vector<int>{105, 100, 101, 106, 102, 108}));
}

TEST_F(SceneTest, DrinksBubbleAndSecretBlocksShowWhenAsked)
{
    Put(0, ObjectType::Drink, {100, 200}).Icon(Def::CHELEMENT, 40);
    decor->Build();
    struct Bubble {
        int icon;
        TinyPoint pos;
        double opacity;
    };
    // Time 0: the three bubbles are 0, 7 and 22 steps into their rise.
    const Bubble bubbles[] = {{274, {102, 200}, 1.0}, {276, {102, 179}, 0.86}, {276, {102, 134}, 0.56}};
    const auto calls = Except(SceneIcons(), Def::CHGLIMO);
    ASSERT_EQ(calls.size(), 4u);
    // The drink itself is calls[0], hence l + 1. The expected values fit 3 pixels up and 0.02 less
    // opacity per step: 7 steps give 200 - 21 = 179 and 0.86, 22 steps give 200 - 66 = 134 and
    // 0.56.
    for (int l = 0; l < 3; l++) {
        EXPECT_EQ(calls[l + 1].channel, Def::CHELEMENT);
        EXPECT_EQ(calls[l + 1].icon, bubbles[l].icon) << l;
        EXPECT_EQ(calls[l + 1].rect.Left, bubbles[l].pos.X) << l;
        EXPECT_EQ(calls[l + 1].rect.Top, bubbles[l].pos.Y) << l;
        EXPECT_NEAR(calls[l + 1].opacity, bubbles[l].opacity, 1e-9) << l;
    }

    struct Secret {
        int icon;
        bool shown;
        bool marked;
    };
    // The mark, icon 214, goes over a box with icon 20 when secrets are shown; boxes with icons 32
    // and 34 stay unmarked even then.
    const Secret secrets[] = {{20, true, true}, {20, false, false}, {32, true, false}, {34, true, false}};
    for (const Secret& s : secrets) {
        pixmap.icons.clear();
        // The box takes over slot 0 from the drink, so no bubbles enter these counts.
        Put(0, ObjectType::Box, {64, 64}).Icon(Def::CHOBJECT, s.icon);
        decor->m_bDrawSecret = s.shown;
        decor->Build();
        const auto drawn = Except(SceneIcons(), Def::CHGLIMO);
        ASSERT_EQ(drawn.size(), s.marked ? 2u : 1u) << s.icon << " " << s.shown;
        if (s.marked) {
            EXPECT_EQ(drawn[1].channel, Def::CHOBJECT);
            EXPECT_EQ(drawn[1].icon, 214);
            EXPECT_EQ(drawn[1].rect, drawn[0].rect);
        }
    }
}

// The icons of shield, power and cloud come before the hero's, so he is drawn over them. These
// three and hiding share m_glimoTimeShield as their remaining time.
TEST_F(SceneTest, TheHeroIsDrawnWithItsChannelRotationAndProtection)
{
    struct Case {
        const char* name;
        void (*setUp)(WindowsPhoneTorvelGlimo::Decor&);
        int time;
        int sec;
        std::vector<PixmapRecorder::IconCall> calls; // rect holds the position only
    };
    auto at = [](int x, int y) { return WindowsPhoneTorvelGlimo::TinyRect(TinyPoint(x, y)); };
    // The hero at world (300, 200) with the decor at (100, 100): screen (200, 100).
    const Case cases[] = {
        {"plain", [](auto&) {}, 0, 0, {{Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
        {"walking does not turn",
         [](auto& d) { d.m_glimoRealRotation = 20; },
         0,
         0,
         {{Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
        {"swimming turns",
         [](auto& d) {
             d.m_glimoNage = true;
             d.m_glimoRealRotation = 20;
         },
         0,
         0,
         {{Def::CHGLIMO1, 42, at(200, 100), 1.0, 20.0, true}}},
        {"the jeep turns and lowers",
         [](auto& d) {
             d.m_glimoJeep = true;
             d.m_glimoRealRotation = -8;
             d.m_glimoOffsetY = 5;
         },
         0,
         0,
         {{Def::CHGLIMO1, 42, at(200, 105), 1.0, -8.0, true}}},
        {"shield",
         [](auto& d) {
             d.m_glimoShield = true;
             d.m_glimoTimeShield = 100;
         },
         6,
         Def::SEC_SHIELD,
         {{Def::CHELEMENT, 147, at(200, 98), 1.0, 0.0, true},
          {Def::CHELEMENT, 277, at(200, 100), 1.0, 0.0, true},
          {Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
        {"shield blinking off",
         [](auto& d) {
             d.m_glimoShield = true;
             // With 10 left the shield blinks: time 6 draws no shield icons here, though the same
             // time drew them with 100 left. m_glimoSec is still SEC_SHIELD while they are off.
             d.m_glimoTimeShield = 10;
         },
         6,
         Def::SEC_SHIELD,
         {{Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
        {"shield blinking on",
         [](auto& d) {
             d.m_glimoShield = true;
             d.m_glimoTimeShield = 10;
         },
         5,
         Def::SEC_SHIELD,
         {{Def::CHELEMENT, 146, at(200, 98), 1.0, 0.0, true},
          {Def::CHELEMENT, 276, at(200, 100), 1.0, 0.0, true},
          {Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
        {"power",
         [](auto& d) {
             d.m_glimoPower = true;
             d.m_glimoTimeShield = 100;
         },
         4,
         Def::SEC_POWER,
         {{Def::CHELEMENT, 154, at(200, 100), 1.0, 0.0, true}, {Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
        {"cloud",
         [](auto& d) {
             d.m_glimoCloud = true;
             // The cloud icons sit 34 pixels left of and above the hero: 200 - 34 = 166 and 100 -
             // 34 = 66. At time 5 their numbers run 53, 48, 49, wrapping round after 53.
             d.m_glimoTimeShield = 100;
         },
         5,
         Def::SEC_CLOUD,
         {{Def::CHEXPLO, 53, at(166, 66), 1.0, 0.0, true},
          {Def::CHEXPLO, 48, at(166, 66), 1.0, 0.0, true},
          {Def::CHEXPLO, 49, at(166, 66), 1.0, 0.0, true},
          {Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
        {"hidden",
         [](auto& d) {
             d.m_glimoHide = true;
             d.m_glimoTimeShield = 100;
         },
         0,
         Def::SEC_HIDE,
         {{Def::CHGLIMO1, 42, at(200, 100), 0.3, 0.0, true}}},
        {"hidden blinking",
         [](auto& d) {
             d.m_glimoHide = true;
             // Hiding blinks between faint and full: with 3 left at time 2 he is drawn at 1.0
             // instead of 0.3.
             d.m_glimoTimeShield = 3;
         },
         2,
         Def::SEC_HIDE,
         {{Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
        {"in front: after the effects, plain",
         [](auto& d) {
             // A hero in front comes after the explosion, and neither the shield nor the rotation
             // of 9 shows, although swimming turns him in the earlier case.
             d.m_glimoFront = true;
             d.m_glimoShield = true;
             d.m_glimoNage = true;
             d.m_glimoRealRotation = 9;
         },
         0,
         0,
         {{Def::CHEXPLO, 8, at(0, 0), 1.0, 0.0, true}, {Def::CHGLIMO1, 42, at(200, 100), 1.0, 0.0, true}}},
    };
    for (const Case& c : cases) {
        ResetWorld();
        decor->m_posDecor = {100, 100};
        decor->m_glimoPos = {300, 200};
        decor->m_glimoChannel = Def::CHGLIMO1;
        decor->m_glimoIcon = 42;
        // Starting from a value other than 0 lets the plain cases show that Build clears the field
        // itself.
        decor->m_glimoSec = 99;
        decor->m_time = c.time;
        c.setUp(*decor);
        if (decor->m_glimoFront) {
            // World (100, 100) is the scroll position, so the explosion lands at screen (0, 0).
            Put(0, ObjectType::Explosion1, {100, 100}).Icon(Def::CHEXPLO, 8);
        }
        decor->Build();
        const auto calls = SceneIcons();
        ASSERT_EQ(calls.size(), c.calls.size()) << c.name;
        for (std::size_t k = 0; k < calls.size(); k++) {
            EXPECT_EQ(calls[k].channel, c.calls[k].channel) << c.name << " " << k;
            EXPECT_EQ(calls[k].icon, c.calls[k].icon) << c.name << " " << k;
            EXPECT_EQ(calls[k].rect, c.calls[k].rect) << c.name << " " << k;
            EXPECT_DOUBLE_EQ(calls[k].opacity, c.calls[k].opacity) << c.name << " " << k;
            EXPECT_DOUBLE_EQ(calls[k].rotation, c.calls[k].rotation) << c.name << " " << k;
        }
        if (!decor->m_glimoFront) {
            EXPECT_EQ(decor->m_glimoSec, c.sec) << c.name;
        }
    }
}
