#pragma once
#include "Pixels.h"

#include <string>

namespace contentgen::decor {

// What grows or lies on the walkable top of a material.
enum class Trim { None, Grass, Moss, Stones, Snow, Sand, Ice, Leaves, Glaze };

// One ground material: a texture that repeats every 64 pixels in both
// directions, so any two tiles of it placed side by side join without a seam.
struct Material {
    std::string name;
    Rgb base;
    Trim trim = Trim::None;
    double bevel = 0.28; // strength of the lit and shaded inner edges
    // Colour of the pixel at (x, y) of the 64-pixel period; x and y may be any integers.
    Rgb (*texture)(int x, int y) = nullptr;
    // A coloured band just inside the ink outline of exposed edges (alpha 0: none), for
    // materials whose texture alone does not show where a block ends.
    Rgb rim{};
    double rimAlpha = 0;
};

// The material of a name ("earth", "wood", ...); throws for an unknown one.
const Material& material(const std::string& name);

// Colour of the texture, wrapped into the period.
inline Rgb sample(const Material& m, int x, int y)
{
    return m.texture(((x % 64) + 64) % 64, ((y % 64) + 64) % 64);
}

} // namespace contentgen::decor
