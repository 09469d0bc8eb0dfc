#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

// A small table laid out like the hero's: a plain loop, filler, a held record,
// a second record for action 7 that must never be reached, and the end.
const std::vector<short> kHeroRecords = {
    2,  3,  0,  10, 11, 12,     // action 2: loops over three frames
    -1, -1, -1, -1,             // filler between records
    5,  4,  2,  20, 21, 22, 23, // action 5: plays to frame 2, then holds it
    7,  1,  0,  30,             // action 7
    7,  1,  0,  99,             // a later duplicate is shadowed by the first
    0,                          // end
    9,  1,  0,  40,             // after the end: unreachable
};

int HeroIcon(int action, int phase)
{
    return Tables::GlimoIcon(kHeroRecords.data(), kHeroRecords.size(), action, phase);
}

} // namespace

TEST(TablesGlimoLookup, WalksRecordsFillerAndHoldIndex)
{
    struct Case {
        int action;
        int phase;
        int icon;
    };
    const std::vector<Case> cases = {
        {2, 0, 10}, {2, 2, 12},   {2, 3, 10}, {2, 7, 11}, // loop: phase mod count
        {5, 0, 20}, {5, 1, 21},   {5, 2, 22},             // up to the hold index, still looping
        {5, 3, 22}, {5, 100, 22},                         // past it: held on frame 2
        {7, 0, 30}, {7, 5, 30},                           // the first record wins
        {9, 0, 2},                                        // beyond the end
        {3, 0, 2},  {0, 0, 2},    {-1, 0, 2},             // no record at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroIcon(c.action, c.phase), c.icon) << "action " << c.action << " phase " << c.phase;
    }
}

TEST(TablesGlimoLookup, DamagedTablesNeverReadOutOfBounds)
{
    // No terminating record: the walk stops at the end of the array.
    const std::vector<short> unterminated = {2, 2, 0, 10, 11};
    EXPECT_EQ(Tables::GlimoIcon(unterminated.data(), unterminated.size(), 4, 0), 2);
    // A record claiming more frames than the table holds.
    const std::vector<short> truncated = {4, 50, 0, 10, 11};
    EXPECT_EQ(Tables::GlimoIcon(truncated.data(), truncated.size(), 4, 3), 2);
    // A record without frames and a hold index beyond the frames.
    const std::vector<short> odd = {4, 0, 0, 6, 2, 9, 60, 61, 0};
    EXPECT_EQ(Tables::GlimoIcon(odd.data(), odd.size(), 4, 3), 2);
    EXPECT_EQ(Tables::GlimoIcon(odd.data(), odd.size(), 6, 20), 61);
    // A step that would walk backwards ends the walk.
    const std::vector<short> backwards = {3, -5, 0, 4, 1, 0, 70, 0};
    EXPECT_EQ(Tables::GlimoIcon(backwards.data(), backwards.size(), 4, 0), 2);
}

TEST(TablesGlimoLookup, HeroTableActionsWithoutRecordGiveIconTwo)
{
    for (int action : {Def::ACTION_SET, Def::ACTION_RECEDEq, Def::ACTION_ADVANCEq, 0, 88, 1000}) {
        EXPECT_EQ(Tables::GlimoIcon(action, 0), 2) << "action " << action;
        EXPECT_EQ(Tables::GlimoIcon(action, 57), 2) << "action " << action;
    }
}

TEST(TablesDecorAction, HoldsTheThreeShakesAndNothingElse)
{
    struct Case {
        int key;
        int steps;
    };
    const std::vector<Case> cases = {{1, 32}, {2, 32}, {5, 192}, {0, 0}, {3, 0}, {4, 0}, {6, 0}, {-1, 0}};
    for (const Case& c : cases) {
        const Tables::DecorActionRecord record = Tables::FindDecorAction(c.key);
        EXPECT_EQ(record.steps, c.steps) << "key " << c.key;
        EXPECT_EQ(record.pairs != nullptr, c.steps > 0) << "key " << c.key;
    }
    // The three records and the end marker fill the table exactly.
    const int total = 3 * 2 + 2 * (32 + 32 + 192) + 1;
    EXPECT_EQ(static_cast<int>(std::size(Tables::table_decor_action)), total);
    EXPECT_EQ(Tables::table_decor_action[total - 1], 0);
}

