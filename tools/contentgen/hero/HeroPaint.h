#pragma once
#include "Paint.h"
#include "Style.h"

#include <cairo.h>

// Small effects and props around the hero: stars, drops, sparks, bubbles and
// the things he holds. All sizes are in pixels of a 60-pixel cell.
namespace contentgen::hero {

void star(cairo_t* cr, double cx, double cy, double r, Rgb c = style::kGold);
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c = {1, 1, 0.8}, double alpha = 1);
// A drop of water or sweat, falling toward angle (radians, 0 = down).
void drop(cairo_t* cr, double cx, double cy, double r, double angle = 0, Rgb c = {0.55, 0.8, 1.0});
void bubble(cairo_t* cr, double cx, double cy, double r, double alpha = 1);
// A zig-zag spark from (x0, y0) to (x1, y1).
void spark(cairo_t* cr, double x0, double y0, double x1, double y1, double width = 1.6);
// Short lines that show a quick move away from (cx, cy) in direction angle.
void speedLines(cairo_t* cr, double cx, double cy, double angle, double length, int count);
void puff(cairo_t* cr, double cx, double cy, double r, double alpha = 0.85);

void lollipop(cairo_t* cr, double handX, double handY, double angle);
void bottle(cairo_t* cr, double handX, double handY, double angle);

} // namespace contentgen::hero
