#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

using WindowsPhoneTorvelGlimo::Tables;

namespace {

template <std::size_t N> constexpr std::size_t length(const short (&)[N])
{
    return N;
}

// The catcher waits 152 steps at each end of its walk looking around; the
// loop has to begin and end facing the player, where its walk frames face,
// and turn its head one step at a time.
TEST(ElementTables, CreatureLooksAroundSlowlyFromTheFront)
{
    const auto& t = Tables::table_creature_turn2;
    ASSERT_EQ(length(t), 152u);
    EXPECT_EQ(t[0], 244);
    EXPECT_EQ(t[151], 244);
    EXPECT_TRUE(std::all_of(std::begin(t), std::end(t), [](short v) { return v >= 242 && v <= 246; }));
    for (std::size_t i = 1; i < length(t); ++i) {
        EXPECT_LE(std::abs(t[i] - t[i - 1]), 1) << "jump at " << i;
    }
    EXPECT_NE(std::find(std::begin(t), std::end(t), 242), std::end(t)) << "never looks to the left";
    EXPECT_NE(std::find(std::begin(t), std::end(t), 246), std::end(t)) << "never looks to the right";
}

TEST(ElementTables, CrackleFlickersAndDiesOut)
{
    const auto& t = Tables::table_explo7;
    ASSERT_EQ(length(t), 128u); // the explosion object ends at phase 128
    EXPECT_TRUE(std::all_of(std::begin(t), std::end(t), [](short v) { return v == -1 || (v >= 60 && v <= 65); }));
    const auto blanks = [&](int from, int to) { return std::count(t + from, t + to, static_cast<short>(-1)); };
    EXPECT_GT(blanks(0, 128), 128 / 5) << "the flicker needs frequent blanks";
    EXPECT_LT(blanks(0, 32), blanks(32, 64));
    EXPECT_LT(blanks(32, 64), blanks(64, 96));
    EXPECT_LT(blanks(64, 96), blanks(96, 128));
    EXPECT_NE(t[0], -1) << "an explosion that starts blank looks like a missed frame";
    for (short icon = 60; icon <= 65; ++icon) {
        EXPECT_NE(std::find(std::begin(t), std::end(t), icon), std::end(t)) << "icon " << icon << " never shows";
    }
}

TEST(ElementTables, FuseFlickersOverTheDynamiteIcons)
{
    const auto& t = Tables::table_dynamitef;
    ASSERT_EQ(length(t), 100u);
    const short first[] = {253, 252, 254, 252, 252, 255, 252, 254, 253, 252};
    EXPECT_TRUE(std::equal(std::begin(first), std::end(first), std::begin(t)));
    EXPECT_TRUE(std::all_of(std::begin(t), std::end(t), [](short v) { return v >= 252 && v <= 255; }));
    // A flicker, not a hold: the icon changes often over the 70 frames the fuse burns.
    int changes = 0;
    for (int i = 1; i < 70; ++i) {
        changes += t[i] != t[i - 1] ? 1 : 0;
    }
    EXPECT_GT(changes, 30);
}

} // namespace
