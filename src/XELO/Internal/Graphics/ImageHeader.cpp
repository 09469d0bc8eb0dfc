#include "XELO/Internal/Graphics/ImageHeader.h"

#include <cstdint>
#include <cstring>

namespace XELO::Internal::Graphics {

namespace {

constexpr unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t PngSizeEnd = 24;
constexpr std::size_t BmpFileHeaderBytes = 14;
constexpr std::uint32_t BmpCoreHeaderBytes = 12;
constexpr std::size_t GifScreenEnd = 13;
constexpr unsigned char GifExtension = 0x21;
constexpr unsigned char GifImage = 0x2C;
constexpr unsigned char GifTrailer = 0x3B;
constexpr unsigned char GifColorTableFlag = 0x80;
constexpr unsigned char GifMinCodeSize = 2;
constexpr unsigned char GifMaxCodeSize = 8;

std::uint32_t Le16(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}

std::uint32_t Le32(const unsigned char* p)
{
    return Le16(p) | Le16(p + 2) << 16;
}

std::uint32_t Be32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

bool Refuse(std::string& reason, const std::string& why)
{
    reason = why;
    return false;
}

bool CheckSides(std::int64_t width, std::int64_t height, const char* what, std::string& reason)
{
    if (width < 1 || height < 1) {
        return Refuse(reason, std::string(what) + " of " + std::to_string(width) + " x " + std::to_string(height) +
                                  " has no pixels");
    }
    if (width > ImageHeader::MaxSide || height > ImageHeader::MaxSide) {
        return Refuse(reason, std::string(what) + " of " + std::to_string(width) + " x " + std::to_string(height) +
                                  " is larger than " + std::to_string(ImageHeader::MaxSide) + " x " +
                                  std::to_string(ImageHeader::MaxSide));
    }
    return true;
}

bool ReadPng(const unsigned char* data, std::size_t size, ImageHeader& h, std::string& reason)
{
    if (size < PngSizeEnd || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return Refuse(reason, "PNG header is damaged");
    }
    const std::int64_t width = Be32(data + 16);
    const std::int64_t height = Be32(data + 20);
    if (!CheckSides(width, height, "PNG picture", reason)) {
        return false;
    }
    h = {ImageHeader::Format::Png, static_cast<int>(width), static_cast<int>(height)};
    return true;
}

bool ReadBmp(const unsigned char* data, std::size_t size, ImageHeader& h, std::string& reason)
{
    if (size < BmpFileHeaderBytes + 4) {
        return Refuse(reason, "BMP header is damaged");
    }
    const std::uint32_t infoBytes = Le32(data + BmpFileHeaderBytes);
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (infoBytes == BmpCoreHeaderBytes) {
        if (size < BmpFileHeaderBytes + BmpCoreHeaderBytes) {
            return Refuse(reason, "BMP header is damaged");
        }
        width = Le16(data + 18);
        height = Le16(data + 20);
    } else {
        if (infoBytes < 16 || size < BmpFileHeaderBytes + 12) {
            return Refuse(reason, "BMP header is damaged");
        }
        width = static_cast<std::int32_t>(Le32(data + 18));
        // A negative height is a picture stored top row first.
        height = static_cast<std::int32_t>(Le32(data + 22));
        if (height < 0) {
            height = -height;
        }
    }
    if (!CheckSides(width, height, "BMP picture", reason)) {
        return false;
    }
    h = {ImageHeader::Format::Bmp, static_cast<int>(width), static_cast<int>(height)};
    return true;
}

// Skips a run of GIF sub-blocks (length byte, bytes) up to its empty block.
bool SkipGifBlocks(const unsigned char* data, std::size_t size, std::size_t& at)
{
    while (at < size) {
        const std::size_t length = data[at];
        at += 1 + length;
        if (length == 0) {
            return at <= size;
        }
    }
    return false;
}

std::size_t GifColorTableBytes(unsigned char flags)
{
    return (flags & GifColorTableFlag) != 0 ? 3u * (2u << (flags & 0x07)) : 0u;
}

bool ReadGif(const unsigned char* data, std::size_t size, ImageHeader& h, std::string& reason)
{
    if (size < GifScreenEnd) {
        return Refuse(reason, "GIF header is damaged");
    }
    const std::int64_t width = Le16(data + 6);
    const std::int64_t height = Le16(data + 8);
    if (!CheckSides(width, height, "GIF screen", reason)) {
        return false;
    }
    // Every frame brings its own size, and the decoder sizes its surfaces from those too.
    std::size_t at = GifScreenEnd + GifColorTableBytes(data[10]);
    int frames = 0;
    while (at < size && data[at] != GifTrailer) {
        if (data[at] == GifExtension) {
            at += 2;
            if (!SkipGifBlocks(data, size, at)) {
                break;
            }
        } else if (data[at] == GifImage) {
            if (size - at < 10) {
                break;
            }
            const std::int64_t left = Le16(data + at + 1);
            const std::int64_t top = Le16(data + at + 3);
            const std::int64_t frameWidth = Le16(data + at + 5);
            const std::int64_t frameHeight = Le16(data + at + 7);
            if (!CheckSides(frameWidth, frameHeight, "GIF frame", reason)) {
                return false;
            }
            // SDL_image draws each frame into the screen without clipping it.
            if (left + frameWidth > width || top + frameHeight > height) {
                return Refuse(reason, "GIF frame of " + std::to_string(frameWidth) + " x " +
                                          std::to_string(frameHeight) + " at (" + std::to_string(left) + ", " +
                                          std::to_string(top) + ") lies outside its screen");
            }
            frames++;
            at += 10 + GifColorTableBytes(data[at + 9]);
            if (at >= size) {
                break;
            }
            // The decoder's code tables hold codes of at most 12 bits; a larger
            // starting size makes it write outside them.
            if (data[at] < GifMinCodeSize || data[at] > GifMaxCodeSize) {
                return Refuse(reason, "GIF frame starts with codes of " + std::to_string(data[at] + 1) + " bits");
            }
            at += 1;
            if (!SkipGifBlocks(data, size, at)) {
                break;
            }
        } else {
            break;
        }
    }
    if (frames == 0) {
        return Refuse(reason, "GIF file holds no picture");
    }
    h = {ImageHeader::Format::Gif, static_cast<int>(width), static_cast<int>(height)};
    return true;
}

} // namespace

bool ImageHeader::Read(const unsigned char* data, std::size_t size, ImageHeader& header, std::string& reason)
{
    if (size >= sizeof PngSignature && std::memcmp(data, PngSignature, sizeof PngSignature) == 0) {
        return ReadPng(data, size, header, reason);
    }
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        return ReadBmp(data, size, header, reason);
    }
    if (size >= 6 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0)) {
        return ReadGif(data, size, header, reason);
    }
    return Refuse(reason, "not a PNG, BMP or GIF picture");
}

} // namespace XELO::Internal::Graphics
