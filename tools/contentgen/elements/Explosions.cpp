/*
 * Paints the animations of the explosion sheet: fireball, smoke, flash, impact star, lightning,
 * light ring, sparks, tentacles and glue splash. paintExplosions gives the icons template a first
 * icon, a frame count and a painter, and the template calls the painter with k from 0 through
 * drawExplo, which clips to the icon's size. The random shapes come from an Rng created inside the
 * painter with a seed of its own, so no frame depends on another having been drawn before.
 * cloudPath and zigzag only build paths; the painters colour them.
 */
#include "ElementPaint.h"
#include "ElementSheets.h"
#include "Rng.h"

#include <array>
#include <cmath>
#include <vector>

namespace contentgen::elements {

namespace {

constexpr Rgb kFire{1.0, 0.55, 0.10};
constexpr Rgb kFlame{1.0, 0.85, 0.25};
constexpr Rgb kSmoke{0.55, 0.53, 0.58};
constexpr Rgb kBolt{0.55, 0.85, 1.0};
constexpr Rgb kTentacle{0.62, 0.30, 0.72};

// A lumpy round cloud: lobes round a centre, each lobe seeded so frames differ.
void cloudPath(cairo_t* cr, double cx, double cy, double r, int lobes, Rng& rng)
{
    for (int j = 0; j < lobes; ++j) {
        const double a = j * 2 * kPi / lobes + rng.range(-0.2, 0.2);
        const double d = r * rng.range(0.45, 0.65);
        circlePath(cr, cx + d * std::cos(a), cy + d * std::sin(a), r * rng.range(0.42, 0.55));
    }
    circlePath(cr, cx, cy, r * 0.6);
}

// 0-6: the fireball grows, flickers and peaks.
void fireball(cairo_t* cr, int k)
{
    // One radius per frame, with the steps getting smaller toward the peak. k indexes this table
    // directly, so the frame count passed to icons must not exceed its seven entries.
    const double sizes[] = {16, 26, 36, 44, 50, 54, 56};
    const double r = sizes[k];
    Rng rng(100 + static_cast<unsigned>(k));
    glow(cr, 64, 64, r * 1.25, kFire, 0.55);
    cloudPath(cr, 64, 64, r, 9, rng);
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 5);
    // The stroke goes under the fill, so the lines between the lobes vanish and 2.5 pixels of ink
    // remain round the whole cloud.
    cairo_stroke_preserve(cr);
    setColor(cr, kFire);
    cairo_fill(cr);
    // The inner flame goes on with the same rng, so its lobes differ from the outer ones and the
    // two layers do not look like copies.
    cloudPath(cr, 62, 62, r * 0.72, 7, rng);
    setColor(cr, kFlame);
    cairo_fill(cr);
    glow(cr, 60, 60, r * 0.55, Rgb{1, 1, 0.9}, 1.0);
    // Sparks thrown out as it peaks.
    for (int j = 0; j < k * 2; ++j) {
        const double a = rng.range(0, 2 * kPi);
        const double d = r * rng.range(1.0, 1.15);
        twinkle(cr, 64 + d * std::cos(a), 64 + d * std::sin(a), rng.range(3, 6), kFlame);
    }
}

// 7-11: the smoke of the blast thins out and rises.
void blastSmoke(cairo_t* cr, int k)
{
    // Runs from 0 to 1 over five frames: the cloud widens from 50 to 60, rises 10 pixels and fades
    // from 0.95 to 0.2.
    const double g = k / 4.0;
    const double r = 50 + g * 10;
    Rng rng(200 + static_cast<unsigned>(k));
    const double alpha = 0.95 - g * 0.75;
    withAlpha(cr, alpha, [&] {
        cloudPath(cr, 64, 62 - g * 10, r, 10, rng);
        fillLitUnion(cr, kSmoke, 14, 2, 100, 110, 2);
        cloudPath(cr, 58, 54 - g * 10, r * 0.6, 7, rng);
        setColor(cr, shade(kSmoke, 0.4));
        cairo_fill(cr);
    });
    if (k < 3) {
        // The last embers are painted outside withAlpha, so they keep their strength while the
        // smoke thins. Their radius goes 25, about 20, about 14, and then they are gone.
        glow(cr, 66, 66, r * 0.5 * (1 - g), kFire, 0.8);
    }
}

// 12-15: a bright flash with rays; four variants that flicker.
void flash(cairo_t* cr, int k)
{
    Rng rng(300 + static_cast<unsigned>(k));
    // Odd frames are larger and have more rays, 52 pixels with 10 tips against 40 with 8. Together
    // with the growing turn this makes the flash flicker.
    const double r = 40 + k % 2 * 12;
    glow(cr, 64, 64, r * 1.4, Rgb{1.0, 0.95, 0.6}, 0.7);
    starPath(cr, 64, 64, r, r * 0.42, 8 + k % 2 * 2, k * 0.3);
    cairo_set_source_rgb(cr, 1.0, 0.92, 0.45);
    cairo_fill_preserve(cr);
    setColor(cr, kFire);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    starPath(cr, 64, 64, r * 0.6, r * 0.3, 6, k * 0.5 + 0.2);
    cairo_set_source_rgb(cr, 1, 1, 0.95);
    cairo_fill(cr);
    for (int j = 0; j < 6; ++j) {
        twinkle(cr, rng.range(20, 108), rng.range(20, 108), rng.range(3, 7), kFlame);
    }
}

// 32-35: an impact star of white with flying feathers and drops (a bird or a fish hit).
void poof(cairo_t* cr, int k)
{
    Rng rng(400 + static_cast<unsigned>(k));
    const double r = 34 + 6 * (k % 2);
    starPath(cr, 64, 64, r, r * 0.55, 9, k * 0.35);
    fillInk(cr, Rgb{1, 1, 1}, 1.0, 3);
    starPath(cr, 64, 64, r * 0.55, r * 0.35, 9, k * 0.35 + 0.3);
    setColor(cr, Rgb{1.0, 0.9, 0.55});
    cairo_fill(cr);
    for (int j = 0; j < 7; ++j) {
        const double a = rng.range(0, 2 * kPi);
        const double d = rng.range(36, 54);
        const double x = 64 + d * std::cos(a);
        const double y = 64 + d * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // A feather points along its flight direction, give or take half a radian. The path is
        // built rotated and inked after the restore, so fillInk works in unrotated coordinates.
        cairo_rotate(cr, a + rng.range(-0.5, 0.5));
        ellipsePath(cr, 0, 0, 6, 2.6);
        cairo_restore(cr);
        fillInk(cr, j % 2 == 0 ? Rgb{0.35, 0.6, 0.98} : Rgb{1.0, 0.6, 0.25}, 1.0, 1.4);
    }
}

// 48-53: the electric cloud: arcs of lightning round the hero in the middle.
void zigzag(cairo_t* cr, double x0, double y0, double x1, double y1, Rng& rng)
{
    cairo_move_to(cr, x0, y0);
    const int steps = 6;
    for (int s = 1; s < steps; ++s) {
        const double t = static_cast<double>(s) / steps;
        const double nx = -(y1 - y0);
        const double ny = x1 - x0;
        const double len = std::hypot(nx, ny);
        const double off = (s % 2 == 0 ? 1 : -1) * rng.range(3, 8);
        cairo_line_to(cr, x0 + (x1 - x0) * t + nx / len * off, y0 + (y1 - y0) * t + ny / len * off);
    }
    cairo_line_to(cr, x1, y1);
}

void electricCloud(cairo_t* cr, int k)
{
    Rng rng(500 + static_cast<unsigned>(k));
    for (int j = 0; j < 3; ++j) {
        // The unit is 20 degrees. A frame moves the bolts on by 60 degrees, so six frames go once
        // round, and the three bolts of a frame start 140 degrees apart. The jitter keeps the
        // motion from looking mechanical.
        const double a0 = (k * 3 + j * 7) * 2 * kPi / 18 + rng.range(-0.2, 0.2);
        const double a1 = a0 + rng.range(0.8, 1.4);
        // Both ends stay 36 to 50 pixels from the centre, which leaves the middle open for the
        // hero.
        const double r0 = rng.range(36, 50);
        const double r1 = rng.range(36, 50);
        const double x0 = 64 + r0 * std::cos(a0);
        const double y0 = 64 + r0 * std::sin(a0);
        const double x1 = 64 + r1 * std::cos(a1);
        const double y1 = 64 + r1 * std::sin(a1);
        glow(cr, (x0 + x1) / 2, (y0 + y1) / 2, 24, kBolt, 0.5);
        zigzag(cr, x0, y0, x1, y1, rng);
        setColor(cr, Rgb{0.25, 0.45, 1.0}, 0.95);
        cairo_set_line_width(cr, 5.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The wide blue stroke keeps the path so that the thin, nearly white core runs along
        // exactly the same line. Miter joins keep the corners sharp.
        cairo_stroke_preserve(cr);
        setColor(cr, Rgb{0.92, 0.98, 1.0});
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        twinkle(cr, x0, y0, 6, kBolt);
        twinkle(cr, x1, y1, 4, kBolt);
    }
}

// 54-59: an expanding ring of light.
void shockRing(cairo_t* cr, int k)
{
    const double g = k / 5.0;
    // The ring grows from radius 14 to 60 while its blue band thins from 12 to 4 pixels. At the
    // end its outer edge is at 62, still within the 64 pixels from the centre to the border.
    const double r = 14 + g * 46;
    const double alpha = 1.0 - g * 0.7;
    circlePath(cr, 64, 64, r);
    cairo_set_source_rgba(cr, 0.4, 0.75, 1.0, alpha * 0.5);
    cairo_set_line_width(cr, 12 - g * 8);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_set_line_width(cr, 4 - g * 2.5);
    cairo_stroke(cr);
    glow(cr, 64, 64, r * 0.8, Rgb{0.8, 0.95, 1.0}, 0.4 * (1 - g));
}

// 60-65: small crackling sparks in a 128 x 64 band.
void crackle(cairo_t* cr, int k)
{
    Rng rng(600 + static_cast<unsigned>(k));
    for (int j = 0; j < 5; ++j) {
        const double x = rng.range(12, 116);
        const double y = rng.range(12, 52);
        twinkle(cr, x, y, rng.range(4, 9), j % 2 == 0 ? kFlame : kBolt);
        // Two of the five sparks, the odd ones, also throw a short bolt. The ranges of x and y
        // leave a margin of 12 pixels to the edges of the band.
        if (j % 2 == 1) {
            zigzag(cr, x, y, x + rng.range(-14, 14), y + rng.range(-10, 10), rng);
            cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
}

// 70-86: tentacles out of the ground; reach 1 (icon 70) holds the hero, 0 (86) just peeps out.
// Each is a chain of shrinking discs along a line that bends more and more
// toward its tip, so it curls like a living thing.
void tentacles(cairo_t* cr, double reach)
{
    const double xs[] = {10, 30, 50};
    for (int j = 0; j < 3; ++j) {
        // At full reach the middle tentacle is 66 pixels long and the outer two 56; at reach 0 all
        // three are 8.
        const double len = 8 + reach * (j == 1 ? 58 : 48);
        // The sign gives the direction of the curl: the left one bends right and the right one
        // bends left, both toward the middle. The middle one changes sides once reach has dropped
        // to 0.5.
        const double side = j == 0 ? 1.0 : (j == 2 ? -1.0 : (reach > 0.5 ? 1.0 : -1.0));
        const int steps = 24;
        double x = xs[j];
        double y = 66;
        // It starts almost straight up, leaning slightly against its later bend, which gives the
        // tentacle an S shape.
        double heading = -kPi / 2 - side * 0.15;
        std::vector<std::array<double, 3>> discs;
        for (int s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            discs.push_back({x, y, 6.5 * (1 - t * 0.75)});
            // The cube of t leaves the root nearly straight and puts the bending at the tip. At
            // reach 1 the turns add up to about 1.9 radians by the last disc, at reach 0 to only
            // about 0.24.
            heading += side * (0.01 + 0.3 * t * t * t * reach);
            x += std::cos(heading) * len / steps;
            y += std::sin(heading) * len / steps;
        }
        cairo_new_path(cr);
        for (const auto& d : discs) {
            circlePath(cr, d[0], d[1], d[2]);
        }
        // The discs are at most 2.75 pixels apart and even the smallest has a radius of about 1.6,
        // so neighbours overlap and the union reads as one smooth arm.
        fillLitUnion(cr, kTentacle, xs[j] - 10, 64 - len, 20, len, 1.2);
        // Four suckers, on discs 4, 9, 14 and 19, sit on the side away from the bend and shrink
        // along with their disc.
        for (int s = 4; s < steps - 2; s += 5) {
            const auto& d = discs[s];
            circlePath(cr, d[0] - side * d[2] * 0.45, d[1], d[2] * 0.3);
            fillInk(cr, Rgb{1.0, 0.8, 0.9}, 1.0, 0.8);
        }
    }
}

// 90-99: a glue splash: it bursts (90-94), then drips and dries up (95-99).
void sploutch(cairo_t* cr, int k)
{
    // The seed is the same for all ten frames, so each drop keeps its direction and the splash
    // grows and dries as one instead of being scattered anew.
    Rng rng(900);
    const double grow = k < 5 ? (k + 1) / 5.0 : 1.0;
    const double dry = k < 5 ? 0.0 : (k - 4) / 5.0;
    // The radius rises from 10.4 to 20 by k = 4 and shrinks back to 14 at k = 9, where the opacity
    // is down to 0.25. While drying, the drops and drips also slide down by up to 8 pixels.
    const double r = 8 + grow * 12 - dry * 6;
    const double alpha = 1.0 - dry * 0.75;
    withAlpha(cr, alpha, [&] {
        starPath(cr, 32, 32, r * 1.35, r * 0.9, 7, 0.3);
        circlePath(cr, 32, 32, r);
        for (int j = 0; j < 6; ++j) {
            const double a = j * 2 * kPi / 6 + rng.range(-0.3, 0.3);
            const double d = r * (1.2 + grow * rng.range(0.3, 0.7));
            circlePath(cr, 32 + d * std::cos(a), 32 + d * std::sin(a) + dry * 8, rng.range(1.8, 3.5) * (1 - dry * 0.5));
        }
        if (dry > 0) {
            for (int j = 0; j < 3; ++j) {
                ellipsePath(cr, 24 + j * 8, 32 + r * 0.8 + dry * 8, 2.2, 3 + dry * 5);
            }
        }
        // Star, disc, drops and drips are still one path here, so they share a single outline and
        // look like one mass of glue.
        fillLitUnion(cr, kGlue, 4, 4, 56, 56, 1.2);
        ellipsePath(cr, 28, 28, r * 0.35, r * 0.22);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    });
}

// Passes the painter a frame number that starts at 0 for each animation, whatever its first icon.
// The lambda refers to local variables, so drawExplo has to run it before it returns.
template <typename Paint> void icons(Sheet& sheet, int first, int count, Paint paint)
{
    for (int k = 0; k < count; ++k) {
        drawExplo(sheet, first + k, [&](cairo_t* cr, int, int) { paint(cr, k); });
    }
}

} // namespace

void paintExplosions(Sheet& sheet)
{
    icons(sheet, 0, 7, fireball);
    icons(sheet, 7, 5, blastSmoke);
    icons(sheet, 12, 4, flash);
    icons(sheet, 32, 4, poof);
    icons(sheet, 48, 6, electricCloud);
    icons(sheet, 54, 6, shockRing);
    icons(sheet, 60, 6, crackle);
    // Frame 0 gets reach 1 and frame 16 gets reach 0, so the icons run from fully grown to barely
    // showing and are played backwards to make the tentacles rise.
    icons(sheet, 70, 17, [](cairo_t* cr, int k) { tentacles(cr, (16 - k) / 16.0); });
    icons(sheet, 90, 10, sploutch);
}

} // namespace contentgen::elements
