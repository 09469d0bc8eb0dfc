#pragma once

#include <cstdint>
#include <vector>

namespace XELO::Internal::Graphics {

// Decoded pixels: rows top to bottom without padding, four bytes R, G, B, A per pixel.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace XELO::Internal::Graphics
