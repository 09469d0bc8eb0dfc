#pragma once
#include "music/Render.h"

#include <filesystem>

namespace contentgen::music {

// Writes a stereo loop as Ogg Vorbis at the given quality (-0.1 ... 1.0).
// The same samples give the same bytes: the stream's serial number is fixed.
void saveOgg(const std::filesystem::path& file, const Stereo& sound, int rate, float quality);

} // namespace contentgen::music
