#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "decor_world.h"

#include <vector>

using TorvelTest::PixmapRecorder;
using TorvelTest::SceneTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::ObjectType;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

namespace {

bool Drawn(const std::vector<PixmapRecorder::IconCall>& calls, int channel, int icon, TinyPoint pos)
{
    for (const auto& call : calls) {
        if (call.channel == channel && call.icon == icon && call.rect.Left == pos.X && call.rect.Top == pos.Y) {
            return true;
        }
    }
    return false;
}

std::vector<PixmapRecorder::IconCall> OnChannel(const std::vector<PixmapRecorder::IconCall>& calls, int channel)
{
    std::vector<PixmapRecorder::IconCall> found;
    for (const auto& call : calls) {
        if (call.channel == channel) {
            found.push_back(call);
        }
    }
    return found;
}

} // namespace

TEST_F(SceneTest, BackgroundTilesScrollAtTwoThirdsAndOverlapByOnePixel)
{
    struct Case {
        TinyRect bounds;
        TinyPoint scroll;
        std::vector<PixmapRecorder::PartCall> parts;
    };
    const Case cases[] = {
        // b = (200, 100): the first tile shows the picture's lower right part.
        {TinyRect(0, 640, 0, 480),
         {300, 150},
         {{Def::CHDECOR, {0, 0}, {200, 640, 100, 480}, 1.0},
          {Def::CHDECOR, {0, 379}, {200, 640, 0, 480}, 1.0},
          {Def::CHDECOR, {439, 0}, {0, 640, 100, 480}, 1.0},
          {Def::CHDECOR, {439, 379}, {0, 640, 0, 480}, 1.0}}},
        // A wide screen starts left of the play area; a narrow first tile needs a
        // third column to reach its right edge.
        {TinyRect(-80, 720, 0, 480),
         {900, 0},
         {{Def::CHDECOR, {-80, 0}, {600, 640, 0, 480}, 1.0},
          {Def::CHDECOR, {-80, 479}, {600, 640, 0, 480}, 1.0},
          {Def::CHDECOR, {-41, 0}, {0, 640, 0, 480}, 1.0},
          {Def::CHDECOR, {-41, 479}, {0, 640, 0, 480}, 1.0},
          {Def::CHDECOR, {598, 0}, {0, 640, 0, 480}, 1.0},
          {Def::CHDECOR, {598, 479}, {0, 640, 0, 480}, 1.0}}},
    };
    for (const Case& c : cases) {
        pixmap.parts.clear();
        decor->m_drawBounds = c.bounds;
        decor->m_posDecor = c.scroll;
        decor->Build();
        ASSERT_EQ(pixmap.parts.size(), c.parts.size()) << c.scroll.X;
        for (std::size_t k = 0; k < c.parts.size(); k++) {
            EXPECT_EQ(pixmap.parts[k].channel, c.parts[k].channel) << k;
            EXPECT_EQ(pixmap.parts[k].dest, c.parts[k].dest) << k;
            EXPECT_EQ(pixmap.parts[k].rect, c.parts[k].rect) << k;
        }
    }
}

TEST_F(SceneTest, LayersAreDrawnBackToFront)
{
    decor->m_nbVies = 1;
    decor->m_bigDecor[1][1].icon = 20;                              // large decor
    decor->m_decor[2][1].icon = 384;                                // behind the hero
    decor->m_glimoPos = {64, 0};                                    // the hero
    Put(3, ObjectType::Treasure, {192, 0}).Icon(Def::CHELEMENT, 7); // an item
    decor->m_decor[4][1].icon = 38;                                 // plain decor
    Put(0, ObjectType::Lift, {320, 0}).Icon(Def::CHOBJECT, 60);     // a lift, over the decor
    decor->m_decor[5][1].icon = 68;                                 // lava, animated
    Put(1, ObjectType::Explosion1, {384, 0}).Icon(Def::CHEXPLO, 3); // an explosion
    decor->Build();

    struct Expected {
        int channel;
        int icon;
        TinyPoint pos;
    };
    // The large decor sits 2 pixels lower than the grid; the lava cell (5, 1) is
    // in its first frame at time 0.
    const Expected order[] = {
        {Def::CHEXPLO, 20, {64, 66}},   {Def::CHOBJECT, 384, {128, 64}}, {Def::CHGLIMO, 0, {64, 0}},
        {Def::CHELEMENT, 7, {192, 0}},  {Def::CHOBJECT, 38, {256, 64}},  {Def::CHOBJECT, 60, {320, 0}},
        {Def::CHOBJECT, 68, {320, 64}}, {Def::CHEXPLO, 3, {384, 0}},     {Def::CHPAD, 15, {204, 433}},
        {Def::CHGLIMO, 48, {210, 417}},
    };
    ASSERT_EQ(pixmap.icons.size(), std::size(order));
    for (std::size_t k = 0; k < std::size(order); k++) {
        EXPECT_EQ(pixmap.icons[k].channel, order[k].channel) << k;
        EXPECT_EQ(pixmap.icons[k].icon, order[k].icon) << k;
        EXPECT_EQ(pixmap.icons[k].rect.Left, order[k].pos.X) << k;
        EXPECT_EQ(pixmap.icons[k].rect.Top, order[k].pos.Y) << k;
    }
    EXPECT_EQ(decor->m_time, 1);
}

