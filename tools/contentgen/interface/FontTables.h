#pragma once

#include <array>
#include <string>
#include <vector>

// The metrics the game's bitmap text lays letters out with. The game keeps its
// own copy; the content tests check that the two agree.
namespace contentgen::ui {

// Advance width at size 1 of every icon of the text sheet (the pen moves one pixel more).
constexpr std::array<int, 128> kFontWidth = {
    32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 14, 13, 15, 15, 15, 15, 15, 15, 11, 12, 14, 13,
    13, 15, 15, 14, 0,  0,  9,  5,  10, 25, 17, 22, 18, 5,  9,  9,  14, 13, 6,  10, 6,  14, 18, 10, 14, 14,
    17, 16, 16, 17, 15, 16, 5,  6,  9,  12, 10, 14, 25, 18, 16, 17, 18, 16, 16, 19, 20, 15, 15, 15, 14, 24,
    22, 22, 15, 24, 16, 18, 15, 19, 18, 29, 20, 18, 19, 8,  13, 8,  12, 20, 7,  15, 15, 13, 15, 15, 13, 14,
    14, 6,  8,  14, 6,  21, 16, 14, 14, 13, 12, 14, 11, 13, 13, 19, 16, 15, 14, 10, 5,  11, 16, 0};

// Code points of the accented letters that icons 15 ... 29 show, in icon order.
constexpr std::array<char32_t, 15> kFontAccents = {0xFC, 0xE0, 0xE2, 0xE9, 0xE8, 0xEB, 0xEA, 0xEF,
                                                   0xEE, 0xF4, 0xF9, 0xFB, 0xE4, 0xF6, 0xE7};

// The icon that shows a code point, or 1 (blank) when the font has none.
int fontIcon(char32_t c);

// The code points of a UTF-8 text.
std::vector<char32_t> decodeUtf8(const std::string& text);

} // namespace contentgen::ui
