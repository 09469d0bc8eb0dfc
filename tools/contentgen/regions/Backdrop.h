#pragma once
#include "Paint.h"
#include "Pixels.h"
#include "regions/Regions.h"

#include <cairo.h>

#include <functional>

// Building blocks of the region backgrounds. Everything here repeats over the
// 640 x 480 picture: colour bands follow cosines of the height, ridges are
// sums of whole waves across the width, and every motif is drawn again one
// picture away on each side so the edges wrap.
namespace contentgen::regions {

// Fractal value noise repeating every 640 x 480 pixels, with nx x ny lattice cells per period.
double wrapFbm(double x, double y, int nx, int ny, int octaves, std::uint32_t seed);

// 0 at the top (and bottom) of the picture, 1 at height `peak`, smoothly between:
// a vertical gradient that still wraps.
double band(double y, double peak = kHeight / 2.0);

// A ridge line across the picture: base height minus a sum of waves whose
// periods divide the width. `seed` varies the phases.
double ridge(double x, double base, double amp, std::uint32_t seed);

// Fills every pixel of img from colour(x, y).
void fill(Image& img, const std::function<Rgb(int x, int y)>& colour);

// Runs paint at (0, 0) and at the eight neighbouring picture offsets, so a
// motif that crosses an edge comes back in on the other side.
void wrapped(cairo_t* cr, const std::function<void()>& paint);

// A soft cloud puff centred at (x, y), w wide.
void cloud(cairo_t* cr, double x, double y, double w, Rgb c, double alpha);

// Lays the picture over the canvas.
void present(Canvas& canvas, const Image& img);

} // namespace contentgen::regions
