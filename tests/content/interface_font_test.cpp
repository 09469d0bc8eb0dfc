/*
 * Checks that the picture generator and the game agree on the font's metrics, and that the drawn
 * sheet respects them. The first test compares the two sets of tables; the others read pixels from
 * the sheet, finding each cell through kFontGrid.
 */
#include "interface_png.h"

#include "../../tools/contentgen/interface/FontTables.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include <gtest/gtest.h>

using InterfaceTest::Picture;
using WindowsPhoneTorvelGlimo::Text;

namespace {

// The font sheet: 32-pixel letter cells, no lines between them.
constexpr TestSupport::IconGrid kFontGrid{32, 32, 0};

} // namespace

TEST(InterfaceFont, GeneratorLaysLettersOutWithTheGamesOwnMetrics)
{
    for (int icon = 0; icon < 128; ++icon) {
        EXPECT_EQ(contentgen::ui::kFontWidth[icon], Text::table_width[icon]) << "icon " << icon;
    }
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(static_cast<int>(contentgen::ui::kFontAccents[i]), Text::table_accents[i]) << "accent " << i;
    }
}

TEST(InterfaceFont, EveryGlyphsInkStaysInsideItsAdvance)
{
    const Picture font("icons/text");
    // A partial column would upset the cell positions used below.
    ASSERT_EQ(font.width() % 32, 0);
    for (int icon = 0; icon < 128; ++icon) {
        const int x0 = kFontGrid.x(font, icon);
        const int y0 = kFontGrid.y(font, icon);
        // The pen moves table_width + 1 pixels; ink past that would run into the next letter.
        const int advance = Text::table_width[icon] + 1;
        // Such a letter fills its cell, leaving no strip to test: the width 32 - advance would be
        // zero or negative.
        if (advance >= 32) {
            continue;
        }
        // A table width of 20 gives an advance of 21, so columns 21 to 31 must be empty.
        EXPECT_EQ(font.ink(x0 + advance, y0, 32 - advance, 32, 0), 0) << "icon " << icon << " spills past " << advance;
    }
}

TEST(InterfaceFont, LettersAreWhiteWithADarkRim)
{
    const Picture font("icons/text");
    // Letters sit at their character codes, so 'A' is icon 65.
    for (int icon : {int('A'), int('g'), int('W'), int('0'), 18 /* e acute */}) {
        const int x0 = kFontGrid.x(font, icon);
        const int y0 = kFontGrid.y(font, icon);
        int light = 0;
        int dark = 0;
        for (int y = y0; y < y0 + 32; ++y) {
            for (int x = x0; x < x0 + 32; ++x) {
                const std::uint8_t* p = font.at(x, y);
                // Soft edge pixels are skipped, since their blended colour belongs to neither body
                // nor rim.
                if (p[3] < 250) {
                    continue;
                }
                const int sum = p[0] + p[1] + p[2];
                // The sum runs from 0 to 765: above 600 the channels average over 200, below 200
                // under 67, and tones between count for neither.
                light += sum > 600 ? 1 : 0;
                dark += sum < 200 ? 1 : 0;
            }
        }
        EXPECT_GT(light, 15) << "icon " << icon << " has no white body";
        EXPECT_GT(dark, 15) << "icon " << icon << " has no dark rim";
    }
}
