#pragma once

#include <cstdint>

namespace WindowsPhoneTorvelGlimo {

// A point or a size in pixels (or a cell where the caller says so). Passed by value.
struct TinyPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr TinyPoint() = default;
    constexpr TinyPoint(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    friend constexpr bool operator==(TinyPoint a, TinyPoint b) = default;
};

} // namespace WindowsPhoneTorvelGlimo
