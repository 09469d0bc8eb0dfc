#include "hero_png.h"
#include "hero_records.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>

using WindowsPhoneTorvelGlimo::Tables;
using namespace HeroTest;

namespace {

const char* const kSheets[] = {"icons/glimo", "icons/glimo1"};

// Icons the game draws from the hero sheets outside the frame lists: the
// life in the status line, the decoys and the electrocuted enemy.
const int kOtherUses[] = {48, 257, 258, 259, 260, 261, 262, 266, 267};

std::set<int> namedIcons()
{
    std::set<int> icons(std::begin(kOtherUses), std::end(kOtherUses));
    for (const auto& r : walkGlimo().records) {
        for (int icon : r.frames) {
            if (icon < 0 || fromElementSheet(r.action, icon))
                continue;
            icons.insert(icon);
            icons.insert(Tables::table_mirror[icon]);
        }
    }
    return icons;
}

} // namespace

class HeroSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(HeroSheet, HoldsEveryIconOnTheGamesGrid)
{
    const Sheet s(GetParam());
    EXPECT_EQ(s.width() % kCell, 0);
    EXPECT_EQ(s.height() % kCell, 0);
    EXPECT_GE(s.columns() * (s.height() / kCell), kIcons);
}

TEST_P(HeroSheet, MirroredIconsAreExactFlipsOfTheirPartners)
{
    const Sheet s(GetParam());
    for (int i = 0; i < kIcons; ++i) {
        const int m = Tables::table_mirror[i];
        if (m <= i)
            continue;
        EXPECT_EQ(s.flipMismatch(i, m), -1) << GetParam() << ": icon " << m << " is not the flip of " << i;
    }
    // The hanging idle's own left-facing pictures.
    const int swaps[][2] = {{143, 145}, {144, 158}, {151, 146}};
    for (const auto& p : swaps) {
        EXPECT_EQ(s.flipMismatch(p[0], p[1]), -1) << GetParam() << ": icon " << p[1] << " is not the flip of " << p[0];
    }
}

TEST_P(HeroSheet, EveryIconTheGameNamesIsDrawn)
{
    const Sheet s(GetParam());
    for (int icon : namedIcons()) {
        EXPECT_GT(s.ink(icon), 60) << GetParam() << ": icon " << icon << " is blank";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLooks, HeroSheet, ::testing::ValuesIn(kSheets));

TEST(HeroSheetArt, StandingFeetTouchTheGround)
{
    // A standing hero sits 6 pixels into its cell row, so the soles are the
    // icon's last rows: ink must reach row 57 and the cell must not be cut off above.
    const Sheet s("icons/glimo");
    for (int icon : {0, 4, 5, 8, 2}) {
        int lowest = -1;
        int highest = kCell;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                if (s.alphaAt(icon, x, y) > 128) {
                    lowest = std::max(lowest, y);
                    highest = std::min(highest, y);
                }
            }
        }
        EXPECT_GE(lowest, 56) << "icon " << icon;
        EXPECT_LE(lowest, 59) << "icon " << icon;
        EXPECT_GT(highest, 0) << "icon " << icon << " touches the top of its cell";
    }
}

TEST(HeroSheetArt, LifeIconFitsItsSixteenPixelSlot)
{
    // The status line draws one life every 16 pixels.
    const Sheet s("icons/glimo");
    int outside = 0;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 16; x < kCell; ++x)
            outside += s.alphaAt(48, x, y) > 0 ? 1 : 0;
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(s.ink(48), 80);
    // A plate behind the head keeps the row readable over any background: the slot
    // around the head is covered, not only the head itself.
    int covered = 0, slot = 0;
    for (int y = 24; y < 40; ++y) {
        for (int x = 1; x < 15; ++x) {
            ++slot;
            covered += s.alphaAt(48, x, y) >= 160 ? 1 : 0;
        }
    }
    EXPECT_GT(covered, slot * 9 / 10);
}

TEST(HeroSheetArt, WalkFramesStrideAndBob)
{
    // At 8 pixels a frame a walk whose frames barely differ reads as sliding: across
    // the cycle the feet must open and close, and the body rise and fall a pixel or two.
    const Sheet s("icons/glimo");
    int topLow = kCell, topHigh = 0, spanLow = kCell, spanHigh = 0;
    for (int icon = 5; icon <= 10; ++icon) {
        int top = kCell, left = kCell, right = -1;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                if (s.alphaAt(icon, x, y) < 128)
                    continue;
                top = std::min(top, y);
                if (y >= 50) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        topLow = std::min(topLow, top);
        topHigh = std::max(topHigh, top);
        spanLow = std::min(spanLow, right - left);
        spanHigh = std::max(spanHigh, right - left);
    }
    EXPECT_GE(topHigh - topLow, 1) << "no bob";
    EXPECT_LE(topHigh - topLow, 4) << "the body jumps instead of bobbing";
    EXPECT_GE(spanHigh - spanLow, 6) << "the feet hardly move: widest " << spanHigh << ", narrowest " << spanLow;
}

TEST(HeroSheetArt, WinPictureHasItsSizeAndAHero)
{
    const Sheet s("backgrounds/glimoyoupie");
    EXPECT_EQ(s.width(), 410);
    EXPECT_EQ(s.height(), 380);
    // The middle is the cheering hero, opaque.
    EXPECT_EQ(s.alpha(205, 190), 255);
    EXPECT_EQ(s.alpha(205, 120), 255);
}

TEST(HeroSheetArt, WinPictureKeepsTheTitleBandForTheHeroAlone)
{
    // The start screen lays the picture's top over the title: nothing there
    // but the top of the hero's cap, in the middle third.
    const Sheet s("backgrounds/glimoyoupie");
    int strayInk = 0;
    int capInk = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < s.width(); ++x) {
            const bool ink = s.alpha(x, y) > 8;
            const bool middle = y >= 50 && x >= s.width() / 3 && x < 2 * s.width() / 3;
            (middle ? capInk : strayInk) += ink ? 1 : 0;
        }
    }
    EXPECT_EQ(strayInk, 0);
    EXPECT_GT(capInk, 200) << "the hero no longer reaches up to the title";
}

TEST(HeroSheetArt, ShadowTwinDiffersFromTheHero)
{
    const Sheet hero("icons/glimo");
    const Sheet twin("icons/glimo1");
    ASSERT_EQ(hero.width(), twin.width());
    for (int icon : {257, 266}) {
        int differ = 0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x)
                differ += hero.at(icon, x, y) != twin.at(icon, x, y) ? 1 : 0;
        }
        EXPECT_GT(differ, 300) << "icon " << icon;
    }
}
