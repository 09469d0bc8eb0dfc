/*
 * Checks how text becomes icons and pen positions, using a recorder that keeps the rank, position
 * and size of each drawn character. Text arrives as UTF-8, is decoded into characters, and each is
 * mapped to one icon, to a base letter plus an accent, or to the blank icon 1. The pen then moves
 * right by the scaled icon width and stays on its line. Widths are tested first because the later
 * expected positions are sums of them.
 */
#include "WindowsPhoneTorvelGlimo/Text.h"

#include "pixmap_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TorvelTest::PixmapRecorder;
using WindowsPhoneTorvelGlimo::Text;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// Reduces the recorded calls to their icon numbers in drawing order, so a whole text can be
// compared with one list.
std::vector<int> Ranks(const PixmapRecorder& pixmap)
{
    std::vector<int> ranks;
    for (const auto& call : pixmap.chars) {
        ranks.push_back(call.rank);
    }
    return ranks;
}

// Encodes one code point in one to three bytes: U+00E9 becomes C3 A9. There is no four-byte
// branch, so cp must stay below 0x10000.
std::string Utf8(char32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

} // namespace

TEST(TextLayout, CharacterWidthsAreTableWidthPlusOneScaledAndTruncated)
{
    struct Case {
        char16_t c;
        double size;
        int width;
    };
    // The width is (table width + 1) * size, cut to an integer: 'A' gives 19 at full size and 19 *
    // 0.7 = 13.3, so 13, at 0.7. A width of 1 for 0x7f means a table width of 0.
    const Case cases[] = {
        {u'A', 1.0, 19},      {u'A', 0.7, 13}, {u' ', 0.45, 4},   {u'\r', 1.0, 33},
        {u'H', 1.0, 21},      {u'i', 1.0, 7},  {u'\x7f', 1.0, 1}, {u'\u00e9', 1.0, 16}, // the accent icon 18
        {u'\u20ac', 1.0, 33},                                                           // no picture: the blank icon 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::GetCharWidth(c.c, c.size), c.width) << "char " << static_cast<int>(c.c) << " size " << c.size;
    }
}

TEST(TextLayout, PenAdvancesByCharacterWidthsOnOneLine)
{
    PixmapRecorder pixmap;
    Text::DrawText(pixmap, TinyPoint(10, 20), "Hi", 1.0);
    ASSERT_EQ(pixmap.chars.size(), 2u);
    EXPECT_EQ(pixmap.chars[0].rank, 'H');
    EXPECT_EQ(pixmap.chars[0].pos, TinyPoint(10, 20));
    EXPECT_EQ(pixmap.chars[1].rank, 'i');
    // 'H' is 21 wide, so 'i' starts at 10 + 21 = 31; adding its 7 gives the text width of 28.
    EXPECT_EQ(pixmap.chars[1].pos, TinyPoint(31, 20));
    EXPECT_EQ(Text::GetTextWidth("Hi", 1.0), 28);

    // DrawChar moves the caller's pen, so two calls in a row lay out the same word and leave the
    // pen at 10 + 28 = 38.
    TinyPoint pen(10, 20);
    Text::DrawChar(pixmap, pen, u'H', 1.0);
    Text::DrawChar(pixmap, pen, u'i', 1.0);
    EXPECT_EQ(pen, TinyPoint(38, 20));
}

TEST(TextLayout, CentredTextStartsHalfItsWidthLeft)
{
    PixmapRecorder pixmap;
    Text::DrawTextCenter(pixmap, TinyPoint(100, 5), "Hi", 1.0);
    ASSERT_FALSE(pixmap.chars.empty());
    // Half of the width 28 is 14, hence 100 - 14 = 86.
    EXPECT_EQ(pixmap.chars[0].pos, TinyPoint(86, 5));

    // An odd width rounds the half toward zero: "A" is 19 wide, so it starts 9 left.
    PixmapRecorder odd;
    Text::DrawTextCenter(odd, TinyPoint(100, 5), "A", 1.0);
    EXPECT_EQ(odd.chars[0].pos, TinyPoint(91, 5));
}

TEST(TextLayout, SizeScalesIconsAndAdvanceButNotTheLine)
{
    PixmapRecorder pixmap;
    Text::DrawText(pixmap, TinyPoint(0, 40), "AA", 0.7);
    ASSERT_EQ(pixmap.chars.size(), 2u);
    EXPECT_DOUBLE_EQ(pixmap.chars[0].size, 0.7);
    // The advance is the truncated 13, not 13.3, so the pen stays on whole pixels.
    EXPECT_EQ(pixmap.chars[1].pos, TinyPoint(13, 40));
}

TEST(TextLayout, EmptyTextDrawsNothing)
{
    PixmapRecorder pixmap;
    Text::DrawText(pixmap, TinyPoint(0, 0), "", 1.0);
    Text::DrawTextCenter(pixmap, TinyPoint(0, 0), "", 1.0);
    EXPECT_TRUE(pixmap.chars.empty());
    EXPECT_EQ(Text::GetTextWidth("", 1.0), 0);
}

TEST(TextLayout, ControlCharactersDrawTheirPicturesAndNeverChangeLine)
{
    // The tutorial texts put button pictures in with codes 8, 9 and 10; 14 is a bullet.
    PixmapRecorder pixmap;
    Text::DrawText(pixmap, TinyPoint(0, 7), "\x08\x09\x0a\x0e\r", 1.0);
    EXPECT_EQ(Ranks(pixmap), (std::vector<int>{8, 9, 10, 14, 1}));
    for (const auto& call : pixmap.chars) {
        EXPECT_EQ(call.pos.Y, 7);
    }
    // The fifth icon starts after the four widths before it, 3 * 33 + 15 = 114. The carriage
    // return is drawn as the blank icon instead of moving the pen back.
    EXPECT_EQ(pixmap.chars[4].pos.X, 33 * 3 + 15);
}

