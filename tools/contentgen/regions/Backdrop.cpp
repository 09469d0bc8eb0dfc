/*
 * Supplies the noise, gradients, ridge heights and cairo drawing that the region painters combine
 * into tiling pictures. A painter computes an Image, lays it down with present and then draws its
 * motifs through wrapped, in that order, because present replaces what the canvas held.
 */
#include "regions/Backdrop.h"

#include <cmath>

namespace contentgen::regions {

double wrapFbm(double x, double y, int nx, int ny, int octaves, std::uint32_t seed)
{
    return periodicFbm(x, y, kWidth, kHeight, nx, ny, octaves, seed, 131u);
}

double band(double y, double peak)
{
    // Piecewise cosine ramps: up from the top to the peak, down to the bottom.
    if (y <= peak)
        return 0.5 - 0.5 * std::cos(kPi * y / peak);
    return 0.5 + 0.5 * std::cos(kPi * (y - peak) / (kHeight - peak));
}

double ridge(double x, double base, double amp, std::uint32_t seed)
{
    double h = 0;
    // Whole waves per width make the height at x = kWidth equal the one at 0. The weights add up
    // to 1.03, so the line stays within 1.03 * amp of base.
    const int ks[4] = {1, 2, 3, 5};
    const double ws[4] = {0.5, 0.3, 0.15, 0.08};
    for (int i = 0; i < 4; ++i) {
        const double ph = hash01(i, 0, seed) * 2 * kPi;
        h += ws[i] * std::sin(2 * kPi * ks[i] * x / kWidth + ph);
    }
    return base - amp * h;
}

void fill(Image& img, const std::function<Rgb(int x, int y)>& colour)
{
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            img.set(x, y, colour(x, y));
    }
}

void wrapped(cairo_t* cr, const std::function<void()>& paint)
{
    // The callback runs nine times and must draw the same thing each time, so callers pick their
    // random values beforehand.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            cairo_save(cr);
            cairo_translate(cr, dx * kWidth, dy * kHeight);
            paint();
            cairo_restore(cr);
        }
    }
}

void cloud(cairo_t* cr, double x, double y, double w, Rgb c, double alpha)
{
    // The puffs are joined opaquely in a group, so alpha applies once to the finished cloud.
    cairo_push_group(cr);
    const double r = w / 4;
    const double puffs[5][3] = {
        {-1.4, 0.2, 0.8}, {-0.6, -0.35, 1.1}, {0.4, -0.5, 1.3}, {1.3, -0.1, 0.9}, {0, 0.25, 1.0}};
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * r, y + p[1] * r, p[2] * r, 0, 2 * kPi);
    }
    setColor(cr, c);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void present(Canvas& canvas, const Image& img)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    img.paint(cr);
    cairo_restore(cr);
}

} // namespace contentgen::regions
