/*
 * Recognises a PNG or BMP picture by its first bytes and takes its width and height from the
 * header without decoding it, so an oversized picture can be refused before any pixels are
 * unpacked. ImageHeader::Read chooses the reader by signature, and both readers pass the sides
 * through CheckSides. The header is filled in only on success; on failure the reason is set and
 * the result is false.
 */
#include "XELO/Internal/Graphics/ImageHeader.h"

#include "XELO/Internal/ByteOrder.h"

#include <cstdint>
#include <cstring>

namespace XELO::Internal::Graphics {

namespace {

constexpr unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The height ends here: 8 signature bytes, 4 for the chunk length, 4 for its name, 4 for the width
// and 4 for the height.
constexpr std::size_t PngSizeEnd = 24;
constexpr std::size_t BmpFileHeaderBytes = 14;
constexpr std::uint32_t BmpCoreHeaderBytes = 12;

// The constant false lets a caller set the reason and fail in a single return statement.
bool Refuse(std::string& reason, const std::string& why)
{
    reason = why;
    return false;
}

// The sides are 64 bits wide so that a PNG width of 4294967295 is compared as itself and not as a
// negative number. The callers narrow to int only after this check.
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
    // The length is tested first, so the comparison cannot run past a short buffer. In a PNG the
    // IHDR chunk has to come first, which fixes its name at offset 12.
    if (size < PngSizeEnd || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return Refuse(reason, "PNG header is damaged");
    }
    const std::int64_t width = ReadBe32(data + 16);
    const std::int64_t height = ReadBe32(data + 20);
    if (!CheckSides(width, height, "PNG picture", reason)) {
        return false;
    }
    h = {ImageHeader::Format::Png, static_cast<int>(width), static_cast<int>(height)};
    return true;
}

bool ReadBmp(const unsigned char* data, std::size_t size, ImageHeader& h, std::string& reason)
{
    // The 4 extra bytes are the info header's own length, which decides the layout of what
    // follows.
    if (size < BmpFileHeaderBytes + 4) {
        return Refuse(reason, "BMP header is damaged");
    }
    const std::uint32_t infoBytes = ReadLe32(data + BmpFileHeaderBytes);
    std::int64_t width = 0;
    std::int64_t height = 0;
    // This short header stores its sides as 16-bit numbers at 18 and 20; the longer ones use 32
    // bits, at 18 and 22.
    if (infoBytes == BmpCoreHeaderBytes) {
        if (size < BmpFileHeaderBytes + BmpCoreHeaderBytes) {
            return Refuse(reason, "BMP header is damaged");
        }
        width = ReadLe16(data + 18);
        height = ReadLe16(data + 20);
    } else {
        // Reading needs 12 bytes after the file header, for the length, width and height, which is
        // 26 in all.
        if (infoBytes < 16 || size < BmpFileHeaderBytes + 12) {
            return Refuse(reason, "BMP header is damaged");
        }
        // The cast brings back the sign: 0xFFFFFFFF becomes -1, which CheckSides then refuses as a
        // width.
        width = static_cast<std::int32_t>(ReadLe32(data + 18));
        // A negative height is a picture stored top row first.
        height = static_cast<std::int32_t>(ReadLe32(data + 22));
        if (height < 0) {
            // In 64 bits even -2147483648 has a positive counterpart, so this cannot overflow.
            height = -height;
        }
    }
    if (!CheckSides(width, height, "BMP picture", reason)) {
        return false;
    }
    h = {ImageHeader::Format::Bmp, static_cast<int>(width), static_cast<int>(height)};
    return true;
}

} // namespace

bool ImageHeader::Read(const unsigned char* data, std::size_t size, ImageHeader& header, std::string& reason)
{
    // Each test looks at the size before the data, so an empty buffer, even with a null pointer,
    // falls through to the last refusal.
    if (size >= sizeof PngSignature && std::memcmp(data, PngSignature, sizeof PngSignature) == 0) {
        return ReadPng(data, size, header, reason);
    }
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        return ReadBmp(data, size, header, reason);
    }
    // SDL_image's GIF decoder writes outside its buffers on damaged code
    // streams, which no header check can rule out; the game ships no GIF.
    if (size >= 6 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0)) {
        return Refuse(reason, "GIF pictures are not loaded");
    }
    return Refuse(reason, "not a PNG or BMP picture");
}

} // namespace XELO::Internal::Graphics
