#pragma once
#include "Canvas.h"

#include <string>

namespace contentgen::regions {

// The region backgrounds "backgrounds/decorNNN": 640 x 480 pictures that the
// scene tiles in both directions, so every one wraps seamlessly.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

int regionCount();
// The mood of a region ("meadow", "caves", ...), as listed in the art inventory.
std::string regionName(int region);
// The picture's asset name, "backgrounds/decor" and the region in three digits.
std::string assetName(int region);
// Paints region's background over the whole 640 x 480 canvas.
void paintRegion(int region, Canvas& canvas);

} // namespace contentgen::regions
