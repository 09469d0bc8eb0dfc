#pragma once

// Reads a generated icon sheet back so the tests can look at its pixels.

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace ElementsTest {

class Png {
  public:
    explicit Png(const std::string& asset)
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

    std::uint8_t alpha(int x, int y) const
    {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return row[x * 4 + 3];
    }

    // Pixels of the rectangle (clipped to the picture) that carry visible ink.
    int ink(int x, int y, int w, int h, std::uint8_t threshold = 24) const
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

// Where icon n sits on a sheet of the given pitch and gap.
struct Grid {
    int pitchX;
    int pitchY;
    int gap;
    int columns(const Png& png) const { return (png.width() - gap) / (pitchX + gap); }
    int x(const Png& png, int icon) const { return gap + (icon % columns(png)) * (pitchX + gap); }
    int y(const Png& png, int icon) const { return gap + (icon / columns(png)) * (pitchY + gap); }
};

} // namespace ElementsTest
