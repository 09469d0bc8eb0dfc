/*
 * Checks the string helpers, StringBuilder and the UTF-8 Encoding, mostly through tables of input
 * and expected text. Lengths and offsets count bytes throughout, and text passes through without
 * conversion.
 */
#include "System/String.h"
#include "System/Text/Encoding.h"
#include "System/Text/StringBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using System::String;
using Pieces = std::vector<std::string>;

TEST(StringSplit, KeepsEmptyPiecesIncludingATrailingOne)
{
    struct Case {
        std::string text;
        Pieces pieces;
    };
    // A text with n commas gives n + 1 pieces, so ",," gives three empty ones. The empty text is
    // the exception and gives no pieces at all.
    const Case cases[] = {
        {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,", {"a", ""}}, {"a,b,", {"a", "b", ""}},
        {",", {"", ""}},     {",,", {"", "", ""}},     {"", {}},          {"abc", {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(String::Split(c.text, ','), c.pieces) << '"' << c.text << '"';
    }
}

TEST(StringFormat, ReplacesEveryPlaceholderOnce)
{
    struct Case {
        std::string format;
        std::string value;
        std::string result;
    };
    // Inserted text is not searched again: a loop that restarted at the beginning would never
    // finish with "{0}" as the value. Doubled braces are no escape either, so in "{{0}}" the inner
    // placeholder is replaced and the outer braces stay.
    const Case cases[] = {
        {"{0}-{0}", "x", "x-x"},
        {"{0}", "{0}", "{0}"},
        {"{0}{0}", "{0}", "{0}{0}"},
        {"a{1}b{0}", "z", "a{1}bz"},
        {"no placeholder", "z", "no placeholder"},
        {"{0}", "", ""},
        {"{{0}}", "7", "{7}"},
        {"{0", "7", "{0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(String::Format(c.format, c.value), c.result) << c.format << " with " << c.value;
    }
    EXPECT_EQ(String::Format("worlds/world{0}.txt", String::ToString(7, 3, '0')), "worlds/world007.txt");
    EXPECT_EQ(String::Format("{0} lives", -3), "-3 lives");
}

TEST(StringToString, PadsOnTheLeftToTheWidth)
{
    EXPECT_EQ(String::ToString(5, 3, '0'), "005");
    EXPECT_EQ(String::ToString(1234, 3, '0'), "1234");
    // The minus sign counts toward the width and padding goes in front of it: "-5" has two
    // characters, so one 0 is added.
    EXPECT_EQ(String::ToString(-5, 3, '0'), "0-5");
    EXPECT_EQ(String::ToString(42, 0, ' '), "42");
    EXPECT_EQ(String::ToString(7, 4, ' '), "   7");
}

TEST(StringStartsWith, PrefixMustFitAndMatch)
{
    EXPECT_FALSE(String::StartsWith("ab", "abc"));
    EXPECT_TRUE(String::StartsWith("abc", ""));
    EXPECT_TRUE(String::StartsWith("abc", "ab"));
    EXPECT_FALSE(String::StartsWith("abc", "b"));
    EXPECT_TRUE(String::StartsWith("", ""));
    EXPECT_TRUE(String::IsNullOrEmpty("") && String::IsEmpty(""));
    EXPECT_FALSE(String::IsNullOrEmpty(" "));
}

TEST(StringBuilder, AppendsEachKindAndChains)
{
    System::Text::StringBuilder sb;
    EXPECT_TRUE(sb.Empty());
    sb.Append(true).Append(3).AppendLine();
    EXPECT_EQ(sb.ToString(), "True3\n");

    // A null C string adds nothing, so "False" is followed directly by "c".
    const char* none = nullptr;
    sb.Clear().Append(false).Append(none).Append('c').Append(std::string("s")).Append(-12);
    EXPECT_EQ(sb.ToString(), "Falsecs-12");

    // Doubles keep six significant digits, drop trailing zeros and switch to an exponent when
    // large.
    sb.Clear().Append(0.5).Append(' ').Append(1.0 / 3.0).Append(' ').Append(1e20).Append(' ').Append(2.0);
    EXPECT_EQ(sb.ToString(), "0.5 0.333333 1e+20 2");

    System::Text::StringBuilder lines("head");
    lines.AppendLine("a").AppendLine("");
    EXPECT_EQ(lines.ToString(), "heada\n\n");
    // Four bytes of "head", one of "a" and two line ends make 7.
    EXPECT_EQ(lines.getLengthProperty(), 7);
}

TEST(Encoding, MovesBytesWithoutTranscoding)
{
    const auto utf8 = System::Text::Encoding::UTF8();
    EXPECT_EQ(utf8, System::Text::Encoding::UTF8()) << "one shared instance";

    const std::string text = "\xC3\xA9t\xC3\xA9";
    const std::vector<unsigned char> bytes = utf8->GetBytes(text);
    // Two characters of two bytes each around a "t" make 5 bytes, so the "t" sits at offset 2.
    EXPECT_EQ(bytes.size(), 5u);
    EXPECT_EQ(utf8->GetString(bytes.data(), 0, 5), text);
    EXPECT_EQ(utf8->GetString(bytes.data(), 2, 1), "t");
    EXPECT_EQ(utf8->GetString(bytes.data(), 2, 0), "");
    EXPECT_EQ(utf8->GetString(bytes.data(), 0, -1), "");
    EXPECT_EQ(utf8->GetString(nullptr, 0, 3), "");

    const unsigned char withZero[] = {'a', 0, 'b'};
    // The explicit length is needed, as building the string from the literal alone would stop at
    // the zero.
    EXPECT_EQ(utf8->GetString(withZero, 0, 3), std::string("a\0b", 3));
}
