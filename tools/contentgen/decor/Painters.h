#pragma once
#include <cairo.h>

#include <string>

namespace contentgen::decor {

// Everything drawn on the decor sheet that is not plain ground. A painter gets
// a 64 x 64 cell (cairo's origin at its top-left corner), the frame number
// within its inventory range and the icon number itself.
using Painter = void (*)(cairo_t* cr, int frame, int icon);

// The painter of an inventory name; null when there is none.
Painter findPainter(const std::string& name);

// Families of painters, each in its own file.
Painter fluidPainter(const std::string& name);   // lava, water, air streams, drips, splashes
Painter machinePainter(const std::string& name); // fans, springs, conveyors, crushers, saws ...
Painter doorPainter(const std::string& name);    // world doors, signs, key and treasure doors
Painter propPainter(const std::string& name);    // decorations, seaweed, the secret marker

} // namespace contentgen::decor