TEST(TablesDecorAction, StepsStartAndEndWhereTheShakesDo)
{
    const auto pair = [](int key, int step) {
        const Tables::DecorActionRecord record = Tables::FindDecorAction(key);
        return std::vector<int>{record.pairs[2 * step], record.pairs[2 * step + 1]};
    };
    EXPECT_EQ(pair(1, 0), (std::vector<int>{-4, 4}));
    EXPECT_EQ(pair(1, 31), (std::vector<int>{1, 2}));
    EXPECT_EQ(pair(2, 0), (std::vector<int>{-4, 0}));
    EXPECT_EQ(pair(2, 8), (std::vector<int>{-3, 0}));
    EXPECT_EQ(pair(2, 31), (std::vector<int>{1, 0}));
    EXPECT_EQ(pair(5, 0), (std::vector<int>{0, -32}));
    EXPECT_EQ(pair(5, 9), (std::vector<int>{0, 2}));
    // The sway: a 22-step cycle from step 10, its last step cut short to -1.
    EXPECT_EQ(pair(5, 10), (std::vector<int>{-7, 0}));
    EXPECT_EQ(pair(5, 20), (std::vector<int>{7, 0}));
    EXPECT_EQ(pair(5, 32), (std::vector<int>{-7, 0}));
    EXPECT_EQ(pair(5, 190), (std::vector<int>{-2, 0}));
    EXPECT_EQ(pair(5, 191), (std::vector<int>{-1, 0}));
}

TEST(TablesDecorAction, DamagedTablesNeverReadOutOfBounds)
{
    const std::vector<short> truncated = {1, 3, -4, 4, 4};
    EXPECT_EQ(Tables::FindDecorAction(truncated.data(), truncated.size(), 1).steps, 0);
    const std::vector<short> negative = {1, -2, 5, 1, 0, 0};
    EXPECT_EQ(Tables::FindDecorAction(negative.data(), negative.size(), 5).steps, 0);
    const std::vector<short> unterminated = {1, 1, 3, 3, 2, 1, 4, 4};
    const Tables::DecorActionRecord second = Tables::FindDecorAction(unterminated.data(), unterminated.size(), 2);
    ASSERT_EQ(second.steps, 1);
    EXPECT_EQ(second.pairs, unterminated.data() + 6);
    EXPECT_EQ(Tables::FindDecorAction(unterminated.data(), unterminated.size(), 7).steps, 0);
}

TEST(TablesGlimoLookup, HeroTableGivesTheTellingRows)
{
    struct Case {
        int action;
        std::vector<int> icons; // phases 0, 1, 2, ...
    };
    const std::vector<Case> cases = {
        {Def::ACTION_MARCH, {5, 6, 7, 8, 9, 10, 5}},
        {Def::ACTION_TURN, {1, 1, 2, 2, 3, 3, 1}},
        {Def::ACTION_JUMP, {17, 18, 19, 17}},
        {Def::ACTION_AIR, {169, 26, 170, 170, 27, 27, 27, 27}},
        {Def::ACTION_DOWN, {33, 34, 35, 35, 35}},
        {Def::ACTION_UP, {44, 44}},
        {Def::ACTION_HIDE, {276, 277, 278, 279, 280, 281, 282, 283, 284, 276}},
        {Def::ACTION_STOPJUMP, {34, 35, 34, 34, 33}},
        {Def::ACTION_PUSH, {49, 50, 51, 52, 53, 54}},
        {Def::ACTION_MARCHHELICO, {61, 62, 63, 62, 61, 64, 65, 64}},
        {Def::ACTION_WIN, {41, 41, 42, 42, 43, 43}},
        {Def::ACTION_CLEAR2, {-1, -1}},
        {Def::ACTION_CLEAR5, {-1}},
        {Def::ACTION_CLEAR8, {-1}},
    };
    for (const Case& c : cases) {
        for (std::size_t phase = 0; phase < c.icons.size(); phase++) {
            EXPECT_EQ(Tables::GlimoIcon(c.action, static_cast<int>(phase)), c.icons[phase])
                << "action " << c.action << " phase " << phase;
        }
    }
    // The long held pose 4 of AIR holds however long the fall lasts.
    EXPECT_EQ(Tables::GlimoIcon(Def::ACTION_AIR, 5000), 27);
}

TEST(TablesGlimoLookup, RecordsBehindTheFillerAreReached)
{
    // CLEAR4 sits after the filler that follows CLEAR3; all its 110 frames come from 324 ... 334.
    for (int phase = 0; phase < 110; phase++) {
        const int icon = Tables::GlimoIcon(Def::ACTION_CLEAR4, phase);
        EXPECT_GE(icon, 324) << "phase " << phase;
        EXPECT_LE(icon, 334) << "phase " << phase;
    }
}

// The door pairs of the table and the named door ranges are two records of one
// fact: a door drawn for one world must lead there.
TEST(TablesWorldDoors, EveryPairLeadsToItsWorld)
{
    const int worlds = static_cast<int>(std::size(Tables::world_terminal)) / 2;
    for (int w = 1; w < worlds; w++) {
        EXPECT_EQ(WindowsPhoneTorvelGlimo::WorldOfDoor(Tables::world_terminal[2 * w]), w) << "world " << w;
        EXPECT_EQ(WindowsPhoneTorvelGlimo::WorldOfDoor(Tables::world_terminal[2 * w + 1]), w) << "world " << w;
    }
    EXPECT_EQ(WindowsPhoneTorvelGlimo::WorldOfDoor(Tables::world_terminal[0]), 0);
}
