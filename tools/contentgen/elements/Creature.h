#pragma once
#include "Canvas.h"
#include "ElementPaint.h"

#include <cmath>

// What the creature painters share: the angry brows and the rule for when a
// turning creature is seen from the front.
namespace contentgen::elements {

// How far a turn has come: 0 faces right, 1 faces left. Below this much of
// the profile left, the front view is drawn instead.
constexpr double kFrontView = 0.3;

inline bool showsFront(double yaw)
{
    return std::fabs(std::cos(yaw * kPi)) < kFrontView;
}

inline void angryBrows(cairo_t* cr, double lx, double rx, double y, double len)
{
    cairo_move_to(cr, lx - len, y - len * 0.45);
    cairo_line_to(cr, lx + len * 0.8, y + len * 0.2);
    cairo_move_to(cr, rx + len, y - len * 0.45);
    cairo_line_to(cr, rx - len * 0.8, y + len * 0.2);
    strokeInk(cr, 2.2);
}

// The creatures seen from the side, which turn round: fish, birds, wasps, bulldozers.
void paintTurningCreatures(Sheet& sheet);

} // namespace contentgen::elements
