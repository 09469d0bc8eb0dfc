/*
 * Checks the mirror table and the hero's frame lists as plain data, without opening a picture.
 * Most tests call walkGlimo to turn the flat table into records, then compare their order, counts,
 * holds and icons with literals kept here, so a deliberate table change needs the matching literal
 * changed too. Lookups by phase go through glimoIcon, the test header's own function. The tests
 * share no state: each one that needs the records walks the table afresh.
 */
#include "hero_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using WindowsPhoneTorvelGlimo::Tables;
using namespace HeroTest;

namespace {

// Action numbers as stored in the records, not positions in the walk: action 1 is the second
// record, after action 35.
constexpr int kStop = 1, kAir = 5, kStopSuspend = 31, kClear3 = 76, kClear4 = 77;

} // namespace

TEST(HeroMirrorTable, IsItsOwnInverseWith75IconsFacingNoWay)
{
    int fixed = 0;
    for (int i = 0; i < kIcons; ++i) {
        const int m = Tables::table_mirror[i];
        // These two must be assertions that stop the test, because m is used as an index just
        // below.
        ASSERT_GE(m, 0) << i;
        ASSERT_LT(m, kIcons) << i;
        EXPECT_EQ(Tables::table_mirror[m], i) << "mirroring " << i << " twice";
        fixed += m == i ? 1 : 0;
    }
    // The other 260 icons therefore form 130 left and right pairs.
    EXPECT_EQ(fixed, 75);
    // Being its own inverse does not say who pairs with whom, so the start is pinned: 0 swaps with
    // 4, 1 with 3, 5 to 10 with 11 to 16, while 2 and 25 map to themselves.
    const int first[] = {4, 3, 2, 1, 0, 11, 12, 13, 14, 15, 16, 5, 6, 7, 8, 9, 10, 20, 21, 22, 17, 18, 19, 24, 23, 25};
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(Tables::table_mirror[i], first[i]) << i;
}

TEST(HeroFrameLists, WalkEndsAtTheZeroRecordWithEveryActionOnce)
{
    const Walk w = walkGlimo();
    // endIndex stays -1 when the walk stops early, for instance on a count of zero or less, and
    // then the records are incomplete.
    ASSERT_GE(w.endIndex, 0) << "the record walk ran off the table";
    EXPECT_LT(w.endIndex, kGlimoLength);
    EXPECT_EQ(w.records.size(), 84u);
    std::set<int> seen;
    for (const auto& r : w.records) {
        // insert reports false for a repeated action. glimoIcon takes the first matching record,
        // so a second one would never be shown.
        EXPECT_TRUE(seen.insert(r.action).second) << "action " << r.action << " has two records";
        EXPECT_GE(r.action, 1);
        EXPECT_LE(r.action, 87);
    }
    // 1 to 87 without these three leaves 84 numbers, so with 84 distinct records every other
    // action is present.
    for (int none : {12, 70, 71})
        EXPECT_EQ(seen.count(none), 0u) << none;
    // The walk counts entries, not pairs: 30 means fifteen pairs of -1.
    EXPECT_EQ(w.fillerAfter.at(kClear3), 30);
    EXPECT_EQ(w.fillerAfter.size(), 1u);
}

TEST(HeroFrameLists, FrameCountsAndHoldsFollowTheGameRules)
{
    struct Case {
        int action, count, hold;
    };
    const Case cases[] = {
        {35, 9, 0},  {1, 330, 0},  {2, 6, 0},   {60, 3, 0},   {3, 6, 0},   {4, 3, 0},    {5, 5, 4},    {59, 6, 0},
        {61, 5, 0},  {62, 2, 0},   {6, 3, 2},   {7, 1, 0},    {8, 8, 0},   {9, 6, 0},    {10, 6, 0},   {13, 6, 0},
        {86, 18, 0}, {87, 26, 0},  {11, 70, 0}, {75, 1, 0},   {76, 70, 0}, {77, 110, 0}, {78, 1, 0},   {79, 1, 0},
        {80, 1, 0},  {81, 1, 0},   {14, 6, 0},  {29, 6, 0},   {28, 6, 0},  {15, 1, 0},   {16, 8, 0},   {17, 10, 0},
        {67, 1, 0},  {68, 12, 0},  {69, 7, 0},  {18, 10, 0},  {19, 14, 0}, {20, 10, 0},  {21, 12, 0},  {22, 12, 0},
        {23, 10, 0}, {24, 90, 0},  {25, 8, 0},  {26, 8, 0},   {27, 7, 0},  {30, 12, 0},  {31, 328, 0}, {32, 12, 0},
        {33, 10, 0}, {34, 10, 0},  {36, 32, 0}, {37, 140, 0}, {85, 1, 0},  {38, 96, 0},  {39, 14, 0},  {40, 3, 0},
        {41, 8, 0},  {42, 20, 0},  {43, 20, 0}, {44, 29, 0},  {45, 29, 0}, {46, 32, 0},  {47, 34, 0},  {48, 40, 0},
        {65, 44, 0}, {49, 32, 0},  {50, 64, 0}, {51, 8, 0},   {52, 12, 0}, {53, 6, 0},   {54, 25, 0},  {55, 4, 0},
        {56, 64, 0}, {57, 90, 0},  {82, 10, 0}, {58, 14, 0},  {66, 16, 0}, {72, 1, 0},   {73, 24, 0},  {74, 128, 0},
        {63, 92, 0}, {64, 104, 0}, {83, 60, 0}, {84, 18, 0},
    };
    const Walk w = walkGlimo();
    // The loop indexes cases with the record number, so unequal sizes must end the test here.
    ASSERT_EQ(std::size(cases), w.records.size());
    for (std::size_t k = 0; k < w.records.size(); ++k) {
        // The records also keep their order, which the game's filler rule depends on.
        EXPECT_EQ(w.records[k].action, cases[k].action) << "record " << k;
        EXPECT_EQ(static_cast<int>(w.records[k].frames.size()), cases[k].count) << "action " << cases[k].action;
        // Only actions 5 and 6 hold, each on its last frame: 5 frames with hold 4, 3 frames with
        // hold 2. A hold equal to the count would make glimoIcon read past the frames.
        EXPECT_EQ(w.records[k].hold, cases[k].hold) << "action " << cases[k].action;
    }
}

