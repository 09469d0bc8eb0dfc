/*
 * Turns UTF-8 text into code points and maps a code point to its icon on the text sheet.
 */
#include "FontTables.h"

namespace contentgen::ui {

int fontIcon(char32_t c)
{
    for (std::size_t i = 0; i < kFontAccents.size(); ++i) {
        if (kFontAccents[i] == c) {
            return static_cast<int>(15 + i);
        }
    }
    // Codes 15 to 31 must not stand for themselves: 0xE9 was matched above and gave 15 + 3 = 18.
    if (c < 128 && c != 13 && (c < 15 || c > 31)) {
        return static_cast<int>(c);
    }
    return 1;
}

std::vector<char32_t> decodeUtf8(const std::string& text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // C3 A9: extra is 1, the mask 0x1F leaves 3, and 3 << 6 | 0x29 is 0xE9.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i) {
            c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        out.push_back(c);
    }
    return out;
}

} // namespace contentgen::ui
