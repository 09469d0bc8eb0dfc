#pragma once
#include "Style.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// Per-pixel helpers for the decor and the region backgrounds: the materials
// and backgrounds are computed pixel by pixel so that they tile exactly.
namespace contentgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

inline Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline double clamp01(double v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline double smooth(double e0, double e1, double v)
{
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A straight-alpha picture computed pixel by pixel.
class Image {
  public:
    Image(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgba& at(int x, int y) { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    void set(int x, int y, Rgb c, double a = 1.0) { at(x, y) = {c.r, c.g, c.b, a}; }
    // Lays colour c with coverage a over the pixel (source-over).
    void over(int x, int y, Rgb c, double a);
    // Paints the picture with its top-left corner at (x, y) of the context.
    void paint(cairo_t* cr, double x = 0, double y = 0) const;

  private:
    int w_, h_;
    std::vector<Rgba> px_;
};

// Value noise that repeats every periodX x periodY pixels: the lattice has
// cellsX x cellsY points per period, so textures made from it tile.
double periodicNoise(double x, double y, double periodX, double periodY, int cellsX, int cellsY, std::uint32_t seed);
// A few octaves of periodicNoise, in 0 ... 1: each octave has twice the cells
// of the one before and a seed moved on by seedStep.
double periodicFbm(double x, double y, double periodX, double periodY, int cellsX, int cellsY, int octaves,
                   std::uint32_t seed, std::uint32_t seedStep);
// The same over square tiles of `period` pixels, as the decor materials use it.
inline double tileFbm(double x, double y, double period, int cells, int octaves, std::uint32_t seed)
{
    return periodicFbm(x, y, period, period, cells, cells, octaves, seed, 101u);
}
// A repeatable pseudo-random number in [0, 1) for an integer lattice point.
double hash01(int x, int y, std::uint32_t seed);

} // namespace contentgen
