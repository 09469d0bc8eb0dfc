/*
 * Pins down the syntax the field readers of Worlds accept, using lines written by hand, with no
 * files involved. A query picks a section line by name and rank among the first count lines, finds
 * a key in it and converts the text up to the next space. Whatever is absent or malformed gives a
 * default: 0, false, 0.0 or the point 0;0. Arrays instead keep their old elements when the field
 * is absent, and grid cells give nullopt.
 */
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "worlds_lines.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

// A one-line file whose DescFile line holds "key=value " between two other fields.
Worlds::Lines DescLine(const std::string& key, const std::string& value)
{
    // For "music" and "12" the line is "DescFile: first=1 music=12 last=2 ". The space after the
    // value is what ends it, so even an empty value is a present field here and not an unfinished
    // one.
    return {"DescFile: first=1 " + key + "=" + value + " last=2 "};
}

} // namespace

// The whole value has to be one decimal integer: "12x" gives 0 and not 12. A number out of range
// also gives 0 and is not clamped, so 2147483648 reads as 0 while 2147483647 is kept. A caller
// cannot tell a written 0 from a bad value.
TEST(WorldsFields, IntegersMustBeTheNumberAlone)
{
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+5", 5},
        {"0", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"", 0},
        {"abc", 0},
        {"12x", 0},
        {"1.5", 0},
        {"-", 0},
        {"+", 0},
        {"+-3", 0},
        {"--3", 0},
        {"0x10", 0},
        {"5\r", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Worlds::Lines lines = DescLine("music", c.value);
        EXPECT_EQ(Worlds::GetIntField(lines, Count(lines), "DescFile", 0, "music"), c.expected);
    }
}

// These lines are spelled out in full because the end of the line is what matters, and DescLine
// would add a closing space.
TEST(WorldsFields, AValueCountsOnlyWhenASpaceEndsIt)
{
    const struct {
        const char* line;
        int expected;
    } cases[] = {
        {"DescFile: region=4 music=3 ", 3},
        {"DescFile: region=4 music=3", 0},    // the last field lost its space
        {"DescFile: region=4 music=3\r", 0},  // a carriage return is not a space
        {"DescFile: region=4 music=3 \r", 3}, // ... but may follow one
        {"DescFile: music= 5 ", 0},           // the value is empty
        {"DescFile: music=1 music=2 ", 1},    // the first occurrence is the field
        {"DescFile: region=4 ", 0},           // absent
        {"DescFile:music=6 ", 6},             // nothing needs to follow the colon
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Worlds::Lines lines = {c.line};
        EXPECT_EQ(Worlds::GetIntField(lines, 1, "DescFile", 0, "music"), c.expected);
    }
}

TEST(WorldsFields, SectionLinesAreNumberedInFileOrder)
{
    // The rank counts just the lines that start with the name and have the colon right after it. A
    // leading space, a longer name, a letter in front or a missing colon each rule a line out, so
    // ranks 0, 1 and 2 are the lines at indexes 0, 5 and 7.
    const Worlds::Lines lines = {
        "MoveObject: type=1 ",  "Decor:",
        " MoveObject: type=7 ", "MoveObjects: type=8 ",
        "XMoveObject: type=9 ", "MoveObject: type=2 ",
        "MoveObject type=6 ",   "MoveObject: type=3 ",
    };
    const int count = Count(lines);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", 0, "type"), 1);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", 1, "type"), 2);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", 2, "type"), 3);
    // Ranks outside 0 to 2 and an unknown section read like a missing field.
    EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", 3, "type"), 0);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", -1, "type"), 0);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "Missing", 0, "type"), 0);
    // Only the first count lines are looked at, and a count beyond the list is harmless.
    EXPECT_EQ(Worlds::GetIntField(lines, 5, "MoveObject", 1, "type"), 0);
    EXPECT_EQ(Worlds::GetIntField(lines, 1000, "MoveObject", 2, "type"), 3);
    // A negative count means no lines at all, and a count of 3 on an empty list must not reach
    // past its end.
    EXPECT_EQ(Worlds::GetIntField(lines, -4, "MoveObject", 0, "type"), 0);
    EXPECT_EQ(Worlds::GetIntField({}, 3, "MoveObject", 0, "type"), 0);
}

