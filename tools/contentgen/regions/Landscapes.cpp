#include "Rng.h"
#include "regions/Backdrop.h"
#include "regions/Scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Open-air regions: sky, meadow, ice, desert, night and volcano. Each is a
// wrapping sky with layers of far land that fade into haze toward their
// feet, so the picture also joins itself from bottom to top.
namespace contentgen::regions {
namespace {

struct Layer {
    double base; // mean ridge height
    double amp;  // how hilly
    double fade; // pixels below the ridge until it has melted into the haze
    Rgb colour;
    std::uint32_t seed;
};

// Sky from `top` (at the picture's top and bottom) to `mid` (at height peak),
// with land layers painted over it from back to front.
Image landscape(Rgb top, Rgb mid, double peak, const std::vector<Layer>& layers, Rgb haze)
{
    Image img(kWidth, kHeight);
    // Ridge heights depend on the column only.
    std::vector<std::vector<double>> ridges(layers.size(), std::vector<double>(kWidth));
    for (size_t i = 0; i < layers.size(); ++i) {
        for (int x = 0; x < kWidth; ++x)
            ridges[i][x] = ridge(x + 0.5, layers[i].base, layers[i].amp, layers[i].seed);
    }
    fill(img, [&](int x, int y) {
        Rgb c = mix(top, mid, band(y + 0.5, peak));
        for (size_t i = 0; i < layers.size(); ++i) {
            const Layer& l = layers[i];
            const double r = ridges[i][x];
            const double d = y + 0.5 - r;
            if (d < -1)
                continue;
            const double cover = clamp01(d + 1);
            const double n = wrapFbm(x, y, 16, 12, 3, l.seed + 3) - 0.5;
            Rgb land = shade(l.colour, n * 0.12 + (d < 3 ? 0.08 : 0));
            // Melted into the haze by the bottom edge whatever the ridge does,
            // so the bottom row meets the top row.
            land = mix(land, haze, std::max(smooth(0, l.fade, d), smooth(kHeight - 60, kHeight - 4, y + 0.5)));
            c = mix(c, land, cover);
        }
        return c;
    });
    return img;
}

void clouds(cairo_t* cr, int count, double minW, double maxW, Rgb c, double alpha, std::uint64_t seed, double yMin = 0,
            double yMax = kHeight)
{
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = rng.range(0, kWidth);
        const double y = rng.range(yMin, yMax);
        const double w = rng.range(minW, maxW);
        wrapped(cr, [&] { cloud(cr, x, y, w, c, alpha); });
    }
}

void dots(cairo_t* cr, int count, double rMin, double rMax, Rgb c, double aMin, double aMax, std::uint64_t seed)
{
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight);
        const double r = rng.range(rMin, rMax), a = rng.range(aMin, aMax);
        wrapped(cr, [&] {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            setColor(cr, c, a);
            cairo_fill(cr);
        });
    }
}

// A small far-away floating island: grass on top, earth tapering below.
void island(cairo_t* cr, double x, double y, double w, Rgb grass, Rgb earth)
{
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 3, y + w * 0.5, x + w / 5, y + w * 0.7, x + w / 2, y);
    cairo_close_path(cr);
    setColor(cr, earth);
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 4, y - w * 0.12, x + w / 4, y - w * 0.12, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + w * 0.06);
    cairo_line_to(cr, x - w / 2, y + w * 0.06);
    cairo_close_path(cr);
    setColor(cr, grass);
    cairo_fill(cr);
}

} // namespace

void paintSky(Canvas& c)
{
    present(c, landscape(Rgb{0.58, 0.76, 0.93}, Rgb{0.84, 0.91, 0.97}, 260, {}, Rgb{0, 0, 0}));
    cairo_t* cr = c.cr();
    clouds(cr, 9, 60, 150, Rgb{1, 1, 1}, 0.55, 11);
    Rng rng(17);
    for (int k = 0; k < 4; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(60, 420), w = rng.range(40, 80);
        wrapped(cr, [&] { island(cr, x, y, w, Rgb{0.62, 0.80, 0.66}, Rgb{0.70, 0.72, 0.82}); });
    }
    clouds(cr, 6, 40, 90, Rgb{1, 1, 1}, 0.7, 23);
}

void paintMeadow(Canvas& c)
{
    const Rgb haze{0.80, 0.88, 0.92};
    present(c, landscape(haze, Rgb{0.62, 0.80, 0.94}, 110,
                         {{200, 30, 90, Rgb{0.62, 0.76, 0.66}, 31},
                          {290, 40, 110, Rgb{0.55, 0.74, 0.50}, 37},
                          {380, 36, 95, Rgb{0.50, 0.72, 0.42}, 41}},
                         haze));
    cairo_t* cr = c.cr();
    clouds(cr, 6, 60, 130, Rgb{1, 1, 1}, 0.6, 43, 20, 150);
    // Little round trees on the nearest hills.
    Rng rng(47);
    for (int k = 0; k < 9; ++k) {
        const double x = rng.range(0, kWidth);
        const double y = ridge(x, 380, 36, 41) + 6;
        wrapped(cr, [&] {
            cairo_rectangle(cr, x - 1.5, y - 6, 3, 8);
            setColor(cr, Rgb{0.50, 0.42, 0.35});
            cairo_fill(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y - 12, 8, 0, 2 * kPi);
            setColor(cr, Rgb{0.40, 0.62, 0.38});
            cairo_fill(cr);
        });
    }
}

