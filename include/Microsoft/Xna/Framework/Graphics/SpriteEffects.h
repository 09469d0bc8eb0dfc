#pragma once

namespace Microsoft::Xna::Framework::Graphics {

// Bit flags: both may be set at once.
enum class SpriteEffects : int { None = 0, FlipHorizontally = 1, FlipVertically = 2 };

constexpr SpriteEffects operator|(SpriteEffects a, SpriteEffects b)
{
    return static_cast<SpriteEffects>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(SpriteEffects value, SpriteEffects flag)
{
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

enum class SpriteSortMode : int { Deferred = 0, Immediate = 1, Texture = 2, BackToFront = 3, FrontToBack = 4 };

// Accepted for the familiar signature; the blend mode is always alpha blending.
class BlendState {};

} // namespace Microsoft::Xna::Framework::Graphics
