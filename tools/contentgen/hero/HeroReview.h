#pragma once
#include "Canvas.h"

#include <filesystem>

namespace contentgen::hero {

// One row per animation record of the hero: its frames side by side (runs of
// the same icon shown once, with their length), for people to check the art
// against the frame lists; and the same rows one file each under stripDir.
void saveAnimationReview(const Sheet& sheet, const std::filesystem::path& file, const std::filesystem::path& stripDir);

} // namespace contentgen::hero
