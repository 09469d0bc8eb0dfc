/*
 * Draws and measures UTF-8 text as icons on an IPixmap. ForEachChar decodes a string into single
 * UTF-16 units, GetOffset turns each one into a row of table_char, and the first icon of that row
 * gives both the picture and, through table_width, the advance. Drawing and measuring share the
 * decoder and GetCharWidth, so a centred text is shifted by half of exactly the width it will
 * cover. The tables are constant; only the pen position changes while a text is drawn.
 */
#include "WindowsPhoneTorvelGlimo/Text.h"

#include <cstddef>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr char16_t Replacement = 0xFFFD;

// Rows 0 ... 127 are the font's own icons (control codes 13 and 15 ... 31 have no
// picture); the Latin-1 rows hold the accented letters and the letters built from a
// base letter and an accent icon laid over it.
constexpr std::array<std::int16_t, Text::CharRows * Text::RowLength> BuildCharTable()
{
    std::array<std::int16_t, Text::CharRows * Text::RowLength> table{};
    // A row holds the first icon with its x and y offset, then the second icon with its own. The
    // -1 for "no second icon" has to be written into every row, because the zero fill would ask
    // for icon 0.
    auto set = [&table](int row, int icon, int icon2 = -1, int dx2 = 0, int dy2 = 0) {
        const int at = row * Text::RowLength;
        table[at + 0] = static_cast<std::int16_t>(icon);
        table[at + 1] = 0;
        table[at + 2] = 0;
        table[at + 3] = static_cast<std::int16_t>(icon2);
        table[at + 4] = static_cast<std::int16_t>(dx2);
        table[at + 5] = static_cast<std::int16_t>(dy2);
    };
    // Rows without a picture get icon 1, which is also what GetOffset yields beyond the table. The
    // single calls below overwrite some of these defaults, so they must come after the loop.
    for (int row = 0; row < Text::CharRows; ++row) {
        const bool ownIcon = row < 128 && row != 13 && (row < 15 || row > 31);
        set(row, ownIcon ? row : 1);
    }
    set(161, 5);
    set(191, 4);
    set(224, 16);
    set(225, 97, 2, 2, 0);
    set(226, 17);
    set(228, 27);
    set(231, 29);
    set(232, 19);
    set(233, 18);
    set(234, 21);
    set(235, 20);
    set(237, 105, 2, -1, 0);
    set(238, 23);
    set(239, 22);
    set(241, 110, 126, -1, 0);
    set(243, 111, 2, 1, 0);
    set(244, 24);
    set(246, 28);
    set(249, 25);
    set(250, 117, 2, 2, 0);
    set(251, 26);
    set(252, 15);
    return table;
}

// Calls emit once per character of a UTF-8 text. A byte that does not start a
// well-formed sequence stands for one unknown character, and decoding resumes at
// the next byte, so a damaged text still draws every readable letter.
template <typename Emit> void ForEachChar(const std::string& text, Emit emit)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            emit(static_cast<char16_t>(lead));
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        // Bytes 0x80 to 0xC1 and those above 0xF4 cannot start a well-formed sequence; they leave
        // length at 0 and fail the check below.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1Fu;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0Fu;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07u;
            minimum = 0x10000;
        }
        // Checked before the loop reads ahead, so a sequence cut off by the end of the text is
        // never read past n.
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= n;
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0u) == 0x80u;
            // Each following byte adds six bits: 0xC3 0xA9 gives 3, then 3 * 64 + 41 = 233, the
            // row with icon 18.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // The minimum refuses overlong forms, such as 0xE0 0x80 0x80 for 0; surrogate values are
        // refused too.
        ok = ok && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!ok) {
            emit(Replacement);
            ++i;
            continue;
        }
        // A valid code point above 0xFFFF does not fit one char16_t and becomes one Replacement
        // for all four bytes, whereas a malformed sequence yields one per rejected byte.
        emit(cp <= 0xFFFF ? static_cast<char16_t>(cp) : Replacement);
        i += static_cast<std::size_t>(length);
    }
}

} // namespace

const std::array<std::int16_t, Text::CharRows* Text::RowLength> Text::table_char = BuildCharTable();

