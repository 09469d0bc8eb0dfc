#pragma once
#include "Paint.h"
#include "Pixels.h"
#include "Style.h"

#include <cairo.h>

#include <string>

// Text for the decor painters; shapes and ink come from the common Paint.h.
namespace contentgen::decor {

// Text centred on (cx, cy) in the bold face, filled with c and outlined.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c);

} // namespace contentgen::decor
