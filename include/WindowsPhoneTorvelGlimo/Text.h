#pragma once

#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

#include <array>
#include <cstdint>
#include <string>

namespace WindowsPhoneTorvelGlimo {

// The bitmap font of the text channel: one 32 x 32 icon per character, proportional
// advance widths, one line per call. Texts are UTF-8; a character is looked up by
// its code point, Latin-1 letters through the accent and composite rows of
// table_char, anything beyond Latin-1 as the blank icon 1.
class Text {
  public:
    Text() = delete;

    static constexpr int CharRows = 256;
    static constexpr int RowLength = 6;
    static constexpr int AccentCount = 15;
    static constexpr int WidthCount = 128;

    // Per row: first icon, its X and Y offsets, second icon (-1 for none), its offsets.
    static const std::array<std::int16_t, CharRows * RowLength> table_char;
    // The code points of the accented letters drawn by icons 15 ... 29, in icon order.
    static const std::array<std::int16_t, AccentCount> table_accents;
    // Advance width at size 1 of every icon of the font, one pixel less than the pen moves.
    static const std::array<std::int16_t, WidthCount> table_width;

    static void DrawText(IPixmap& pixmap, TinyPoint pos, const std::string& text, double size);
    static void DrawTextCenter(IPixmap& pixmap, TinyPoint pos, const std::string& text, double size);
    static int GetTextWidth(const std::string& text, double size);
    static int GetCharWidth(char16_t c, double size);
    // The row of table_char that draws c.
    static int GetOffset(char16_t c);
    // Draws c and moves the pen right by its width; the pen never changes line.
    static void DrawChar(IPixmap& pixmap, TinyPoint& pos, char16_t c, double size);
    static void DrawCharSingle(IPixmap& pixmap, TinyPoint pos, int icon, double size);
};

} // namespace WindowsPhoneTorvelGlimo
