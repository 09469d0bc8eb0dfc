/*
 * Makes the demo's two assets from arithmetic alone and writes each to the path it is given. The
 * picture is filled pixel by pixel in a memory surface and saved as a PNG; the tone is computed
 * into a sample vector and written as a WAV behind a hand-built 44-byte header.
 */
#include "DemoAssets.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace Demo {

bool WriteDemoPicture(const std::string& path)
{
    constexpr int size = 128;
    SDL_Surface* surface = SDL_CreateSurface(size, size, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        return false;
    }
    for (int y = 0; y < size; ++y) {
        // Rows are stepped by pitch, not size * 4, because SDL may pad the end of a row.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, so columns 0 and 127 give -63.5 and 63.5 and the disc
            // comes out symmetrical.
            const double dx = x - size / 2.0 + 0.5;
            const double dy = y - size / 2.0 + 0.5;
            const double d = std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = row + x * 4;
            if (d < 40.0) {
                // Lit from the top left.
                const double light = 1.0 - 0.35 * ((dx + dy) / 80.0 + 0.5);
                // At the upper left rim dx + dy is about -56, so light is about 1.07 and red would
                // be 273; the cap keeps the value within a byte before the cast.
                p[0] = static_cast<std::uint8_t>(std::min(255.0, 255.0 * light));
                p[1] = static_cast<std::uint8_t>(std::min(255.0, 170.0 * light));
                p[2] = 40;
                p[3] = 255;
            } else if (d < 44.0) {
                p[0] = 40, p[1] = 30, p[2] = 60, p[3] = 255;
            } else if (d > 52.0 && d < 60.0) {
                p[0] = 80, p[1] = 200, p[2] = 120, p[3] = 200;
            } else {
                p[0] = p[1] = p[2] = p[3] = 0;
            }
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str());
    SDL_DestroySurface(surface);
    return ok;
}

namespace {

// Low byte first, as WAV requires, whatever the host's byte order: 0x1234 is written as 34 12.
void put16(std::ofstream& out, std::uint16_t v)
{
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

bool WriteDemoTone(const std::string& path)
{
    constexpr int rate = 22050;
    constexpr int count = rate / 2;
    constexpr int fade = rate / 100;
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        // Rises from 0 over the first 220 samples and falls back to 0 at the last one; sample 110
        // gets 0.5.
        const double envelope = std::min({1.0, i / double(fade), (count - 1 - i) / double(fade)});
        samples[i] = static_cast<std::int16_t>(12000.0 * envelope * std::sin(2.0 * M_PI * 440.0 * i / rate));
    }
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = count * 2;
    out.write("RIFF", 4);
    // RIFF counts what follows its first 8 bytes: 36 of header plus 22050 of samples gives 22086.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t s : samples) {
        put16(out, static_cast<std::uint16_t>(s));
    }
    // A failed open leaves the stream in a failed state through all the writes, so it is reported
    // here.
    return static_cast<bool>(out);
}

} // namespace Demo