// Entry i is the character whose icon is 15 + i: 252 comes first and has icon 15, 231 comes last
// and has icon 29.
const std::array<std::int16_t, Text::AccentCount> Text::table_accents = {252, 224, 226, 233, 232, 235, 234, 239,
                                                                         238, 244, 249, 251, 228, 246, 231};

// Indexed by icon, not by character: 233 is looked up under its icon 18 and is 15 wide.
const std::array<std::int16_t, Text::WidthCount> Text::table_width = {
    32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32,               // 0 ... 13
    14, 13, 15, 15, 15, 15, 15, 15, 11, 12, 14, 13, 13, 15, 15, 14, 0, 0, // 14 ... 31
    9,  5,  10, 25, 17, 22, 18, 5,  9,  9,  14, 13, 6,  10, 6,  14,       // 32 ... 47
    18, 10, 14, 14, 17, 16, 16, 17, 15, 16, 5,  6,  9,  12, 10, 14,       // 48 ... 63
    25, 18, 16, 17, 18, 16, 16, 19, 20, 15, 15, 15, 14, 24, 22, 22,       // 64 ... 79
    15, 24, 16, 18, 15, 19, 18, 29, 20, 18, 19, 8,  13, 8,  12, 20,       // 80 ... 95
    7,  15, 15, 13, 15, 15, 13, 14, 14, 6,  8,  14, 6,  21, 16, 14,       // 96 ... 111
    14, 13, 12, 14, 11, 13, 13, 19, 16, 15, 14, 10, 5,  11, 16, 0,        // 112 ... 127
};

int Text::GetOffset(char16_t c)
{
    // Latin-1 code points index table_char directly: its rows 224 ... 252 are the
    // accented letters (icons 15 ... 29, see table_accents) and a few rows compose
    // a letter from two icons. Anything beyond has no picture.
    return c < CharRows ? static_cast<int>(c) : 1;
}

// Only the first icon counts, so an accent laid over a letter does not widen it. One unit of
// spacing is added before scaling, and the result is cut to an integer: "A" at size 0.5 gives (18
// + 1) * 0.5 = 9.5, hence 9.
int Text::GetCharWidth(char16_t c, double size)
{
    const int icon = table_char[static_cast<std::size_t>(GetOffset(c)) * RowLength];
    const int width = icon >= 0 && icon < WidthCount ? table_width[static_cast<std::size_t>(icon)] : 0;
    return static_cast<int>((width + 1) * size);
}

void Text::DrawCharSingle(IPixmap& pixmap, TinyPoint pos, int icon, double size)
{
    pixmap.DrawChar(icon, pos, size);
}

// Advances the caller's pos, which is how DrawText strings characters together. Both icons are
// placed from the same pen position, so the advance must come last.
void Text::DrawChar(IPixmap& pixmap, TinyPoint& pos, char16_t c, double size)
{
    const std::size_t at = static_cast<std::size_t>(GetOffset(c)) * RowLength;
    DrawCharSingle(pixmap, TinyPoint(pos.X + table_char[at + 1], pos.Y + table_char[at + 2]), table_char[at], size);
    if (table_char[at + 3] != -1) {
        DrawCharSingle(pixmap, TinyPoint(pos.X + table_char[at + 4], pos.Y + table_char[at + 5]), table_char[at + 3],
                       size);
    }
    pos.X += GetCharWidth(c, size);
}

void Text::DrawText(IPixmap& pixmap, TinyPoint pos, const std::string& text, double size)
{
    ForEachChar(text, [&](char16_t c) { DrawChar(pixmap, pos, c, size); });
}

void Text::DrawTextCenter(IPixmap& pixmap, TinyPoint pos, const std::string& text, double size)
{
    // On entry pos.X is the middle of the text; a width of 15 moves it left by 7.
    pos.X -= GetTextWidth(text, size) / 2;
    DrawText(pixmap, pos, text, size);
}

// Sums the widths already cut to integers, as the pen does: "AA" at size 0.5 is 9 + 9 = 18, not
// 19. An empty text is 0 wide.
int Text::GetTextWidth(const std::string& text, double size)
{
    int width = 0;
    ForEachChar(text, [&](char16_t c) { width += GetCharWidth(c, size); });
    return width;
}

} // namespace WindowsPhoneTorvelGlimo
