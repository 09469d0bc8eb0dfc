#include "XELO/Internal/Backends/SdlRenderer/SdlTextureBackend.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace XELO::Internal::Backends::SdlRenderer {

namespace {

// The decoded pixels' layout: bytes R, G, B, A in memory.
constexpr SDL_PixelFormat DecodedFormat = SDL_PIXELFORMAT_ABGR8888;

bool isPlain32WithAlpha(SDL_PixelFormat format)
{
    return SDL_BYTESPERPIXEL(format) == 4 && SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_10BIT(format) &&
           !SDL_ISPIXELFORMAT_FLOAT(format) && !SDL_ISPIXELFORMAT_FOURCC(format);
}

// The same channel order with the unused byte as alpha.
SDL_PixelFormat withAlpha(SDL_PixelFormat format)
{
    switch (format) {
    case SDL_PIXELFORMAT_XRGB8888:
        return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_XBGR8888:
        return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBX8888:
        return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRX8888:
        return SDL_PIXELFORMAT_BGRA8888;
    default:
        return format;
    }
}

} // namespace

SDL_PixelFormat SdlTextureBackend::PreferredFormat(SDL_Renderer* renderer, bool opaque)
{
    const auto* formats = static_cast<const SDL_PixelFormat*>(SDL_GetPointerProperty(
        SDL_GetRendererProperties(renderer), SDL_PROP_RENDERER_TEXTURE_FORMATS_POINTER, nullptr));
    if (formats == nullptr || formats[0] == SDL_PIXELFORMAT_UNKNOWN) {
        return DecodedFormat;
    }
    // The renderer lists its own layout first (for the software renderer, the
    // window's). An opaque picture in exactly that layout is copied row by row; one
    // with transparency takes the alpha twin, blended without swapping channels.
    if (opaque && SDL_BYTESPERPIXEL(formats[0]) == 4 && withAlpha(formats[0]) != formats[0] &&
        isPlain32WithAlpha(withAlpha(formats[0]))) {
        return formats[0];
    }
    const SDL_PixelFormat twin = withAlpha(formats[0]);
    SDL_PixelFormat firstWithAlpha = SDL_PIXELFORMAT_UNKNOWN;
    for (const SDL_PixelFormat* format = formats; *format != SDL_PIXELFORMAT_UNKNOWN; ++format) {
        if (!isPlain32WithAlpha(*format)) {
            continue;
        }
        if (*format == twin) {
            return twin;
        }
        if (firstWithAlpha == SDL_PIXELFORMAT_UNKNOWN) {
            firstWithAlpha = *format;
        }
    }
    return firstWithAlpha != SDL_PIXELFORMAT_UNKNOWN ? firstWithAlpha : DecodedFormat;
}

bool SdlTextureBackend::AllOpaque(const Graphics::ImageData& data)
{
    for (std::size_t alpha = 3; alpha < data.pixels.size(); alpha += 4) {
        if (data.pixels[alpha] != 0xFF) {
            return false;
        }
    }
    return !data.pixels.empty();
}

SdlTextureBackend::SdlTextureBackend(SDL_Renderer* renderer, const Graphics::ImageData& data)
    : width(data.width), height(data.height), opaque(AllOpaque(data))
{
    const SDL_PixelFormat format = renderer != nullptr ? PreferredFormat(renderer, opaque) : DecodedFormat;
    texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture == nullptr) {
        throw std::runtime_error(std::string("Failed to create SDL texture: ") + SDL_GetError());
    }
    const int pitch = width * 4;
    const void* pixels = data.pixels.data();
    std::unique_ptr<std::uint8_t[]> converted;
    if (format != DecodedFormat) {
        // Left unfilled: every byte is written by the conversion.
        converted.reset(new std::uint8_t[data.pixels.size()]);
        if (!SDL_ConvertPixels(width, height, DecodedFormat, data.pixels.data(), pitch, format, converted.get(),
                               pitch)) {
            throw std::runtime_error(std::string("Failed to update SDL texture: ") + SDL_GetError());
        }
        pixels = converted.get();
    }
    // On failure the half-made texture goes with the member as the constructor unwinds.
    if (!SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch)) {
        throw std::runtime_error(std::string("Failed to update SDL texture: ") + SDL_GetError());
    }
}

} // namespace XELO::Internal::Backends::SdlRenderer
