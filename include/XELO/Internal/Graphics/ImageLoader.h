#pragma once

#include "XELO/Internal/Graphics/ImageData.h"

#include <string>

namespace XELO::Internal::Graphics {

class ImageLoader {
  public:
    ImageLoader() = delete;

    // Decodes any format SDL_image reads into RGBA bytes; throws std::runtime_error on failure.
    static ImageData Load(const std::string& path);
};

} // namespace XELO::Internal::Graphics