// The word "true" in any mix of cases is the one way to get true. Numbers, other words and a
// trailing carriage return give false, the same answer as an absent field.
TEST(WorldsFields, BooleansAreTrueOrFalseInAnyCase)
{
    const struct {
        const char* value;
        bool expected;
    } cases[] = {
        {"true", true}, {"True", true}, {"TRUE", true}, {"tRuE", true},   {"false", false},  {"False", false},
        {"1", false},   {"yes", false}, {"", false},    {"truex", false}, {"true\r", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Worlds::Lines lines = DescLine("_glimoFocus_", c.value);
        EXPECT_EQ(Worlds::GetBoolField(lines, 1, "DescFile", 0, "_glimoFocus_"), c.expected);
    }
    // Another key on the line holds true, so a reader that ignored the key would fail here.
    const Worlds::Lines absent = {"DescFile: _glimoAir_=true "};
    EXPECT_FALSE(Worlds::GetBoolField(absent, 1, "DescFile", 0, "_glimoFocus_"));
}

// The decimal comma is refused whatever the locale, so "1,5" is 0.0 and not 1 or 1.5. Infinities,
// NaN and the overflowing "1e999" give 0.0 too, which keeps non-finite numbers out of the game's
// values.
TEST(WorldsFields, DoublesUseADecimalPointAndNothingElse)
{
    const struct {
        const char* value;
        double expected;
    } cases[] = {
        {"0.5", 0.5},    {"2", 2.0},     {"-7.25", -7.25}, {"1e-05", 1e-05}, {"+1.5", 1.5}, {"0.1", 0.1},
        {"1E3", 1000.0}, {"1,5", 0.0},   {"abc", 0.0},     {"1.5x", 0.0},    {"", 0.0},     {"nan", 0.0},
        {"inf", 0.0},    {"1e999", 0.0}, {"1e", 0.0},      {"1.2.3", 0.0},   {"--1", 0.0},  {"+-1", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Worlds::Lines lines = DescLine("_glimoVitesseX_", c.value);
        // Exact equality is intended: the parsed text has to give the same double as the literal
        // in the table.
        EXPECT_EQ(Worlds::GetDoubleField(lines, 1, "DescFile", 0, "_glimoVitesseX_"), c.expected);
    }
}

// A point is taken whole or not at all. With "12;x" the good first half is dropped and the result
// is 0;0, and a third number spoils the point as well.
TEST(WorldsFields, APointIsTwoIntegersJoinedByASemicolon)
{
    const struct {
        const char* value;
        TinyPoint expected;
    } cases[] = {
        {"12;34", {12, 34}}, {"-3;+4", {-3, 4}}, {"0;0", {0, 0}},   {"12", {0, 0}}, {"12;x", {0, 0}},  {"x;12", {0, 0}},
        {";5", {0, 0}},      {"12;", {0, 0}},    {"1;2;3", {0, 0}}, {"", {0, 0}},   {"1.5;2", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Worlds::Lines lines = DescLine("posDecor", c.value);
        const TinyPoint point = Worlds::GetPointField(lines, 1, "DescFile", 0, "posDecor");
        // The coordinates are compared one by one, so a failure shows which of the two is off.
        EXPECT_EQ(point.X, c.expected.X);
        EXPECT_EQ(point.Y, c.expected.Y);
    }
    // The 5 runs to the end of the line with no space behind it, so the field counts as absent and
    // the 12 is lost with it.
    const Worlds::Lines unfinished = {"DescFile: posDecor=12;5"};
    EXPECT_EQ(Worlds::GetPointField(unfinished, 1, "DescFile", 0, "posDecor"), TinyPoint(0, 0));
}

TEST(WorldsFields, IntArraysFillWhatTheValueReaches)
{
    // The first array has an empty and a malformed element, the second an empty value, and the
    // third lacks its closing space.
    const Worlds::Lines lines = {"DescFile: _Doors_=1,,3,x,5 _One_= _Cut_=4,4"};
    {
        // With room for four, reading stops before the 5. The empty element and the "x" both
        // become 0 and still take up their places, so the 3 stays at index 2.
        std::vector<int> doors(4, 9);
        Worlds::GetIntArrayField(lines, 1, "DescFile", 0, "_Doors_", doors.data(), 4);
        EXPECT_EQ(doors, (std::vector<int>{1, 0, 3, 0}));
    }
    {
        // With room for eight, the five elements are filled in and the last three keep their 9, so
        // a caller has to set its own defaults beforehand.
        std::vector<int> doors(8, 9);
        Worlds::GetIntArrayField(lines, 1, "DescFile", 0, "_Doors_", doors.data(), 8);
        EXPECT_EQ(doors, (std::vector<int>{1, 0, 3, 0, 5, 9, 9, 9}));
    }
    {
        // An empty value is one empty element, as written for a single 0.
        std::vector<int> one(2, 9);
        Worlds::GetIntArrayField(lines, 1, "DescFile", 0, "_One_", one.data(), 2);
        EXPECT_EQ(one, (std::vector<int>{0, 9}));
    }
    // An unfinished field and a missing one leave the array untouched, unlike the empty value
    // above, which sets the first element to 0.
    for (const char* absent : {"_Cut_", "_Missing_"}) {
        SCOPED_TRACE(absent);
        std::vector<int> kept(3, 9);
        Worlds::GetIntArrayField(lines, 1, "DescFile", 0, absent, kept.data(), 3);
        EXPECT_EQ(kept, (std::vector<int>(3, 9)));
    }
    // A null array with a size of 4 must be ignored; the test passes by not crashing.
    Worlds::GetIntArrayField(lines, 1, "DescFile", 0, "_Doors_", nullptr, 4);
}

// Column x is the line x + 1 places after the first matching section line, and y picks an element
// between its commas. An empty element is -1, but an element that is missing or not a number is
// nullopt.
TEST(WorldsFields, GridBlocksFollowTheFirstSectionLine)
{
    // Column 0 is "1,2,3" and column 3 is the empty line, which holds no cells, not even a -1. The
    // second "Decor:" starts no new grid: it is column 4, whose text is not a number, and "8,8" is
    // column 5.
    const Worlds::Lines lines = {
        "DescFile: music=1 ",
        "Decor: 9,9,9", // the section line itself is not part of the grid
        "1,2,3",
        ",,7,0",
        "abc,5,,-2\r",
        "",
        "Decor:",
        "8,8",
    };
    const int count = Count(lines);
    const struct {
        int x, y;
        std::optional<int> expected;
    } cases[] = {
        {0, 0, 1},
        {0, 2, 3},
        {0, 3, std::nullopt}, // fewer elements than cells
        {1, 0, -1},
        {1, 1, -1},
        {1, 2, 7},
        {1, 3, 0},
        {2, 0, std::nullopt},
        {2, 1, 5},
        {2, 2, -1},
        {2, 3, std::nullopt},
        {3, 0, std::nullopt}, // "-2\r" and an empty line
        {4, 0, std::nullopt},
        {4, 1, std::nullopt},
        {5, 0, 8}, // later lines are still columns
        {6, 0, std::nullopt},
        {-1, 0, std::nullopt},
        {0, -1, std::nullopt},
    };
    // The trace names the cell, since many rows share the same expected value.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.x << "," << c.y);
        EXPECT_EQ(Worlds::GetDecorField(lines, count, "Decor", c.x, c.y), c.expected);
    }
    // A section that does not occur has no cells, so the caller can tell a missing grid from one
    // filled with -1.
    EXPECT_EQ(Worlds::GetDecorField(lines, count, "BigDecor", 0, 0), std::nullopt);
    // Lines beyond count do not exist.
    EXPECT_EQ(Worlds::GetDecorField(lines, 3, "Decor", 0, 0), 1);
    // With a count of 3 the last usable line is column 0. Column 1 is cut off, although its cell
    // 1,2 holds 7 in the full list.
    EXPECT_EQ(Worlds::GetDecorField(lines, 3, "Decor", 1, 2), std::nullopt);
}