TEST(TextLayout, FrenchAccentsDrawTheirAccentIcons)
{
    PixmapRecorder pixmap;
    // Accented letters take two bytes each here, so the text has more bytes than the 32 icons
    // expected below.
    const std::string text = "\u00e9t\u00e9 \u00e0 No\u00ebl, gar\u00e7on, for\u00eat, h\u00f4tel";
    Text::DrawText(pixmap, TinyPoint(0, 0), text, 1.0);
    const std::vector<int> expected = {18,  't', 18,  ' ', 16,  ' ', 'N', 'o', 20,  'l', ',', ' ', 'g', 'a', 'r', 29,
                                       'o', 'n', ',', ' ', 'f', 'o', 'r', 21,  't', ',', ' ', 'h', 24,  't', 'e', 'l'};
    EXPECT_EQ(Ranks(pixmap), expected);

    // Each letter advances by its own icon's width, not by one pen step per byte.
    int x = 0;
    for (std::size_t i = 0; i < pixmap.chars.size(); ++i) {
        EXPECT_EQ(pixmap.chars[i].pos.X, x) << "character " << i;
        x += Text::table_width[static_cast<std::size_t>(expected[i])] + 1;
    }
    EXPECT_EQ(Text::GetTextWidth(text, 1.0), x);
}

TEST(TextLayout, EveryAccentLetterUsesIconsFifteenToTwentyNine)
{
    for (int i = 0; i < Text::AccentCount; ++i) {
        // The position in table_accents decides the icon: U+00E9 is drawn as 18, so it must be
        // entry 3. Reordering the table would change which picture a letter gets.
        const char32_t cp = static_cast<char32_t>(Text::table_accents[static_cast<std::size_t>(i)]);
        PixmapRecorder pixmap;
        Text::DrawText(pixmap, TinyPoint(0, 0), Utf8(cp), 1.0);
        ASSERT_EQ(pixmap.chars.size(), 1u) << "code point " << static_cast<int>(cp);
        EXPECT_EQ(pixmap.chars[0].rank, 15 + i) << "code point " << static_cast<int>(cp);
    }
}

TEST(TextLayout, CompositeLettersLayAnAccentOverTheBaseLetter)
{
    struct Case {
        char32_t cp;
        int base;
        int accent;
        int accentDx;
    };
    // The accent is a second icon on the same line, shifted by accentDx from the base letter's
    // start. For U+00ED drawn at 50 the mark lands at 49, left of the letter.
    const Case cases[] = {
        {U'\u00e1', 'a', 2, 2}, {U'\u00ed', 'i', 2, -1}, {U'\u00f1', 'n', 126, -1},
        {U'\u00f3', 'o', 2, 1}, {U'\u00fa', 'u', 2, 2},
    };
    for (const Case& c : cases) {
        PixmapRecorder pixmap;
        Text::DrawText(pixmap, TinyPoint(50, 60), Utf8(c.cp), 1.0);
        // Must be an ASSERT, because the checks below index both recorded calls.
        ASSERT_EQ(pixmap.chars.size(), 2u) << "code point " << static_cast<int>(c.cp);
        EXPECT_EQ(pixmap.chars[0].rank, c.base);
        EXPECT_EQ(pixmap.chars[0].pos, TinyPoint(50, 60));
        EXPECT_EQ(pixmap.chars[1].rank, c.accent);
        EXPECT_EQ(pixmap.chars[1].pos, TinyPoint(50 + c.accentDx, 60));
    }
    // The inverted marks are single icons.
    PixmapRecorder marks;
    // Here one call per character is expected, with no base letter underneath.
    Text::DrawText(marks, TinyPoint(0, 0), "\u00a1\u00bf", 1.0);
    EXPECT_EQ(Ranks(marks), (std::vector<int>{5, 4}));
}

TEST(TextLayout, UnknownAndMalformedCharactersFallBackToTheBlankIcon)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> ranks;
    };
    // A well-formed character without a picture costs one blank, even when it takes four bytes. In
    // malformed input each offending byte costs its own blank, so the encoded surrogate gives
    // three, and decoding resumes with the next byte: the 'a' after a lone C3 is still drawn. Two
    // literals are split because a hex escape takes in all hex digits that follow, so "\x80b"
    // would be read as a single escape.
    const Case cases[] = {
        {"euro sign", "a\u20acb", {'a', 1, 'b'}},
        {"character beyond 16 bits", "a\U0001F600b", {'a', 1, 'b'}},
        {"stray continuation byte",
         "a\x80"
         "b",
         {'a', 1, 'b'}},
        {"truncated sequence at the end", "a\xC3", {'a', 1}},
        {"lead byte followed by ASCII",
         "\xC3"
         "a",
         {1, 'a'}},
        {"overlong slash", "\xC0\xAF", {1, 1}},
        {"encoded surrogate", "\xED\xA0\x80", {1, 1, 1}},
        {"invalid byte", "\xFF", {1}},
        {"Latin-1 byte without encoding", "caf\xE9", {'c', 'a', 'f', 1}},
    };
    for (const Case& c : cases) {
        PixmapRecorder pixmap;
        Text::DrawText(pixmap, TinyPoint(0, 0), c.text, 1.0);
        EXPECT_EQ(Ranks(pixmap), c.ranks) << c.name;
    }
}
