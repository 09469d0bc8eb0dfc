#pragma once

// The hero sheets' grid of 60-pixel cells over a generated picture.

#include "ContentPng.h"
#include "hero_records.h"

#include <cstdint>
#include <string>

namespace HeroTest {

constexpr int kCell = 60;

class Sheet {
  public:
    explicit Sheet(const std::string& asset) : png_(asset) {}

    int width() const { return png_.width(); }
    int height() const { return png_.height(); }
    // The game finds icon n at column n % (width / 60), row n / (width / 60).
    int columns() const { return kGrid.columns(png_); }
    int cellX(int icon) const { return kGrid.x(png_, icon); }
    int cellY(int icon) const { return kGrid.y(png_, icon); }

    std::uint32_t pixel(int x, int y) const { return png_.pixel(x, y); }
    std::uint8_t alpha(int x, int y) const { return png_.alpha(x, y); }
    // Pixel (x, y) of an icon's cell.
    std::uint32_t at(int icon, int x, int y) const { return pixel(cellX(icon) + x, cellY(icon) + y); }
    std::uint8_t alphaAt(int icon, int x, int y) const { return alpha(cellX(icon) + x, cellY(icon) + y); }

    // Visible pixels of an icon.
    int ink(int icon, std::uint8_t threshold = 24) const
    {
        return png_.ink(cellX(icon), cellY(icon), kCell, kCell, threshold);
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
    static constexpr TestSupport::IconGrid kGrid{kCell, kCell, 0};
    TestSupport::ContentPng png_;
};

} // namespace HeroTest
