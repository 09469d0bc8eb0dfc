#pragma once

#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

#include <cstdint>

namespace WindowsPhoneTorvelGlimo {

// A rectangle in pixels. The field order (Left, Right, Top, Bottom) is the order
// of the four-value constructor. Emptiness, intersection and containment are the
// business of Misc.
struct TinyRect {
    std::int32_t Left = 0;
    std::int32_t Right = 0;
    std::int32_t Top = 0;
    std::int32_t Bottom = 0;

    constexpr TinyRect() = default;
    constexpr TinyRect(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom)
        : Left(left), Right(right), Top(top), Bottom(bottom)
    {
    }
    // The empty rectangle sitting at p.
    constexpr explicit TinyRect(TinyPoint p) : Left(p.X), Right(p.X), Top(p.Y), Bottom(p.Y) {}

    constexpr std::int32_t getWidthProperty() const { return Right - Left; }
    constexpr std::int32_t getHeightProperty() const { return Bottom - Top; }

    friend constexpr bool operator==(const TinyRect& a, const TinyRect& b) = default;
};

} // namespace WindowsPhoneTorvelGlimo
