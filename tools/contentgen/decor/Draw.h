#pragma once
#include "Style.h"
#include "decor/Pixels.h"

#include <cairo.h>

#include <string>

// Small vector helpers shared by the decor painters.
namespace contentgen::decor {

void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path with c and strokes it with the ink outline.
void fillInk(cairo_t* cr, Rgb c, double alpha = 1.0, double width = style::kOutline);
void strokeInk(cairo_t* cr, double width = style::kOutline);
// A soft round glow fading out at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Text centred on (cx, cy) in the bold face, filled with c and outlined.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c);

} // namespace contentgen::decor
