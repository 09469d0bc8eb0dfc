#pragma once
#include "Paint.h"
#include "Style.h"

#include <cairo.h>

#include <functional>

// Drawing helpers of the element and explosion painters, on top of the common Paint.h.
namespace contentgen::elements {

// The pink glue of the bullets, the glue blobs and the splashes.
constexpr Rgb kGlue{1.0, 0.45, 0.78};

// A star with `points` tips between the radii, first tip at angle `turn` (radians, 0 = up).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn);

// A ball lit from the top left with a shine spot; the common outline unless outline is 0.
void litBall(cairo_t* cr, Rgb c, double cx, double cy, double rx, double ry, double outline = style::kOutline);
// Like fillLit, for a path made of overlapping pieces (lobes of a cloud or a
// bush): the outline goes round the union only, never between the pieces.
void fillLitUnion(cairo_t* cr, Rgb c, double x, double y, double w, double h, double outline = style::kOutline);
// A round white eye with its pupil pushed toward (lookX, lookY) in -1..1;
// lid 0 is open, 1 shut.
void eye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY, double lid = 0.0);
// A cross-shaped twinkle with a soft glow.
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// A soap bubble: thin rim, a light tint and a shine.
void bubble(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);

// Runs paint into a group and lays it down with one opacity, so that
// overlapping parts of a translucent picture do not show through each other.
void withAlpha(cairo_t* cr, double alpha, const std::function<void()>& paint);
// Runs paint mirrored about the vertical middle of a cell of width w.
void mirrored(cairo_t* cr, double w, const std::function<void()>& paint);
// Runs paint as it is and once more mirrored, for symmetric front views of 60-pixel cells.
void bothSides(cairo_t* cr, const std::function<void()>& paint);
// Runs paint scaled by sx across the vertical line x = cx (negative sx also mirrors it).
void squeezed(cairo_t* cr, double cx, double sx, const std::function<void()>& paint);
// Runs paint seen from an angle: yaw 0 shows the right-facing side, 0.5 the
// front (squeezed to a sliver), 1 the left-facing side; cx is the turning axis.
void turned(cairo_t* cr, double cx, double yaw, const std::function<void()>& paint);

} // namespace contentgen::elements
