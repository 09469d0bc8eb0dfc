#pragma once
#include "Style.h"

#include <cairo.h>

#include <functional>

// Path and ink helpers every art folder draws with, so that a circle, an
// outline or a glow looks the same on every sheet.
namespace contentgen {

// A closed circle as a new sub-path of the current path.
void circlePath(cairo_t* cr, double cx, double cy, double r);
// A closed ellipse as a new sub-path; a radius too small to draw is kept
// just above zero so the context never gets a singular matrix.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// What an ink stroke does to the line ends: Round sets round caps on the
// context (they stay set for later strokes), Keep strokes with the caps the
// painter has already chosen.
enum class Caps { Round, Keep };

// Strokes the current path with the ink outline and round joins.
void strokeInk(cairo_t* cr, double width = style::kOutline, Caps caps = Caps::Round);
// Fills the current path flat with c, then outlines it; no outline at width 0.
void fillInk(cairo_t* cr, Rgb c, double alpha = 1.0, double width = style::kOutline, Caps caps = Caps::Round);

// A soft round glow of c fading out at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// Runs paint in a context turned by angle radians (positive turns clockwise) about (cx, cy).
void rotated(cairo_t* cr, double cx, double cy, double angle, const std::function<void()>& paint);

} // namespace contentgen
