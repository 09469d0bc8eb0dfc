#pragma once

#include "XELO/Internal/Graphics/ImageData.h"

#include <string>

namespace XELO::Internal::Graphics {

class ImageLoader {
  public:
    ImageLoader() = delete;

    // Decodes a PNG or BMP picture into RGBA bytes once its header has been
    // checked (see ImageHeader); throws std::runtime_error on failure.
    static ImageData Load(const std::string& path);
};

} // namespace XELO::Internal::Graphics
