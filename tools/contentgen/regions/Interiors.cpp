/*
 * Paints four tiling pictures in two stages: a background computed pixel by pixel into an Image,
 * then cairo motifs drawn over it. The call to present has to come between the two, since it
 * covers the canvas. Where motifs are random, their values are drawn from a locally seeded
 * generator before wrapped is called, so the nine copies match and join across the edges. Later
 * motifs lie in front of earlier ones, and adding or reordering draws from a generator shifts the
 * values that later motifs in that picture receive.
 */
#include "Rng.h"
#include "regions/Backdrop.h"
#include "regions/Scenery.h"

#include <cmath>

// Regions seen from inside something: forest, caves, factory and underwater.
// Their motifs run all over the picture instead of along a horizon.
namespace contentgen::regions {
namespace {

using contentgen::shade;

// Soft diagonal light shafts: u = x - 4/3 y repeats with the picture both ways.
double shafts(int x, int y, std::uint32_t seed)
{
    // Going down 480 rows shifts u by exactly 640, one full period. The added 4 * kWidth keeps the
    // argument positive, because fmod would return a negative result for a negative one: x = 0, y
    // = 240 gives -320 + 2560 = 2240, so u = 320.
    const double u = std::fmod(x - y * 4.0 / 3.0 + 4 * kWidth, kWidth);
    double s = 0;
    for (int k = 0; k < 3; ++k) {
        const double centre = hash01(k, 0, seed) * kWidth;
        double d = std::fabs(u - centre);
        // Distance is measured around the wrap: u = 630 and a centre at 10 are 620 apart directly
        // but only 20 across the edge.
        d = std::min(d, kWidth - d);
        // The shafts fade out linearly at 18, 32 and 46 pixels from their centres. They may
        // overlap, so the sum can pass 1 and is clamped on return.
        s += clamp01(1 - d / (18 + 14 * k));
    }
    return clamp01(s);
}

void trunk(cairo_t* cr, double x, double w, Rgb c)
{
    // Full height, so it joins itself top to bottom.
    cairo_rectangle(cr, x - w / 2, -1, w, kHeight + 2);
    setColor(cr, c);
    cairo_fill(cr);
    // A lighter strip over the left quarter makes the flat trunk look round and lit from the left.
    cairo_rectangle(cr, x - w / 2, -1, w * 0.25, kHeight + 2);
    setColor(cr, shade(c, 0.12));
    cairo_fill(cr);
}

void foliage(cairo_t* cr, double x, double y, double r, Rgb c, double alpha)
{
    // The clump is painted opaquely into a group first, so alpha fades it as a whole. Six discs
    // sit 60 degrees apart on a flattened ring, and each starts its own sub-path so that no line
    // joins it to the one before.
    cairo_push_group(cr);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.45, r * 0.6, 0, 2 * kPi);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(x - r, y - r, x + r * 0.4, y + r);
    const Rgb hi = shade(c, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void gear(cairo_t* cr, double x, double y, double r, int teeth, Rgb c)
{
    // Without a clean path, the first cairo_line_to would connect to whatever point was left over;
    // on an empty path it acts as a move.
    cairo_new_path(cr);
    for (int k = 0; k < teeth * 4; ++k) {
        const double a = k * 2 * kPi / (teeth * 4);
        // Each tooth takes four points, two on the tip circle and two on the root circle at 0.84
        // r. With 12 teeth that makes 48 points, 7.5 degrees apart.
        const double rr = (k % 4 < 2) ? r : r * 0.84;
        cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the rim, so under cairo's default winding rule the
    // two cancel and the middle stays unpainted.
    cairo_arc_negative(cr, x, y, r * 0.35, 0, -2 * kPi);
    setColor(cr, c);
    cairo_fill(cr);
}

} // namespace

void paintForest(Canvas& c)
{
    Image img(kWidth, kHeight);
    fill(img, [](int x, int y) {
        const double n = wrapFbm(x, y, 8, 6, 3, 201);
        Rgb col = mix(Rgb{0.62, 0.76, 0.62}, Rgb{0.76, 0.86, 0.70}, band(y + 0.5, 240) * 0.7 + (n - 0.5) * 0.5);
        return mix(col, Rgb{0.95, 0.96, 0.80}, shafts(x, y, 203) * 0.28);
    });
    present(c, img);
    cairo_t* cr = c.cr();
    // Depth comes from the order: thin pale trunks, pale foliage, thick darker trunks, then the
    // darkest foliage in front.
    Rng rng(207);
    for (int k = 0; k < 7; ++k) {
        const double x = rng.range(0, kWidth), w = rng.range(6, 12);
        wrapped(cr, [&] { trunk(cr, x, w, Rgb{0.64, 0.72, 0.60}); });
    }
    for (int k = 0; k < 18; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight), r = rng.range(40, 80);
        wrapped(cr, [&] { foliage(cr, x, y, r, Rgb{0.52, 0.68, 0.50}, 0.55); });
    }
    for (int k = 0; k < 6; ++k) {
        const double x = rng.range(0, kWidth), w = rng.range(18, 30);
        wrapped(cr, [&] { trunk(cr, x, w, Rgb{0.50, 0.52, 0.44}); });
    }
    for (int k = 0; k < 10; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight), r = rng.range(50, 90);
        wrapped(cr, [&] { foliage(cr, x, y, r, Rgb{0.44, 0.60, 0.42}, 0.6); });
    }
}

void paintCaves(Canvas& c)
{
    Image img(kWidth, kHeight);
    fill(img, [](int x, int y) {
        const double n = wrapFbm(x, y, 10, 8, 4, 211);
        // Cracks follow the line where the noise crosses 0.5. The value is 1 on that line and
        // reaches 0 once the noise is 1/18 away, so a larger factor makes thinner cracks; noise of
        // 0.53 gives 0.46.
        const double cracks = clamp01(1 - std::fabs(wrapFbm(x, y, 6, 5, 3, 213) - 0.5) * 18);
        Rgb col = mix(Rgb{0.26, 0.21, 0.24}, Rgb{0.44, 0.36, 0.36}, smooth(0.3, 0.75, n));
        return mix(col, Rgb{0.18, 0.14, 0.17}, cracks * 0.6);
    });
    present(c, img);
    cairo_t* cr = c.cr();
    Rng rng(217);
    // Rock ledges with stalactites under them, all over the wall. They are far away: a
    // lumpy top, a colour close to the wall's and soft edges, so none reads as a platform.
    for (int k = 0; k < 9; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight), w = rng.range(70, 140);
        const int spikes = 3 + rng.below(3);
        double lens[6];
        // Lengths are fixed before wrapped runs, so a ledge cut by an edge has the same spikes on
        // both sides. The array has room for six.
        for (int s = 0; s < spikes; ++s)
            lens[s] = rng.range(14, 40);
        wrapped(cr, [&] {
            cairo_move_to(cr, x - w / 2, y);
            // The underside is a zigzag from left to right with each tip midway between its roots.
            // For w = 90 and three spikes, the tips hang at x - 30, x and x + 30. The two curves
            // after it lead back over the lumpy top to the start.
            for (int s = 0; s < spikes; ++s) {
                const double x0 = x - w / 2 + w * s / spikes;
                const double x1 = x0 + w / spikes;
                cairo_line_to(cr, (x0 + x1) / 2, y + lens[s]);
                cairo_line_to(cr, x1, y);
            }
            cairo_curve_to(cr, x + w / 2 + 6, y - 8, x + w / 4, y - 22, x, y - 14);
            cairo_curve_to(cr, x - w / 4, y - 6, x - w / 2 - 4, y - 20, x - w / 2, y);
            cairo_close_path(cr);
            // Fake blur: the same shape ever wider and fainter round a faint core.
            const Rgb rock{0.31, 0.26, 0.29};
            // Strokes are centred on the outline, so the widest reaches 7 pixels beyond it. The
            // path must be preserved through all three, since the fill below still uses it.
            for (const auto& [width, alpha] : {std::pair{14.0, 0.05}, {8.0, 0.08}, {3.0, 0.12}}) {
                cairo_set_line_width(cr, width);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                setColor(cr, rock, alpha);
                cairo_stroke_preserve(cr);
            }
            setColor(cr, rock, 0.45);
            cairo_fill(cr);
        });
    }
    // Faint glowing crystals.
    for (int k = 0; k < 12; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight), s = rng.range(5, 11);
        // Every third crystal, starting with the first, is blue-green; the others are violet.
        const Rgb col = k % 3 ? Rgb{0.55, 0.45, 0.75} : Rgb{0.40, 0.62, 0.70};
        wrapped(cr, [&] {
            cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, s * 3);
            cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0.45);
            cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
            cairo_set_source(cr, p);
            // This paints the whole surface, but the gradient keeps its last stop beyond the outer
            // circle, so the zero alpha there confines the glow to 3 * s.
            cairo_paint(cr);
            cairo_pattern_destroy(p);
            cairo_move_to(cr, x, y - s);
            cairo_line_to(cr, x + s * 0.5, y);
            cairo_line_to(cr, x, y + s);
            cairo_line_to(cr, x - s * 0.5, y);
            cairo_close_path(cr);
            setColor(cr, shade(col, 0.2), 0.8);
            cairo_fill(cr);
        });
    }
}

