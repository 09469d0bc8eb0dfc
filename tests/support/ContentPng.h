#pragma once

// Reads a generated picture back from the Content folder so content tests can
// look at its pixels.

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace TestSupport {

// A generated PNG as straight RGBA bytes, one row after the other.
class ContentPng {
  public:
    // asset is the name inside the Content folder without extension, e.g. "icons/element".
    explicit ContentPng(const std::string& asset)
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

    // The red, green, blue and alpha bytes of pixel (x, y).
    const std::uint8_t* at(int x, int y) const
    {
        return static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch +
               static_cast<std::size_t>(x) * 4;
    }
    std::uint8_t alpha(int x, int y) const { return at(x, y)[3]; }
    // All four bytes of the pixel as one value, for exact comparisons.
    std::uint32_t pixel(int x, int y) const
    {
        std::uint32_t v;
        std::memcpy(&v, at(x, y), 4);
        return v;
    }

    // Pixels of the rectangle (clipped to the picture) whose alpha exceeds threshold.
    int ink(int x, int y, int w, int h, std::uint8_t threshold) const
    {
        int n = 0;
        for (int py = std::max(y, 0); py < std::min(y + h, height()); ++py) {
            for (int px = std::max(x, 0); px < std::min(x + w, width()); ++px) {
                n += alpha(px, py) > threshold ? 1 : 0;
            }
        }
        return n;
    }

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_DestroySurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

// Where icon n sits on a sheet cut into cells of pitchX x pitchY pixels with
// gap-pixel lines between and around them: column n % columns, row n / columns.
struct IconGrid {
    int pitchX;
    int pitchY;
    int gap;
    int columns(const ContentPng& png) const { return (png.width() - gap) / (pitchX + gap); }
    int x(const ContentPng& png, int icon) const { return gap + (icon % columns(png)) * (pitchX + gap); }
    int y(const ContentPng& png, int icon) const { return gap + (icon / columns(png)) * (pitchY + gap); }
};

} // namespace TestSupport
