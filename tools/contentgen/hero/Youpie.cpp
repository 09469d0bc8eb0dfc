#include "Youpie.h"

#include "Canvas.h"
#include "GlimoFigure.h"
#include "HeroPaint.h"
#include "Pixels.h"
#include "Rng.h"

#include <cmath>

namespace contentgen::hero {

namespace {

constexpr int kWidth = 410;
constexpr int kHeight = 380;

// The start screen draws the picture just below the title and over its
// lowest 70 or so pixels: above kClearTop only the hero himself shows, and
// the light and the confetti come in gradually down to kFullBelow, so the
// letters keep their contrast.
constexpr double kClearTop = 90;
constexpr double kFullBelow = 160;

// How strongly the light and the confetti show at height y.
double belowTitle(double y)
{
    return smooth(kClearTop, kFullBelow, y);
}

// Paints what was drawn since cairo_push_group, faded out toward the top.
void popFadedTowardTop(cairo_t* cr)
{
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kClearTop, 0, kFullBelow);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

void sunburst(cairo_t* cr, double cx, double cy, double r)
{
    for (int k = 0; k < 16; ++k) {
        const double a = k * 2 * kPi / 16;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a, a + kPi / 16);
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 10, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.95, 0.55, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.85, 0.3, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.7);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 0.85, 0.7);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 0.85, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
}

void confetti(cairo_t* cr, Rng& rng, int count)
{
    const Rgb colours[] = {{0.95, 0.25, 0.3}, {0.25, 0.7, 0.95}, {0.4, 0.85, 0.3}, style::kGold, {0.8, 0.4, 0.95}};
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(10, kWidth - 10);
        const double y = rng.range(kClearTop, kHeight - 40);
        const double keep = rng.range(0, 1);
        // Keep the middle clear for the hero and thin the confetti out toward the title.
        if (std::hypot((x - 205) / 1.2, y - 190) < 120 || keep > belowTitle(y - 4))
            continue;
        const Rgb c = colours[rng.below(5)];
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, kPi));
        if (rng.below(3) == 0) {
            cairo_restore(cr);
            star(cr, x, y, rng.range(6, 10), c);
            continue;
        }
        roundedRect(cr, -5, -2.5, 10, 5, 1.5);
        cairo_restore(cr);
        fillLit(cr, c, x - 5, y - 5, 10, 10, 1.4);
    }
}

} // namespace

void makeYoupie(const Output& out)
{
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Rng rng(20261220);
    cairo_push_group(cr);
    sunburst(cr, 205, 170, 200);
    popFadedTowardTop(cr);
    confetti(cr, rng, 110);
    // A soft shadow on the ground he has just left.
    ellipsePath(cr, 205, 360, 80, 10, Seam::Open);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_fill(cr);

    GlimoPose p;
    p.yaw = 0.12;
    p.y = 33;
    p.squash = -0.04;
    p.nearArm = {148, 13, true, false, Hand::Open, 12};
    p.farArm = {148, 13, true, false, Hand::Open, 12};
    p.nearLeg = {28, 7, true, false, Hand::Fist, -45};
    p.farLeg = {22, 7, true, false, Hand::Fist, -35};
    p.mouth = Mouth::Grin;
    p.mouthSize = 1.25;
    p.lookY = -0.25;
    p.capTilt = 10;
    p.capLift = 1.5;
    cairo_save(cr);
    cairo_translate(cr, 205, 190);
    cairo_scale(cr, 5.4, 5.4);
    cairo_translate(cr, -30, -33);
    drawGlimo(cr, p);
    cairo_restore(cr);
    // Joy lines fanning out from the raised hands, away from the title above.
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 3; ++k) {
            const double up = 0.75 - 0.32 * k; // radians above the horizontal
            const double a = side > 0 ? -up : kPi + up;
            const double x0 = 205 + side * 110 + std::cos(a) * 34;
            const double y0 = 152 + std::sin(a) * 34;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + std::cos(a) * 18, y0 + std::sin(a) * 18);
        }
    }
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    twinkle(cr, 60, 125, 16);
    twinkle(cr, 352, 118, 14);
    twinkle(cr, 345, 250, 12);
    twinkle(cr, 60, 240, 12);
    canvas.save(out.content / "backgrounds/glimoyoupie.png");
    canvas.save(out.review / "glimoyoupie.png");
}

} // namespace contentgen::hero
