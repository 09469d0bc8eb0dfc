#pragma once
#include "Canvas.h"

#include <filesystem>

namespace contentgen::hero {

// The walk as the player sees it: the walk frames played at the game's rate while
// the hero advances by the game's walking step, as an animated GIF, and a film
// strip of its first twelve frames.
void saveWalkReview(const Sheet& sheet, const std::filesystem::path& gifFile, const std::filesystem::path& filmFile);

} // namespace contentgen::hero
