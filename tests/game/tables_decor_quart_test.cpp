/*
 * Checks the solidity table of 4 by 4 quarters per icon against the run list that describes it in
 * text form. RowsOf turns an icon's sixteen entries back into the run notation, so the two can be
 * compared as strings. The first test proves the runs sound in themselves, the second ties the
 * table to them, and the third compares literal shapes so that a swapped axis shared by both would
 * still show. The last one checks the bounds of IsQuartSolid.
 */
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

using WindowsPhoneTorvelGlimo::Tables;

namespace {

// The solidity of one icon written the way the runs describe it.
std::string RowsOf(int icon)
{
    std::string rows;
    for (int qy = 0; qy < 4; qy++) {
        if (qy > 0) {
            rows += '/';
        }
        for (int qx = 0; qx < 4; qx++) {
            // Entries lie row by row: icon 126 with qx 3 and qy 0 is entry 126 * 16 + 3 = 2019.
            rows += Tables::table_decor_quart[icon * 16 + qy * 4 + qx] == 1 ? '#' : '.';
        }
    }
    return rows;
}

} // namespace

TEST(TablesDecorQuart, RunsCoverEveryIconExactlyOnceWithAWellFormedPattern)
{
    // One counter per icon: 0 at the end reveals a gap between runs, 2 an overlap.
    std::vector<int> owners(Tables::MAXQUART, 0);
    for (const Tables::DecorQuartRun& run : Tables::decor_quart_runs) {
        // These must be ASSERTs: they stop the test before a bad range can index outside owners or
        // a short pattern is read past its end.
        ASSERT_LE(run.first, run.last);
        ASSERT_GE(run.first, 0);
        ASSERT_LT(run.last, Tables::MAXQUART);
        ASSERT_EQ(std::strlen(run.rows), 19u) << run.first;
        for (int i = 0; i < 19; i++) {
            // Four rows of four plus three separators make 19 characters, with the slashes at 4, 9
            // and 14.
            const char expected = i % 5 == 4 ? '/' : '#';
            const char c = run.rows[i];
            EXPECT_TRUE(c == expected || (expected == '#' && c == '.')) << "run at " << run.first << ": " << run.rows;
        }
        for (int icon = run.first; icon <= run.last; icon++) {
            owners[icon]++;
        }
    }
    for (int icon = 0; icon < Tables::MAXQUART; icon++) {
        EXPECT_EQ(owners[icon], 1) << "icon " << icon;
    }
}

TEST(TablesDecorQuart, TableFollowsTheRunsAndHoldsOnlyZerosAndOnes)
{
    ASSERT_EQ(std::size(Tables::table_decor_quart), 7056u);
    // RowsOf shows anything but 1 as '.', so a stray 2 would pass the comparison below; it has to
    // be caught here.
    for (short v : Tables::table_decor_quart) {
        ASSERT_TRUE(v == 0 || v == 1);
    }
    for (const Tables::DecorQuartRun& run : Tables::decor_quart_runs) {
        for (int icon = run.first; icon <= run.last; icon++) {
            EXPECT_EQ(RowsOf(icon), run.rows) << "icon " << icon;
        }
    }
}

TEST(TablesDecorQuart, RowsRunTopToBottomAndColumnsLeftToRight)
{
    struct Case {
        int icon;
        const char* rows;
    };
    // Icons whose shape tells a row from a column and the top from the bottom.
    const std::vector<Case> cases = {
        {126, "...#/...#/...#/...#"}, {129, "#.../#.../#.../#..."}, {132, "..../..../..../####"},
        {29, "####/..../..../...."},  {15, "####/.###/...#/...."},  {89, "####/####/####/.###"},
        {0, "####/####/####/####"},   {22, "..../..../..../...."},  {440, ".##./.##./.##./.##."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowsOf(c.icon), c.rows) << "icon " << c.icon;
    }
    // Arguments are column, then row. Icon 126 is solid only in its right column, so swapping 3
    // and 0 flips the answer.
    EXPECT_TRUE(Tables::IsQuartSolid(126, 3, 0));
    EXPECT_FALSE(Tables::IsQuartSolid(126, 0, 3));
    EXPECT_TRUE(Tables::IsQuartSolid(132, 0, 3));
    EXPECT_FALSE(Tables::IsQuartSolid(132, 3, 0));
}

TEST(TablesDecorQuart, OutsideTheTableNothingIsSolid)
{
    struct Case {
        int icon;
        int qx;
        int qy;
    };
    // Icon 0 is solid throughout, so a missing range check would show: qx 4 would land on entry 4,
    // the start of its second row, and read as solid.
    const std::vector<Case> cases = {{-1, 0, 0}, {441, 0, 0}, {10000, 1, 1}, {0, 4, 0},
                                     {0, 0, 4},  {0, -1, 0},  {0, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Tables::IsQuartSolid(c.icon, c.qx, c.qy)) << c.icon << " " << c.qx << " " << c.qy;
    }
    EXPECT_TRUE(Tables::IsQuartSolid(0, 0, 0));
    EXPECT_TRUE(Tables::IsQuartSolid(440, 1, 3));
}
