#pragma once

// Simple icon sheets for the drawing tests: every icon cell is one flat colour that
// names its sheet (red) and its icon number (green), so a read-back pixel tells
// which icon of which sheet landed there.

#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Text.h"
#include "pixmap_test_game.h"

#include <algorithm>

namespace TorvelTest {

inline constexpr Rgba Cornflower{100, 149, 237, 255};
inline constexpr Rgba Black{0, 0, 0, 255};
// Sheet pixels that belong to no icon: the object sheet's lines, the explosion cells' spare room.
inline constexpr Rgba Filler{250, 250, 0, 255};
inline constexpr Rgba QuadrantTL{255, 0, 0, 255};
inline constexpr Rgba QuadrantTR{0, 255, 0, 255};
inline constexpr Rgba QuadrantBL{0, 0, 255, 255};
inline constexpr Rgba QuadrantBR{255, 0, 255, 255};
inline constexpr Rgba BackgroundCorner{30, 90, 30, 255};
inline constexpr Rgba BackgroundBody{200, 220, 255, 255};

enum SheetTag : std::uint8_t {
    TagText = 10,
    TagButton = 20,
    TagGlimo = 40,
    TagGlimo1 = 50,
    TagObject = 60,
    TagElement = 70,
    TagExplo = 80,
    TagPad = 90,
    TagTorvel = 100,
    TagYoupie = 110,
    TagGear = 120,
};

inline Rgba IconColour(std::uint8_t tag, int icon)
{
    return Rgba{tag, static_cast<std::uint8_t>(icon), 128, 255};
}

// Writes one picture, making its folder first.
inline void WriteSheet(const fs::path& path, int width, int height, const std::function<Rgba(int, int)>& paint)
{
    fs::create_directories(path.parent_path());
    if (!WritePng(path.string(), width, height, paint)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
    }
}

// A sheet of columns x rows cells of pitch x pitch with `gap` pixels between them and
// around them; cellPaint(icon, x, y) paints a pixel at (x, y) inside the cell of icon.
inline void WriteGridSheet(const fs::path& path, int columns, int rows, int pitchX, int pitchY, int gap,
                           const std::function<Rgba(int, int, int)>& cellPaint)
{
    const int width = gap + columns * (pitchX + gap);
    const int height = gap + rows * (pitchY + gap);
    WriteSheet(path, width, height, [&](int x, int y) {
        const int cx = x - gap;
        const int cy = y - gap;
        if (cx < 0 || cy < 0 || cx % (pitchX + gap) >= pitchX || cy % (pitchY + gap) >= pitchY) {
            return Filler;
        }
        const int column = cx / (pitchX + gap);
        const int row = cy / (pitchY + gap);
        return cellPaint(row * columns + column, cx % (pitchX + gap), cy % (pitchY + gap));
    });
}

inline void WriteFlatSheet(const fs::path& path, int columns, int rows, int pitch, int gap, std::uint8_t tag)
{
    WriteGridSheet(path, columns, rows, pitch, pitch, gap, [tag](int icon, int, int) { return IconColour(tag, icon); });
}

// Writes every picture the drawing service loads, plus the background "test".
inline void WriteTestSheets(const fs::path& content)
{
    const fs::path icons = content / "icons";
    const fs::path backgrounds = content / "backgrounds";

    // Font: a block as wide as the character's advance, so a line of text reads as a
    // row of proportional blocks; the icon colour fills it.
    WriteGridSheet(icons / "text.png", 16, 8, 32, 32, 0, [](int icon, int x, int y) {
        const int width = WindowsPhoneTorvelGlimo::Text::table_width[static_cast<std::size_t>(icon)];
        if (x < width && y >= 4 && y < 28) {
            return IconColour(TagText, icon);
        }
        return Rgba{0, 0, 0, 0};
    });
    WriteFlatSheet(icons / "button.png", 4, 4, 40, 0, TagButton);
    // Gauge: the empty frame on row 0, the three fill colours below.
    WriteSheet(icons / "jauge.png", 124, 88, [](int x, int y) {
        const int row = y / 22;
        const int ry = y % 22;
        if (row == 0) {
            const bool border = x < 2 || x >= 122 || ry < 2 || ry >= 20;
            return border ? Rgba{40, 40, 40, 255} : Rgba{235, 235, 235, 255};
        }
        const Rgba fills[] = {{220, 30, 30, 255}, {30, 60, 220, 255}, {240, 200, 20, 255}};
        const bool inside = x >= 3 && ry >= 3 && ry < 19;
        return inside ? fills[row - 1] : Rgba{0, 0, 0, 0};
    });
    // Hero: icon 0 has four coloured quadrants so a rotation shows which way it turned.
    WriteGridSheet(icons / "glimo.png", 4, 4, 60, 60, 0, [](int icon, int x, int y) {
        if (icon == 0) {
            if (y < 30) {
                return x < 30 ? QuadrantTL : QuadrantTR;
            }
            return x < 30 ? QuadrantBL : QuadrantBR;
        }
        return IconColour(TagGlimo, icon);
    });
    WriteFlatSheet(icons / "glimo1.png", 4, 4, 60, 0, TagGlimo1);
    WriteFlatSheet(icons / "object-m.png", 4, 4, 64, 1, TagObject);
    WriteFlatSheet(icons / "element.png", 8, 5, 60, 0, TagElement);
    // Explosions: only the icon's own size is painted; the rest of its 144 cell is filler.
    WriteGridSheet(icons / "explo.png", 10, 7, 144, 144, 0, [](int icon, int x, int y) {
        const int height = WindowsPhoneTorvelGlimo::Tables::table_explo_size[icon];
        const int width = std::max(height, 128);
        return x < width && y < height ? IconColour(TagExplo, icon) : Filler;
    });
    // Pad: icon 1 (the slider knob) is a disc.
    WriteGridSheet(icons / "pad.png", 6, 6, 140, 140, 0, [](int icon, int x, int y) {
        if (icon == 1) {
            const int dx = x - 70;
            const int dy = y - 70;
            return dx * dx + dy * dy <= 60 * 60 ? IconColour(TagPad, icon) : Rgba{0, 0, 0, 0};
        }
        return IconColour(TagPad, icon);
    });
    WriteSheet(backgrounds / "torvelglimo.png", 640, 160, [](int, int) { return IconColour(TagTorvel, 0); });
    WriteSheet(backgrounds / "glimoyoupie.png", 410, 380, [](int, int) { return IconColour(TagYoupie, 0); });
    WriteSheet(backgrounds / "gear.png", 226, 226, [](int, int) { return IconColour(TagGear, 0); });
    WriteSheet(backgrounds / "test.png", 640, 480, [](int x, int y) {
        if (x < 10 && y < 10) {
            return BackgroundCorner;
        }
        // A frame line around the edge shows where the play area sits.
        return x < 2 || y < 2 || x >= 638 || y >= 478 ? Rgba{90, 60, 160, 255} : BackgroundBody;
    });
}

} // namespace TorvelTest