TEST_F(SceneTest, GridCellsLandAtTheirScrolledPositionWithinTheVisibleRange)
{
    decor->m_posDecor = {100, 70}; // first visible column 1 at x = -36, row 1 at y = -6
    decor->m_decor[3][2].icon = 38;
    decor->m_decor[12][8].icon = 39;   // the last column and row still drawn
    decor->m_decor[13][2].icon = 40;   // one column too far right
    decor->m_decor[0][2].icon = 41;    // one column too far left
    decor->m_bigDecor[0][0].icon = 21; // the large layer reaches one more cell up and left
    decor->Build();
    const auto calls = SceneIcons();
    EXPECT_TRUE(Drawn(calls, Def::CHOBJECT, 38, {92, 58}));
    EXPECT_TRUE(Drawn(calls, Def::CHOBJECT, 39, {668, 442}));
    EXPECT_TRUE(Drawn(calls, Def::CHEXPLO, 21, {-100, -68}));
    EXPECT_EQ(OnChannel(calls, Def::CHOBJECT).size(), 2u);
}

TEST_F(SceneTest, GridCellRulesShiftHideAndAnimateIcons)
{
    struct Case {
        bool bigLayer;
        int cell;
        int time;
        bool secret;
        int channel;
        int icon; // -1: nothing drawn for the cell
        int lift;
    };
    // Every cell sits at (3, 2), drawn at (192, 128) (the large layer at 130).
    const Case cases[] = {
        {false, 107, 0, false, Def::CHOBJECT, 107, 7},
        {false, 157, 0, false, Def::CHOBJECT, 157, 7},
        {false, 364, 0, false, Def::CHOBJECT, 364, 2},
        {false, 214, 0, false, Def::CHOBJECT, -1, 0},
        {false, 214, 0, true, Def::CHOBJECT, 214, 0},
        // Spring at column 3: (time / 2 + 21) mod 8.
        {false, 211, 0, false, Def::CHOBJECT, 212, 0},
        {false, 211, 6, false, Def::CHOBJECT, 209, 0},
        {true, 66, 0, false, Def::CHEXPLO, 66, 13},
        {true, 88, 0, false, Def::CHEXPLO, 88, 2},
        // Seaweed follows the clock alone: (time / 3) mod 11.
        {true, 203, 12, false, Def::CHOBJECT, 207, 0},
        // Animated cells, h = 13 * 3 + 7 * 2 = 53.
        {false, 68, 10, false, Def::CHOBJECT, 70, 0},   // lava (53 + 5) mod 8 = 2
        {false, 378, 3, false, Def::CHOBJECT, 380, 0},  // saw (53 + 3) mod 6 = 2
        {false, 317, 9, false, Def::CHOBJECT, 319, 0},  // crusher 3 mod 10
        {false, 324, 4, false, Def::CHOBJECT, 328, 0},  // vanishing block 1 mod 20
        {false, 324, 72, false, Def::CHOBJECT, -1, 0},  // ... gone at 18
        {false, 92, 6, false, Def::CHOBJECT, 93, 0},    // water (53 + 2) mod 6 = 1
        {false, 91, 10, false, Def::CHOBJECT, 96, 0},   // s = 77 mod 3 + 3 = 5; (47 + 2) mod 6 = 1
        {false, 373, 16, false, Def::CHOBJECT, 347, 0}, // trap, hero has focus: (53 + 4) mod 16 = 9
        {false, 129, 2, false, Def::CHOBJECT, 130, 0},  // fan right 1 mod 3
        {false, 118, 3, false, Def::CHOBJECT, 121, 0},  // stream up 3 mod 4
        {false, 384, 0, false, Def::CHOBJECT, 384, 0},  // drawn behind the hero, once
    };
    for (const Case& c : cases) {
        pixmap.icons.clear();
        auto& grid = c.bigLayer ? decor->m_bigDecor : decor->m_decor;
        grid[3][2].icon = c.cell;
        decor->m_time = c.time;
        decor->m_bDrawSecret = c.secret;
        decor->m_glimoFocus = true;
        decor->Build();
        grid[3][2].icon = -1;
        std::vector<PixmapRecorder::IconCall> cellCalls;
        for (const auto& call : SceneIcons()) {
            if (call.channel != Def::CHGLIMO) {
                cellCalls.push_back(call);
            }
        }
        if (c.icon == -1) {
            EXPECT_TRUE(cellCalls.empty()) << c.cell << " at " << c.time;
            continue;
        }
        ASSERT_EQ(cellCalls.size(), 1u) << c.cell << " at " << c.time;
        EXPECT_EQ(cellCalls[0].channel, c.channel) << c.cell;
        EXPECT_EQ(cellCalls[0].icon, c.icon) << c.cell << " at " << c.time;
        EXPECT_EQ(cellCalls[0].rect.Left, 192) << c.cell;
        EXPECT_EQ(cellCalls[0].rect.Top, (c.bigLayer ? 130 : 128) - c.lift) << c.cell;
    }
}

TEST_F(SceneTest, DripCellsAreRewrittenForTheHazardTest)
{
    // Cell (1, 0): h = 13, frame index (13 + time / 2) mod 48.
    struct Case {
        int time;
        int frame; // -1: nothing drawn
        int cellAfter;
    };
    const Case cases[] = {
        {34, 404, 404}, // index 30, the drop about to fall
        {28, 407, 404}, // index 27
        {0, 410, 410},  // index 13
        {76, -1, 410},  // index 3, a pause between drops
    };
    for (const Case& c : cases) {
        pixmap.icons.clear();
        decor->m_decor[1][0].icon = 410;
        decor->m_time = c.time;
        decor->Build();
        EXPECT_EQ(decor->m_decor[1][0].icon, c.cellAfter) << c.time;
        const auto calls = OnChannel(SceneIcons(), Def::CHOBJECT);
        if (c.frame == -1) {
            EXPECT_TRUE(calls.empty()) << c.time;
        } else {
            ASSERT_EQ(calls.size(), 1u) << c.time;
            EXPECT_EQ(calls[0].icon, c.frame);
            EXPECT_EQ(calls[0].rect.Left, 64);
            EXPECT_EQ(calls[0].rect.Top, -9);
        }
    }
}
