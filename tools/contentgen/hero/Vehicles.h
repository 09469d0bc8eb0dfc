#pragma once
#include "GlimoFigure.h"

#include <cairo.h>

// The vehicles the hero rides, each drawn around a seated figure. yaw follows
// the figure: 1 profile to the right, 0 seen from the front; phase (0 ... 1)
// drives the turning parts (rotor, wheels, fan, treads).
namespace contentgen::hero {

struct Ride {
    double yaw = 1;
    double phase = 0;
    double bounce = 0; // pixels the body of the vehicle rises
    bool firing = false;
};

void drawHelicopter(cairo_t* cr, const GlimoPose& pilot, const Ride& ride);
void drawHovercraft(cairo_t* cr, const GlimoPose& pilot, const Ride& ride);
void drawJeep(cairo_t* cr, const GlimoPose& pilot, const Ride& ride);
void drawTank(cairo_t* cr, const GlimoPose& pilot, const Ride& ride);
// Boards are drawn under the figure: (x, y) is the middle of the deck's top.
void drawSkateboard(cairo_t* cr, double x, double y, double tilt, double yaw);
void drawSurfboard(cairo_t* cr, double x, double y, double tilt, double yaw);

} // namespace contentgen::hero
