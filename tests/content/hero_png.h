#pragma once

// Reads the generated hero sheets back so the tests can compare pixels.

#include "hero_records.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace HeroTest {

constexpr int kCell = 60;

class Sheet {
  public:
    explicit Sheet(const std::string& asset)
    {
        const std::string path = std::string(TORVEL_CONTENT_DIR) + "/" + asset + ".png";
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) {
            throw std::runtime_error("cannot load " + path + ": " + SDL_GetError());
        }
        surface_.reset(SDL_ConvertSurface(loaded, SDL_PIXELFORMAT_RGBA32));
        SDL_DestroySurface(loaded);
        if (!surface_) {
            throw std::runtime_error("cannot convert " + path + ": " + SDL_GetError());
        }
    }

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The game finds icon n at column n % (width / 60), row n / (width / 60).
    int columns() const { return width() / kCell; }
    int cellX(int icon) const { return (icon % columns()) * kCell; }
    int cellY(int icon) const { return (icon / columns()) * kCell; }

    std::uint32_t pixel(int x, int y) const
    {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        std::uint32_t v;
        std::memcpy(&v, row + x * 4, 4);
        return v;
    }
    std::uint8_t alpha(int x, int y) const
    {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return row[x * 4 + 3];
    }
    // Pixel (x, y) of an icon's cell.
    std::uint32_t at(int icon, int x, int y) const { return pixel(cellX(icon) + x, cellY(icon) + y); }
    std::uint8_t alphaAt(int icon, int x, int y) const { return alpha(cellX(icon) + x, cellY(icon) + y); }

    // Visible pixels of an icon.
    int ink(int icon, std::uint8_t threshold = 24) const
    {
        int n = 0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                n += alphaAt(icon, x, y) > threshold ? 1 : 0;
            }
        }
        return n;
    }

    // The first column of b that differs from a mirrored, or -1 when b is a's exact flip.
    int flipMismatch(int a, int b) const
    {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                if (at(a, x, y) != at(b, kCell - 1 - x, y))
                    return x;
            }
        }
        return -1;
    }

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_DestroySurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

} // namespace HeroTest
