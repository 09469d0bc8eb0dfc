#pragma once

#include "Mission.h"

#include <string>

namespace worldgen {

// Draws a mission at a quarter of its size with the real decor and element
// icons, the hero's start, the objects' trips and, for the training missions,
// the columns where their hints appear.
void writePreview(const Mission& m, const std::string& contentDir, const std::string& pngPath);

} // namespace worldgen