void paintFactory(Canvas& c)
{
    Image img(kWidth, kHeight);
    fill(img, [](int x, int y) {
        // Wall panels of 80 pixels, which divide both sides of the picture.
        // Seams half a panel in from the edges, so the picture's own edges fall mid-panel.
        const int px = (x + 40) % 80, py = (y + 40) % 80;
        const double n = wrapFbm(x, y, 16, 12, 2, 221);
        // Well below the steel tiles in value and a little warmer, so floors stand out from the hall.
        Rgb col = mix(Rgb{0.17, 0.16, 0.19}, Rgb{0.22, 0.20, 0.22}, n);
        // The modulo gives the two halves of a panel cut by the picture's edge the same shade:
        // columns 600 to 639 yield index 8, which wraps to 0 like columns 0 to 39.
        col = shade(col, (hash01((x + 40) / 80 % 8, (y + 40) / 80 % 6, 223) - 0.5) * 0.08);
        // A dark seam with a light line just right of and below it makes the panels look bevelled.
        if (px == 0 || py == 0)
            col = shade(col, -0.18);
        if (px == 1 || py == 1)
            col = shade(col, 0.12);
        // Four single dark pixels, one near each corner of a panel, serve as rivets.
        if ((px == 8 || px == 72) && (py == 8 || py == 72))
            col = shade(col, -0.25);
        return col;
    });
    present(c, img);
    cairo_t* cr = c.cr();
    wrapped(cr, [&] {
        gear(cr, 180, 330, 95, 12, Rgb{0.14, 0.13, 0.16});
        gear(cr, 330, 250, 55, 9, Rgb{0.15, 0.14, 0.17});
        gear(cr, 540, 90, 70, 10, Rgb{0.14, 0.13, 0.16});
        // Pipes: one across the picture, one down it, both wrapping.
        for (int k = 0; k < 2; ++k) {
            const double y = 150 + k * 22;
            // Pipes span the exact width, so neighbouring copies meet at the edge. They lie at y =
            // 150 and 172, leaving a gap of 8 pixels.
            cairo_rectangle(cr, 0, y, kWidth, 14);
            setColor(cr, k ? Rgb{0.30, 0.22, 0.18} : Rgb{0.20, 0.26, 0.25});
            cairo_fill(cr);
            cairo_rectangle(cr, 0, y + 2, kWidth, 3);
            setColor(cr, Rgb{0.32, 0.31, 0.30});
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 420, 0, 16, kHeight);
        setColor(cr, Rgb{0.21, 0.20, 0.23});
        cairo_fill(cr);
        // Collars fall at 40, 160, 280 and 400. As 120 divides the height, the next would be at
        // 520, which is 40 in the copy below, so the spacing holds across the edge.
        for (int y = 40; y < kHeight; y += 120) {
            cairo_rectangle(cr, 416, y, 24, 8);
            setColor(cr, Rgb{0.15, 0.14, 0.17});
            cairo_fill(cr);
        }
    });
}

