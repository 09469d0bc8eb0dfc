/*
 * Multiplies r, g and b by alpha and divides by 255, so 200 at alpha 128 becomes 100; results keep
 * their low byte.
 */
#include "Microsoft/Xna/Framework/Color.h"

namespace Microsoft::Xna::Framework {

Color Color::FromNonPremultiplied(int r, int g, int b, int a)
{
    auto byte = [](int v) { return static_cast<unsigned char>(v & 0xFF); };
    return Color(byte(r * a / 255), byte(g * a / 255), byte(b * a / 255), byte(a));
}

} // namespace Microsoft::Xna::Framework
