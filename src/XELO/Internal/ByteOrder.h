#pragma once

#include <cstdint>

namespace XELO::Internal {

// Numbers in file headers, read byte by byte whatever the machine's own order:
// WAV and BMP store them little-endian, PNG big-endian.
inline std::uint32_t ReadLe16(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}

inline std::uint32_t ReadLe32(const unsigned char* p)
{
    return ReadLe16(p) | ReadLe16(p + 2) << 16;
}

inline std::uint32_t ReadBe32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

} // namespace XELO::Internal
