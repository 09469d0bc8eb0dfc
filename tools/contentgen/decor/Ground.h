#pragma once
#include <cairo.h>

#include <array>
#include <string>

namespace contentgen::decor {

// A ground tile: a material laid over the solid quarters of a decor icon.
// Edges marked exposed are outer edges of a block (outlined, lit, grown over);
// the others continue into the neighbouring tile, so they are left plain and
// join it without a seam.
struct GroundTile {
    std::string material;
    std::array<std::array<bool, 4>, 4> solid{}; // [qy][qx]
    bool top = false, bottom = false, left = false, right = false;
    std::string extra; // a small feature on the tile ("flowers", "vent", ...), or empty
    int offsetY = 0;   // the game draws this icon offsetY pixels higher than its cell
};

// Builds the description of a ground icon from its inventory name
// (material.sides[.extra], see content/art-inventory.tsv) and its solidity.
GroundTile groundTile(const std::string& name, int icon);

// Paints the tile into a 64 x 64 cell whose top-left corner is cairo's origin.
void paintGround(cairo_t* cr, const GroundTile& tile);

} // namespace contentgen::decor