void paintUnderwater(Canvas& c)
{
    Image img(kWidth, kHeight);
    fill(img, [](int x, int y) {
        const double n = wrapFbm(x, y, 8, 6, 3, 231);
        Rgb col = mix(Rgb{0.24, 0.40, 0.48}, Rgb{0.36, 0.54, 0.58}, band(y + 0.5, 200) * 0.8 + (n - 0.5) * 0.4);
        // Bright lines appear where this noise is within 1/16 of 0.5, the same contour method as
        // the cave cracks, but mixed in at 8 percent at most.
        const double caustic = clamp01(1 - std::fabs(wrapFbm(x, y, 12, 9, 2, 233) - 0.5) * 16);
        col = mix(col, Rgb{0.62, 0.80, 0.82}, caustic * 0.08);
        return mix(col, Rgb{0.74, 0.86, 0.86}, shafts(x, y, 235) * 0.22);
    });
    present(c, img);
    cairo_t* cr = c.cr();
    Rng rng(237);
    // Shoals of small fish far away, as dim shapes.
    for (int k = 0; k < 7; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight);
        const double size = rng.range(7, 13);
        const int dir = rng.below(2) ? 1 : -1;
        const int count = 3 + rng.below(4);
        // Seven rows bound the shoal size, so raising count needs a larger array.
        double offs[7][2];
        for (int f = 0; f < count; ++f)
            offs[f][0] = rng.range(-40, 40), offs[f][1] = rng.range(-22, 22);
        wrapped(cr, [&] {
            for (int f = 0; f < count; ++f) {
                const double fx = x + offs[f][0], fy = y + offs[f][1];
                cairo_save(cr);
                cairo_translate(cr, fx, fy);
                // A dir of -1 mirrors the fish about its own centre, so the tail, built on the
                // negative x side, ends up on the right.
                cairo_scale(cr, dir, 1);
                cairo_new_sub_path(cr);
                cairo_save(cr);
                // The uneven scale turns the unit circle into an ellipse. It is undone before the
                // tail is added, because the tail's coordinates are already multiplied by size;
                // points already in the path keep their place.
                cairo_scale(cr, size, size * 0.5);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                cairo_move_to(cr, -size * 0.8, 0);
                cairo_line_to(cr, -size * 1.5, -size * 0.45);
                cairo_line_to(cr, -size * 1.5, size * 0.45);
                cairo_close_path(cr);
                setColor(cr, Rgb{0.14, 0.34, 0.46}, 0.45);
                cairo_fill(cr);
                cairo_restore(cr);
            }
        });
    }
    // Bubbles come last, as thin outlines in front of the shoals.
    for (int k = 0; k < 40; ++k) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight), r = rng.range(1.5, 5);
        wrapped(cr, [&] {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            setColor(cr, Rgb{0.80, 0.95, 1.0}, 0.45);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        });
    }
}

} // namespace contentgen::regions