TEST(HeroFrameLists, KeepTheFixedRows)
{
    struct Case {
        int action;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {2, {5, 6, 7, 8, 9, 10}},
        {3, {1, 1, 2, 2, 3, 3}},
        {4, {17, 18, 19}},
        {5, {169, 26, 170, 170, 27}},
        {6, {33, 34, 35}},
        {7, {44}},
        {35, {276, 277, 278, 279, 280, 281, 282, 283, 284}},
        {61, {34, 35, 34, 34, 33}},
        {14, {49, 50, 51, 52, 53, 54}},
        {15, {61}},
        {16, {61, 62, 63, 62, 61, 64, 65, 64}},
        {13, {41, 41, 42, 42, 43, 43}},
        {75, {-1}},
        {78, {-1}},
        {79, {-1}},
        {80, {-1}},
        {81, {-1}},
    };
    const Walk w = walkGlimo();
    for (const auto& c : cases) {
        const auto it =
            std::find_if(w.records.begin(), w.records.end(), [&](const Record& r) { return r.action == c.action; });
        // The iterator is dereferenced next, so a missing action has to stop the test.
        ASSERT_NE(it, w.records.end()) << c.action;
        EXPECT_EQ(it->frames, c.frames) << "action " << c.action;
    }
    const auto cut =
        std::find_if(w.records.begin(), w.records.end(), [](const Record& r) { return r.action == kClear4; });
    ASSERT_NE(cut, w.records.end());
    // Only the range is checked for this long list; a blank -1 would fail it as well.
    for (int icon : cut->frames) {
        EXPECT_GE(icon, 324);
        EXPECT_LE(icon, 334);
    }
}

TEST(HeroFrameLists, LookupPlaysHoldsAndFallsBack)
{
    const Walk w = walkGlimo();
    // Five frames with hold 4: phases 0 to 4 play through, and later ones stay on index 4, icon
    // 27.
    const int air[] = {169, 26, 170, 170, 27, 27, 27, 27};
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(glimoIcon(w, kAir, p), air[p]) << p;
    EXPECT_EQ(glimoIcon(w, kAir, 500), 27);
    EXPECT_EQ(glimoIcon(w, 6, 0), 33);
    EXPECT_EQ(glimoIcon(w, 6, 40), 35);
    // With hold 0 the list loops: phase 7 of six frames is index 1, icon 6.
    EXPECT_EQ(glimoIcon(w, 2, 7), 6);
    EXPECT_EQ(glimoIcon(w, 12, 0), 2) << "an action without a record draws icon 2";
    EXPECT_EQ(glimoIcon(w, kStop, 0), 0);
}

TEST(HeroFrameLists, NameOnlyIconsOfTheirSheet)
{
    for (const auto& r : walkGlimo().records) {
        for (int icon : r.frames) {
            // -1 names no icon, and lists such as action 78's contain it.
            if (icon == -1)
                continue;
            if (fromElementSheet(r.action, icon)) {
                EXPECT_LT(icon, 300) << "action " << r.action;
            } else {
                EXPECT_GE(icon, 0) << "action " << r.action;
                // The same bound keeps the icon a valid index into table_mirror.
                EXPECT_LT(icon, kIcons) << "action " << r.action;
            }
        }
    }
}

TEST(HeroFrameLists, HangingSwapIconsOnlyServeTheHangingIdle)
{
    // Facing left while hanging idle, the game swaps 143, 144 and 151 for 145, 158
    // and 146 before mirroring; anywhere else these icons would not turn round.
    const int swapped[] = {143, 144, 151};
    for (const auto& r : walkGlimo().records) {
        if (r.action == kStopSuspend)
            continue;
        for (int icon : swapped) {
            EXPECT_EQ(std::count(r.frames.begin(), r.frames.end(), icon), 0)
                << "action " << r.action << " uses " << icon;
        }
    }
    // Each of the six is its own mirror, so the mirror table alone would leave the picture
    // unchanged.
    for (int icon : {143, 144, 151, 145, 146, 158}) {
        EXPECT_EQ(Tables::table_mirror[icon], icon) << icon;
    }
}

TEST(HeroFrameLists, IdleFootTapsLandOnTheirSound)
{
    // The standing idle plays its tap sound at these phases; the foot must come down there.
    const Walk w = walkGlimo();
    // The list has 330 frames and no hold, so these phases index it directly without wrapping.
    for (int p : {125, 129, 135, 139, 215, 219, 225, 229, 235, 239, 245, 249, 255, 259, 265, 269}) {
        const int before = glimoIcon(w, kStop, p - 1);
        const int at = glimoIcon(w, kStop, p);
        EXPECT_TRUE(before == 39 || before == 46) << "phase " << p - 1 << " shows " << before;
        EXPECT_NE(at, before) << "phase " << p;
    }
}
