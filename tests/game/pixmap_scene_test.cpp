#include "WindowsPhoneTorvelGlimo/Jauge.h"
#include "WindowsPhoneTorvelGlimo/Slider.h"
#include "WindowsPhoneTorvelGlimo/Text.h"
#include "pixmap_fixture.h"

#include <cstdlib>

using namespace TorvelTest;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::Jauge;
using WindowsPhoneTorvelGlimo::JaugeMode;
using WindowsPhoneTorvelGlimo::Slider;
using WindowsPhoneTorvelGlimo::Text;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

namespace {

class PixmapScene : public PixmapFixture {};

constexpr Rgba GaugeBorder{40, 40, 40, 255};
constexpr Rgba GaugeInside{235, 235, 235, 255};
constexpr Rgba GaugeRed{220, 30, 30, 255};
constexpr Rgba GaugeBlue{30, 60, 220, 255};

} // namespace

// A menu-like frame on the initial 800 x 480 window (origin 80, 0), with the placements
// checked pixel by pixel.
TEST_F(PixmapScene, TextGaugesAndSliderLandWhereTheyBelong)
{
    auto& p = Load(800, 480);
    p.BackgroundCache("test");
    p.DrawBackground();

    Text::DrawText(p, TinyPoint(20, 20), "Torvel Glimo", 1.0);
    Text::DrawText(p, TinyPoint(20, 70), "L'\u00e9t\u00e9 \u00e0 la for\u00eat: \u00e7a d\u00e9\u00e7oit peu", 0.7);
    Text::DrawTextCenter(p, TinyPoint(320, 110), "centre", 1.0);

    Jauge red;
    red.Create(&p, nullptr, TinyPoint(40, 150), JaugeMode::Red, false);
    red.SetHide(false);
    red.SetLevel(60);
    red.Draw();

    Jauge blue;
    blue.Create(&p, nullptr, TinyPoint(40, 190), JaugeMode::Blue, true);
    blue.setZoomProperty(2.0);
    blue.SetHide(false);
    blue.SetLevel(100);
    blue.Draw();

    Slider slider(TinyPoint(320, 330), 0.3);
    slider.Draw(p);

    p.DrawInputButton(TinyRect(600, 740, 20, 160), Def::ButtonGlyph::InitPlay, false, false);

    // Tests leave no files behind; for a look at the frame, name a file in TORVEL_SCENE_PNG.
    if (const char* picture = std::getenv("TORVEL_SCENE_PNG"); picture != nullptr && *picture != '\0') {
        game->SaveScreen(picture);
    }

    // Title: 'T' at play-area (20, 20), that is screen (100, 20); the font block starts 4 rows down.
    EXPECT_EQ(Pixel(105, 36), IconColour(TagText, 'T'));
    // "centre" is 88 wide at size 1: it starts 44 left of 320, at screen 356.
    ASSERT_EQ(Text::GetTextWidth("centre", 1.0), 88);
    EXPECT_EQ(Pixel(356, 126), IconColour(TagText, 'c'));
    EXPECT_EQ(Pixel(355, 126), BackgroundBody);
    // The accented line: 'L' then the apostrophe, then the accent icon 18 for the first letter.
    const int eLeft = 100 + Text::GetTextWidth("L'", 0.7);
    EXPECT_EQ(Pixel(eLeft + 3, 70 + 12), IconColour(TagText, 18));

    // Red gauge at 60: frame at screen (120, 150), fill 68 + 6 wide in the first row.
    EXPECT_EQ(Pixel(120, 150), GaugeBorder);
    EXPECT_EQ(Pixel(130, 160), GaugeRed);
    EXPECT_EQ(Pixel(120 + 73, 160), GaugeRed);
    EXPECT_EQ(Pixel(120 + 80, 160), GaugeInside);
    EXPECT_EQ(Pixel(243, 160), GaugeBorder);
    EXPECT_EQ(Pixel(244, 160), BackgroundBody);
    // Blue gauge, full, at double size: 248 x 44 from screen (120, 190), filled to 240.
    EXPECT_EQ(Pixel(120 + 230, 210), GaugeBlue);
    EXPECT_EQ(Pixel(120 + 245, 210), GaugeBorder);
    EXPECT_EQ(Pixel(120 + 249, 210), BackgroundBody);

    // Slider track: the frame at double size from (320, 330); knob centred on (403, 352).
    EXPECT_EQ(Pixel(322, 332), GaugeBorder);
    EXPECT_EQ(Pixel(520, 352), GaugeInside);
    EXPECT_EQ(Pixel(403, 352), IconColour(TagPad, 1));
    // End pictures.
    EXPECT_EQ(Pixel(285, 350), IconColour(TagElement, 37));
    EXPECT_EQ(Pixel(603, 350), IconColour(TagElement, 38));
    // Play button, pad icon 7.
    EXPECT_EQ(Pixel(670, 90), IconColour(TagPad, 7));
}
