/*
 * Checks the text that the Write calls build up and that the getters recover the same values from
 * it. The text gathers in one static buffer shared by all tests, so each starts with WriteClear.
 * WriteSection opens a line, the field calls append to it and WriteEndSection ends it; grid lines
 * follow a Decor section that is closed without fields. Two tests run under a comma locale,
 * because numbers must be written and read with a point whatever the system uses.
 */
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "worlds_lines.h"

#include "System/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <string>
#include <vector>

using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

// Puts the program in a locale whose decimal separator is a comma for the
// duration of a test, as a French system would.
class CommaDecimals : public std::numpunct<char> {
  protected:
    char do_decimal_point() const override { return ','; }
};

// Swaps the global locale for its own lifetime. The destructor puts the old one back even when a
// failed assertion leaves the test early, so later tests are not affected.
class ScopedCommaLocale {
  public:
    // std::locale::global returns the locale it replaces, which is what gets stored. The new
    // locale owns the facet and deletes it, so nothing here has to.
    ScopedCommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {}
    ~ScopedCommaLocale() { std::locale::global(previous_); }

  private:
    std::locale previous_;
};

Worlds::Lines Written()
{
    return System::String::Split(Worlds::GetWriteString(), '\n');
}

} // namespace

TEST(WorldsWrite, SectionsFieldsAndGridLinesHaveTheirExactForm)
{
    // The Stale section between two clears shows that WriteClear drops text already gathered, not
    // just that a fresh buffer is empty.
    Worlds::WriteClear();
    Worlds::WriteSection("Stale");
    Worlds::WriteClear();

    // The two arrays mark an empty entry differently. A door of 0 is written as nothing, so 0, 5,
    // 0 becomes ",5,". In a column it is -1 that is written as nothing and 0 is kept, so -1, 0, 7,
    // -1 becomes ",0,7,".
    const int doors[] = {0, 5, 0};
    const int column[] = {-1, 0, 7, -1};
    Worlds::WriteSection("DescFile");
    Worlds::WriteIntField("_version_", 1);
    Worlds::WriteIntField("_term_", -3);
    Worlds::WriteBoolField("_glimoFocus_", true);
    Worlds::WriteBoolField("_glimoAir_", false);
    Worlds::WriteDoubleField("_glimoVitesseX_", 0.5);
    Worlds::WritePointField("_glimoPos_", TinyPoint(-1, 2));
    Worlds::WriteIntArrayField("_Doors_", doors, 3);
    Worlds::WriteEndSection();
    Worlds::WriteSection("Decor");
    Worlds::WriteEndSection();
    Worlds::WriteDecorField(column, 4);

    EXPECT_EQ(Worlds::GetWriteString(), "DescFile: _version_=1 _term_=-3 _glimoFocus_=True _glimoAir_=False "
                                        "_glimoVitesseX_=0.5 _glimoPos_=-1;2 _Doors_=,5, \n"
                                        "Decor: \n"
                                        ",0,7,\n");
    EXPECT_EQ(Worlds::output.ToString(), Worlds::GetWriteString());
}

TEST(WorldsWrite, DoublesHaveFifteenSignificantDigitsAndAPointInAnyLocale)
{
    const ScopedCommaLocale french;
    // The limits of the plain form are covered on both sides: 123456789012345 fits in fifteen
    // digits while 1e15 needs sixteen and turns to an exponent, and 0.0001 stays plain while
    // 0.00001 does not. Negative zero keeps its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {2.0, "2"},
        {-7.25, "-7.25"},
        {1e-05, "1e-05"},
        {0.0001, "0.0001"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1e+15"},
        {-0.0, "-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Worlds::WriteClear();
        Worlds::WriteDoubleField("v", c.value);
        EXPECT_EQ(Worlds::GetWriteString(), std::string("v=") + c.text + " ");
    }
}

TEST(WorldsWrite, EveryKindReadsBackWhatWasWritten)
{
    const ScopedCommaLocale french;
    std::vector<int> doors(200, 0);
    doors[0] = 1;
    doors[57] = 2;
    doors[199] = -1;
    std::vector<int> column(100, -1);
    column[0] = 0; // icon 0 is a real icon here, unlike an empty cell
    column[42] = 440;
    column[99] = 12;
    // A lone 0 is written as an empty value, the shortest array text there is.
    const int single[] = {0};
    const double doubles[] = {0.1, -7.25, 1e-05, 123.456, 6400.0, -0.000123, 0.0};

    Worlds::WriteClear();
    Worlds::WriteSection("DescFile");
    Worlds::WriteIntField("_max_", INT_MAX);
    Worlds::WriteIntField("_min_", INT_MIN);
    Worlds::WriteBoolField("_yes_", true);
    Worlds::WriteBoolField("_no_", false);
    Worlds::WritePointField("_point_", TinyPoint(-6400, 6399));
    Worlds::WriteIntArrayField("_Doors_", doors.data(), 200);
    Worlds::WriteIntArrayField("_Single_", single, 1);
    for (std::size_t i = 0; i < std::size(doubles); i++) {
        Worlds::WriteDoubleField("_d" + std::to_string(i) + "_", doubles[i]);
    }
    Worlds::WriteEndSection();
    Worlds::WriteSection("Decor");
    Worlds::WriteEndSection();
    Worlds::WriteDecorField(column.data(), 100);

    const Worlds::Lines lines = Written();
    const int count = Count(lines);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "DescFile", 0, "_max_"), INT_MAX);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "DescFile", 0, "_min_"), INT_MIN);
    EXPECT_TRUE(Worlds::GetBoolField(lines, count, "DescFile", 0, "_yes_"));
    EXPECT_FALSE(Worlds::GetBoolField(lines, count, "DescFile", 0, "_no_"));
    EXPECT_EQ(Worlds::GetPointField(lines, count, "DescFile", 0, "_point_"), TinyPoint(-6400, 6399));
    // Filled with 77 so that an element the getter leaves untouched is noticed; the empty entries
    // must be stored as 0.
    std::vector<int> readDoors(200, 77);
    Worlds::GetIntArrayField(lines, count, "DescFile", 0, "_Doors_", readDoors.data(), 200);
    EXPECT_EQ(readDoors, doors);
    int readSingle[] = {9};
    Worlds::GetIntArrayField(lines, count, "DescFile", 0, "_Single_", readSingle, 1);
    EXPECT_EQ(readSingle[0], 0);
    for (std::size_t i = 0; i < std::size(doubles); i++) {
        SCOPED_TRACE(doubles[i]);
        // Exact equality holds because these values need no more than fifteen digits. One third
        // would not survive, as its text stops after fifteen threes.
        EXPECT_EQ(Worlds::GetDoubleField(lines, count, "DescFile", 0, "_d" + std::to_string(i) + "_"), doubles[i]);
    }
    for (int y = 0; y < 100; y++) {
        SCOPED_TRACE(y);
        // An empty cell must come back as a real -1. A nullopt, as given past the end of a column,
        // would not compare equal to it.
        EXPECT_EQ(Worlds::GetDecorField(lines, count, "Decor", 0, y), column[y]);
    }
}
