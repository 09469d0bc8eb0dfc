#include "WalkReview.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace contentgen::hero {

namespace {

using WindowsPhoneTorvelGlimo::Tables;

constexpr int kWalkAction = 2;      // the walk record of the hero's animation table
constexpr int kFramesPerSecond = 20; // the game's step rate
constexpr int kFrames = 36;          // six cycles of the walk
constexpr int kW = 360, kH = 84;
constexpr int kGroundY = 66;

// The icons of the walk, in the order the game plays them.
std::vector<int> walkIcons()
{
    const int n = static_cast<int>(sizeof(Tables::table_glimo) / sizeof(Tables::table_glimo[0]));
    for (int i = 0; i + 2 < n && Tables::table_glimo[i] != 0; i += Tables::table_glimo[i + 1] + 3) {
        if (Tables::table_glimo[i] == kWalkAction) {
            return {Tables::table_glimo + i + 3, Tables::table_glimo + i + 3 + Tables::table_glimo[i + 1]};
        }
    }
    throw std::runtime_error("the hero's animation table has no walk record");
}

// The scene around one frame: sky, a ground line with marks every 16 pixels so a
// foot that slides over them shows, and the hero where the game's step has put him.
void paintFrame(cairo_t* cr, const Sheet& sheet, int icon, int x)
{
    cairo_set_source_rgb(cr, 0.55, 0.75, 0.92);
    cairo_rectangle(cr, 0, 0, kW, kGroundY);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kGroundY, kW, kH - kGroundY);
    cairo_set_source_rgb(cr, 0.45, 0.36, 0.25);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.16, 0.1);
    for (int m = 0; m < kW; m += 16) {
        cairo_rectangle(cr, m, kGroundY, 2, 5);
    }
    cairo_fill(cr);
    const SheetLayout& l = sheet.layout();
    cairo_save(cr);
    // The hero cell's feet rest a few pixels above its bottom edge.
    cairo_translate(cr, x, kGroundY - l.cellH + 4);
    cairo_set_source_surface(cr, sheet.canvas().surface(), -l.cellX(icon), -l.cellY(icon));
    cairo_rectangle(cr, 0, 0, l.cellW, l.cellH);
    cairo_fill(cr);
    cairo_restore(cr);
}

// GIF colours: a 6 x 6 x 6 cube, enough to judge motion.
std::uint8_t cubeIndex(const unsigned char rgba[4])
{
    auto q = [](unsigned char v) { return (v * 5 + 127) / 255; };
    return static_cast<std::uint8_t>(q(rgba[0]) * 36 + q(rgba[1]) * 6 + q(rgba[2]));
}

void put16(std::string& out, int v)
{
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

// LZW with a clear code before the table would outgrow 9-bit codes: larger than a
// packed stream, but short and exact.
void appendImageData(std::string& out, const std::vector<std::uint8_t>& pixels)
{
    constexpr int kMinCode = 8, kClear = 256, kEnd = 257;
    std::string bytes;
    std::uint32_t acc = 0;
    int bits = 0;
    auto emit = [&](int code) {
        acc |= static_cast<std::uint32_t>(code) << bits;
        bits += 9;
        while (bits >= 8) {
            bytes += static_cast<char>(acc & 0xff);
            acc >>= 8;
            bits -= 8;
        }
    };
    int sinceClear = 0;
    emit(kClear);
    for (std::uint8_t p : pixels) {
        if (sinceClear == 254) {
            emit(kClear);
            sinceClear = 0;
        }
        emit(p);
        ++sinceClear;
    }
    emit(kEnd);
    if (bits > 0)
        bytes += static_cast<char>(acc & 0xff);
    out += static_cast<char>(kMinCode);
    for (std::size_t i = 0; i < bytes.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, bytes.size() - i);
        out += static_cast<char>(n);
        out.append(bytes, i, n);
    }
    out += '\0';
}

} // namespace

void saveWalkReview(const Sheet& sheet, const std::filesystem::path& gifFile, const std::filesystem::path& filmFile)
{
    const std::vector<int> icons = walkIcons();
    std::string gif = "GIF89a";
    put16(gif, kW);
    put16(gif, kH);
    gif += static_cast<char>(0xF7); // global colour table of 256 entries
    gif += '\0';
    gif += '\0';
    for (int i = 0; i < 256; ++i) {
        const int c = i < 216 ? i : 0;
        gif += static_cast<char>(c / 36 * 51);
        gif += static_cast<char>(c / 6 % 6 * 51);
        gif += static_cast<char>(c % 6 * 51);
    }
    gif += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
    put16(gif, 0); // loop for ever
    gif += '\0';

    // Every frame into the GIF; the first two cycles also stacked into a film strip to read at a glance.
    constexpr int kFilmFrames = 12;
    Canvas film(kW, kH * kFilmFrames);
    Canvas frame(kW, kH);
    int x = 4;
    for (int f = 0; f < kFrames; ++f) {
        paintFrame(frame.cr(), sheet, icons[static_cast<std::size_t>(f) % icons.size()], x);
        cairo_surface_flush(frame.surface());
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y) {
            for (int px = 0; px < kW; ++px) {
                unsigned char rgba[4];
                frame.pixel(px, y, rgba);
                pixels[static_cast<std::size_t>(y) * kW + px] = cubeIndex(rgba);
            }
        }
        gif += "\x21\xF9\x04";
        gif += '\0';
        put16(gif, 100 / kFramesPerSecond);
        gif += '\0';
        gif += '\0';
        gif += ',';
        put16(gif, 0);
        put16(gif, 0);
        put16(gif, kW);
        put16(gif, kH);
        gif += '\0';
        appendImageData(gif, pixels);
        if (f < kFilmFrames) {
            cairo_save(film.cr());
            cairo_translate(film.cr(), 0, f * kH);
            paintFrame(film.cr(), sheet, icons[static_cast<std::size_t>(f) % icons.size()], x);
            cairo_restore(film.cr());
        }
        // The game's walking step: it speeds up over the first phases, then holds.
        x += Tables::table_vitesse_march[std::min(f, 3)];
    }
    gif += ';';
    std::ofstream out(gifFile, std::ios::binary | std::ios::trunc);
    out << gif;
    if (!out.flush())
        throw std::runtime_error(gifFile.string() + ": cannot be written");
    film.save(filmFile);
}

} // namespace contentgen::hero
