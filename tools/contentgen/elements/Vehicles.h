#pragma once
#include <cairo.h>

// The vehicles as they stand parked, facing right, in a 60 x 60 cell.
namespace contentgen::elements {

void drawHelicopter(cairo_t* cr, double rotor);
void drawJeep(cairo_t* cr);
void drawTank(cairo_t* cr);
void drawHovercraft(cairo_t* cr);
// tilt in degrees, positive lifts the nose.
void drawSkateboard(cairo_t* cr, double tilt);

} // namespace contentgen::elements
