#pragma once
#include <cairo.h>

#include <string>

namespace contentgen {

// A font face loaded straight from a TrueType file (not through fontconfig),
// so the same glyphs are drawn on every machine. Faces live until exit.
// Names are file names under the DejaVu folder, e.g. "DejaVuSans-Bold.ttf".
cairo_font_face_t* fontFace(const std::string& fileName);

} // namespace contentgen
