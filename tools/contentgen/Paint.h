#pragma once
#include "Style.h"

#include <cairo.h>

#include <functional>

// Path and ink helpers every art folder draws with, so that a circle, an
// outline or a glow looks the same on every sheet.
namespace contentgen {

// A closed circle as a new sub-path of the current path.
void circlePath(cairo_t* cr, double cx, double cy, double r);

// Whether a ring path is closed. An open ring's ends meet at its rightmost
// point, where a stroke puts its caps instead of a join; the hero's figure
// and props are outlined that way.
enum class Seam { Closed, Open };

// An ellipse as a new sub-path; a radius too small to draw is kept just above
// zero so the context never gets a singular matrix.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, Seam seam = Seam::Closed);
// A five-pointed star with its top tip up and inner corners at 0.45 r,
// replacing the current path.
void fiveStarPath(cairo_t* cr, double cx, double cy, double r);

// What an ink stroke does to the line ends: Round sets round caps on the
// context (they stay set for later strokes), Keep strokes with the caps the
// painter has already chosen.
enum class Caps { Round, Keep };

// Strokes the current path with the ink outline and round joins.
void strokeInk(cairo_t* cr, double width = style::kOutline, Caps caps = Caps::Round);
// Fills the current path flat with c, then outlines it; no outline at width 0.
void fillInk(cairo_t* cr, Rgb c, double alpha = 1.0, double width = style::kOutline, Caps caps = Caps::Round);

// Strokes the current path wide in ink and then narrower in c on top of
// it, so that a line gets an outline of its own; the path is consumed.
void strokeOutlined(cairo_t* cr, Rgb c, double width, double inkWidth);

// A soft round glow of c fading out at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// Eight-pixel squares of dark and light over the box (x, y, w, h), laid
// under review pictures so that transparency and edges show.
void paintChecker(cairo_t* cr, double x, double y, double w, double h, Rgb dark, Rgb light);

// Runs paint in a context turned by angle radians (positive turns clockwise) about (cx, cy).
void rotated(cairo_t* cr, double cx, double cy, double angle, const std::function<void()>& paint);

} // namespace contentgen
