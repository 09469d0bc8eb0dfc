#include "XELO/Internal/Graphics/ImageLoader.h"

#include "XELO/Internal/FileBytes.h"
#include "XELO/Internal/Graphics/ImageHeader.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace XELO::Internal::Graphics {

namespace {
// Far above any picture of the game; a file this large is refused before it is read.
constexpr std::size_t MaxFileBytes = 64u << 20;

// Every way out of Load, a throw from a resize included, frees the surfaces.
struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const noexcept { SDL_DestroySurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceRelease>;

SurfacePtr Decode(SDL_IOStream* io, ImageHeader::Format format)
{
    switch (format) {
    case ImageHeader::Format::Png:
        return SurfacePtr(IMG_LoadPNG_IO(io));
    case ImageHeader::Format::Bmp:
        return SurfacePtr(IMG_LoadBMP_IO(io));
    }
    return nullptr;
}

} // namespace

ImageData ImageLoader::Load(const std::string& path)
{
    const auto refuse = [&path](const std::string& reason) {
        return std::runtime_error("Failed to load image: " + path + " Error: " + reason);
    };
    std::vector<unsigned char> bytes;
    std::string reason;
    ImageHeader header;
    if (!FileBytes::Read(path, MaxFileBytes, bytes, reason) ||
        !ImageHeader::Read(bytes.data(), bytes.size(), header, reason)) {
        throw refuse(reason);
    }
    // Decoded as the format that was checked, from the bytes that were checked:
    // SDL_image would detect the format again and could read another header.
    SDL_IOStream* io = SDL_IOFromConstMem(bytes.data(), bytes.size());
    if (io == nullptr) {
        throw refuse(SDL_GetError());
    }
    const SurfacePtr loaded = Decode(io, header.format);
    SDL_CloseIO(io);
    if (loaded == nullptr) {
        throw refuse(SDL_GetError());
    }
    if (loaded->w != header.width || loaded->h != header.height) {
        throw refuse("decoded size differs from the header");
    }
    const SurfacePtr rgba(SDL_ConvertSurface(loaded.get(), SDL_PIXELFORMAT_ABGR8888));
    if (rgba == nullptr) {
        throw std::runtime_error("Failed to convert image to RGBA: " + path);
    }

    ImageData data;
    data.width = rgba->w;
    data.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    data.pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    // Copy row by row through the pitch: a converted surface is normally packed, but nothing
    // guarantees it, and reading past a padded row would mix rows up.
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(data.pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(row), rowBytes);
    }
    return data;
}

} // namespace XELO::Internal::Graphics
