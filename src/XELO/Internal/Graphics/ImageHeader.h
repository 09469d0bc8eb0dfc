#pragma once

#include <cstddef>
#include <string>

namespace XELO::Internal::Graphics {

// The format and size a picture file declares, read before any decoder runs:
// SDL_image sizes its surface from these numbers, so a tiny file could
// otherwise ask for gigabytes.
struct ImageHeader {
    enum class Format { Png, Bmp };

    Format format = Format::Png;
    int width = 0;
    int height = 0;

    static constexpr int MaxSide = 16384;

    // Detects the format from the content and reads the declared size; false
    // with reason set for another format (GIF included), a damaged header or a
    // side above MaxSide.
    static bool Read(const unsigned char* data, std::size_t size, ImageHeader& header, std::string& reason);
};

} // namespace XELO::Internal::Graphics