void paintIce(Canvas& c)
{
    const Rgb haze{0.88, 0.95, 0.96};
    Image img = landscape(haze, Rgb{0.70, 0.86, 0.88}, 120,
                          {{230, 70, 120, Rgb{0.72, 0.84, 0.88}, 53}, {350, 60, 110, Rgb{0.62, 0.78, 0.82}, 59}}, haze);
    // Snow on the peaks: the upper edge of each ridge is whiter.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (double base : {230.0, 350.0}) {
                const double r = ridge(x + 0.5, base, base < 300 ? 70 : 60, base < 300 ? 53 : 59);
                const double d = y + 0.5 - r;
                if (d > 0 && d < 10 + 6 * std::sin(x * 0.07)) {
                    const Rgba& p = img.at(x, y);
                    img.set(x, y, mix(Rgb{p.r, p.g, p.b}, Rgb{0.97, 0.98, 1.0}, 0.6));
                }
            }
        }
    }
    present(c, img);
    cairo_t* cr = c.cr();
    clouds(cr, 4, 80, 140, Rgb{1, 1, 1}, 0.45, 61, 20, 140);
    dots(cr, 140, 1.0, 2.4, Rgb{1, 1, 1}, 0.5, 0.9, 67);
}

void paintDesert(Canvas& c)
{
    const Rgb haze{0.97, 0.88, 0.74};
    present(c, landscape(haze, Rgb{0.80, 0.85, 0.92}, 120,
                         {{250, 22, 80, Rgb{0.93, 0.78, 0.58}, 71},
                          {330, 28, 90, Rgb{0.90, 0.72, 0.50}, 73},
                          {410, 26, 70, Rgb{0.88, 0.68, 0.45}, 79}},
                         haze));
    cairo_t* cr = c.cr();
    wrapped(cr, [&] {
        cairo_pattern_t* p = cairo_pattern_create_radial(470, 110, 20, 470, 110, 110);
        cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.97, 0.85, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.25, 1.0, 0.93, 0.75, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.9, 0.7, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
    clouds(cr, 3, 80, 120, Rgb{1.0, 0.97, 0.92}, 0.35, 83, 40, 150);
}

void paintNight(Canvas& c)
{
    const Rgb deep{0.10, 0.13, 0.30};
    Image img = landscape(deep, Rgb{0.20, 0.24, 0.45}, 300, {}, deep);
    present(c, img);
    cairo_t* cr = c.cr();
    // Stars are far behind the clouds: they are drawn apart and cut out where a cloud lies.
    cairo_push_group(cr);
    dots(cr, 220, 0.6, 1.5, Rgb{1.0, 1.0, 0.92}, 0.4, 0.95, 97);
    Rng rng(101);
    for (int k = 0; k < 10; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight);
        wrapped(cr, [&] {
            setColor(cr, Rgb{1.0, 1.0, 0.9}, 0.85);
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, x - 4, y);
            cairo_line_to(cr, x + 4, y);
            cairo_move_to(cr, x, y - 4);
            cairo_line_to(cr, x, y + 4);
            cairo_stroke(cr);
        });
    }
    cairo_pattern_t* stars = cairo_pop_group(cr);
    cairo_push_group(cr);
    clouds(cr, 6, 90, 180, Rgb{0.30, 0.34, 0.55}, 1.0, 89);
    cairo_pattern_t* cover = cairo_pop_group(cr);
    cairo_push_group(cr);
    cairo_set_source(cr, stars);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source(cr, cover);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_pattern_destroy(stars);
    cairo_pattern_destroy(cover);
    clouds(cr, 6, 90, 180, Rgb{0.30, 0.34, 0.55}, 0.55, 89);
    // No moon: the picture repeats every 640 pixels across a wider screen, and
    // a sky with two moons in it reads as a mistake.
}

void paintVolcano(Canvas& c)
{
    const Rgb haze{0.50, 0.32, 0.30};
    present(c,
            landscape(haze, Rgb{0.66, 0.42, 0.33}, 180,
                      {{250, 90, 120, Rgb{0.30, 0.22, 0.24}, 103}, {380, 50, 90, Rgb{0.24, 0.18, 0.20}, 107}}, haze));
    cairo_t* cr = c.cr();
    clouds(cr, 8, 80, 170, Rgb{0.45, 0.36, 0.38}, 0.5, 109);
    dots(cr, 90, 0.8, 2.0, Rgb{1.0, 0.65, 0.30}, 0.4, 0.9, 113);
}

} // namespace contentgen::regions
