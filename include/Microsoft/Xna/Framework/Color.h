#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

// A straight (not premultiplied) RGBA colour packed as R in the low byte up to A in the high byte.
class Color {
  public:
    constexpr Color() = default;
    constexpr Color(unsigned packed) : packedValue(packed) {}
    constexpr Color(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
        : packedValue(static_cast<unsigned>(r) | (static_cast<unsigned>(g) << 8) | (static_cast<unsigned>(b) << 16) |
                      (static_cast<unsigned>(a) << 24))
    {
    }

    constexpr unsigned char getRProperty() const { return static_cast<unsigned char>(packedValue & 0xFFu); }
    constexpr unsigned char getGProperty() const { return static_cast<unsigned char>((packedValue >> 8) & 0xFFu); }
    constexpr unsigned char getBProperty() const { return static_cast<unsigned char>((packedValue >> 16) & 0xFFu); }
    constexpr unsigned char getAProperty() const { return static_cast<unsigned char>((packedValue >> 24) & 0xFFu); }
    constexpr unsigned getPackedValueProperty() const { return packedValue; }

    // Scales the colour channels by alpha with truncating integer division.
    static Color FromNonPremultiplied(int r, int g, int b, int a);

    constexpr bool operator==(const Color& other) const { return packedValue == other.packedValue; }
    constexpr bool operator!=(const Color& other) const { return packedValue != other.packedValue; }

    std::uint32_t packedValue = 0;
};

inline constexpr Color CornflowerBlue(0xFFED9564u);
inline constexpr Color White(255, 255, 255, 255);
inline constexpr Color Green(0xFF008000u);

} // namespace Microsoft::Xna::Framework
