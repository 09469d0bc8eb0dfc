#include "WindowsPhoneTorvelGlimo/Helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using WindowsPhoneTorvelGlimo::Helper;

TEST(HelperFormatString, FillsPlaceholdersInIndexOrder)
{
    struct Case {
        std::string format;
        std::vector<std::string> args;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Player {0}", {"B"}, "Player B"},
        {"{0}/{0}", {"7"}, "7/7"},
        {"{1}", {"x"}, "{1}"}, // no argument for index 1
        {"{1} then {0}", {"a", "b"}, "b then a"},
        {"a{0}b{0}c", {""}, "abc"}, // an empty argument removes the placeholder
        {"{0}", {"{0}"}, "{0}"},    // inserted text is not searched again for index 0
        {"{0}{0}", {"{0}x"}, "{0}x{0}x"},
        {"{0}", {"{1}", "z"}, "z"}, // but a later index still matches inside it
        {"{1}{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "1ten"},
        {"no placeholders", {"unused"}, "no placeholders"},
        {"{0", {"x"}, "{0"},
        {"", {"x"}, ""},
        {"Joueur {0} :\nEffacer", {"C"}, "Joueur C :\nEffacer"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::formatString(c.format, c.args), c.expected) << c.format;
    }
}

TEST(HelperFormatString, KeepsEmbeddedZeroCharacters)
{
    const std::string format("Go {0} \0 now", 12);
    const std::string expected("Go left \0 now", 13);
    EXPECT_EQ(Helper::formatString(format, {"left"}), expected);
}
