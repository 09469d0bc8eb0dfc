/*
 * Paints the short effects of the 60-pixel element cells: the burnt and the glued hero, his rising
 * ghost, smoke puffs, and rings of stars and bubbles. The painters keep nothing between frames;
 * position, size and opacity follow from a frame number, or from a turn and a progress value that
 * paintEffects works out. paintEffects chooses the cells and passes sheet.draw a lambda for each.
 * The hero is a GlimoPose filled in field by field and given to drawGlimo, so shapes painted
 * before that call lie behind him and later ones in front.
 */
#include "ElementPaint.h"
#include "ElementSheets.h"
#include "Rng.h"
#include "hero/GlimoFigure.h"

#include <cmath>

namespace contentgen::elements {

namespace {

using hero::GlimoPose;

constexpr Rgb kAsh{0.42, 0.40, 0.44};
constexpr Rgb kMagic{1.0, 0.85, 0.25};

hero::GlimoLook sootLook()
{
    hero::GlimoLook l;
    l.body = {0.26, 0.24, 0.26};
    l.belly = {0.40, 0.37, 0.38};
    l.cap = {0.20, 0.22, 0.20};
    l.shoe = {0.18, 0.18, 0.2};
    l.cheek = {0.40, 0.30, 0.30};
    return l;
}

hero::GlimoLook ghostLook()
{
    hero::GlimoLook l;
    l.body = {0.92, 0.96, 1.0};
    l.belly = {1.0, 1.0, 1.0};
    l.cap = {0.80, 0.90, 1.0};
    l.shoe = {0.80, 0.88, 1.0};
    l.cheek = {1.0, 0.80, 0.85};
    return l;
}

// The three circles go into one path and are filled once, so the half-transparent ash has an even
// tone where they overlap. The middle one is larger and sits 0.4 r higher, which gives the wisp
// its hump.
void smokeWisp(cairo_t* cr, double x, double y, double r, double alpha)
{
    for (int j = 0; j < 3; ++j) {
        circlePath(cr, x + (j - 1) * r * 0.7, y - (j == 1 ? r * 0.4 : 0), r * (j == 1 ? 1.0 : 0.75));
    }
    cairo_set_source_rgba(cr, kAsh.r, kAsh.g, kAsh.b, alpha);
    cairo_fill(cr);
}

// --- the burnt hero and the wreck: 40, 41 sooty and blinking, 42-47 crumbling --
void burnt(cairo_t* cr, int k)
{
    // Stays 0 for the two blinking frames, then climbs in sixths: k = 2 gives 1/6 and k = 7 gives
    // 1. Sinking, squashing, fading and smoke below all follow this one value.
    const double crumble = k < 2 ? 0.0 : (k - 1) / 6.0;
    GlimoPose p;
    p.x = 30;
    p.y = 36 + crumble * 8;
    p.yaw = 0;
    p.look = sootLook();
    p.eyes = hero::Eyes::Wide;
    p.lids = k == 1 ? 0.85 : 0.0;
    p.mouth = hero::Mouth::Wavy;
    p.capTilt = 25;
    p.capLift = k < 2 ? 3 : 0;
    p.squash = crumble * 0.35;
    p.nearArm = {20, 7};
    p.farArm = {20, 7};
    // The figure fades as one piece; fading each part would show the limbs through the body.
    withAlpha(cr, 1.0 - crumble * 0.92, [&] { hero::drawGlimo(cr, p); });
    // Ash falls away and the smoke rises as he crumbles.
    Rng rng(40 + static_cast<unsigned>(k % 2));
    const int bits = 6 + k * 2;
    for (int j = 0; j < bits; ++j) {
        const double x = rng.range(10, 50);
        const double y = rng.range(24, 56) + crumble * 6;
        circlePath(cr, x, y, rng.range(0.9, 2.2));
        // The ash is fully transparent in the two blinking frames. After that its opacity drops
        // from about 0.75 at k = 2 to 0.08 at k = 7, in step with the figure.
        cairo_set_source_rgba(cr, 0.15, 0.14, 0.16, k < 2 ? 0.0 : 0.8 * (1.1 - crumble));
        cairo_fill(cr);
    }
    const double rise = crumble * 14;
    // The two wisps sway 2 pixels in opposite directions on odd frames. Over the crumbling the
    // left one grows from radius 4 to 9 while its opacity halves from 0.7 to 0.35.
    smokeWisp(cr, 22 + k % 2 * 2, 14 - rise * 0.3, 4 + crumble * 5, 0.7 - crumble * 0.35);
    smokeWisp(cr, 39 - k % 2 * 2, 10 - rise * 0.2, 3.5 + crumble * 6, 0.6 - crumble * 0.3);
    if (k < 2) {
        // Little sparks still glowing in the soot.
        twinkle(cr, 16 + k * 26, 30, 3, Rgb{1.0, 0.5, 0.1});
    }
}

// --- the hero stuck in glue: struggling in four frames -----------------------
void glued(cairo_t* cr, int k)
{
    // Quarter turns make sin(t) run 0, 1, 0, -1, so four frames close the loop. He pulls up to y =
    // 30.5 at k = 1 and sinks to 33.5 at k = 3; the eyes are squeezed shut in the two frames
    // between.
    const double t = k * kPi / 2;
    GlimoPose p;
    p.y = 32 - std::sin(t) * 1.5;
    p.yaw = 0.55;
    p.lean = 6 * std::sin(t);
    p.eyes = k % 2 == 0 ? hero::Eyes::Squeeze : hero::Eyes::Wide;
    p.brows = -0.8;
    p.mouth = hero::Mouth::Wavy;
    // The arms swing against each other: at k = 1 the near one is at 170 and the far one at 120,
    // at k = 3 they are at 130 and 160.
    p.nearArm = {150 + 20 * std::sin(t), 8, true, true, hero::Hand::Open, -20};
    p.farArm = {140 - 20 * std::sin(t), 8, true, false, hero::Hand::Open, -20};
    p.nearLeg.show = false;
    p.farLeg.show = false;
    hero::drawGlimo(cr, p);
    // The blob holds his lower half; drips run down its sides.
    cairo_move_to(cr, 6, 56);
    cairo_curve_to(cr, 6, 44, 14, 36, 22, 40);
    // Only the middle of the top edge moves with the struggle; the ends of the curves stay put, so
    // the blob looks anchored to the ground.
    cairo_curve_to(cr, 26, 34 + std::sin(t) * 2, 34, 34, 38, 40);
    cairo_curve_to(cr, 46, 36, 54, 44, 54, 56);
    cairo_close_path(cr);
    fillLit(cr, kGlue, 6, 34, 48, 22);
    // Bubbles in the goo swell and burst as he struggles.
    for (int j = 0; j < 2; ++j) {
        // The absolute value keeps the radius between 2.5 and 4. The shift of 1.2 radians stops
        // both bubbles from swelling together.
        bubble(cr, 18 + j * 22, 47 - j * 2, 2.5 + 1.5 * std::fabs(std::sin(t + j * 1.2)));
    }
    ellipsePath(cr, 20, 44, 4, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

// --- the hero's little ghost flying up: twelve wing beats --------------------
void soul(cairo_t* cr, int k)
{
    // Twelve steps make one full turn, so a thirteenth frame would equal the first and the loop
    // has no jump.
    const double t = 2 * kPi * k / 12;
    const double flap = std::sin(t);
    glow(cr, 30, 34, 26, Rgb{0.85, 0.92, 1.0}, 0.5);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 30 + side * 10, 32);
        // Scaling x by -1 mirrors the left wing together with the rotation after it, so both wings
        // beat symmetrically from one set of curves.
        cairo_scale(cr, side, 1);
        cairo_rotate(cr, -0.5 * flap);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 6, -14, 16, -14, 18, -8);
        cairo_curve_to(cr, 15, -6, 17, -2, 13, 0);
        cairo_curve_to(cr, 11, 3, 6, 4, 0, 2);
        cairo_close_path(cr);
        // Cairo keeps the current path across a restore, so the wing stays where it was built
        // while fillInk works in the plain cell coordinates again.
        cairo_restore(cr);
        fillInk(cr, Rgb{1, 1, 1}, 0.9, 1.4);
    }
    GlimoPose p;
    // A positive flap raises the wing tips and lowers the body by up to 1.5 pixels, so he rises on
    // the downstroke. The halo uses the same offset to stay above his head.
    p.y = 36 + flap * 1.5;
    p.yaw = 0;
    p.radius = 14;
    p.eyes = hero::Eyes::Happy;
    p.mouth = hero::Mouth::Small;
    p.cap = false;
    p.look = ghostLook();
    p.nearArm = {35, 6};
    p.farArm = {35, 6};
    p.nearLeg = {5, 5};
    p.farLeg = {5, 5};
    withAlpha(cr, 0.88, [&] { hero::drawGlimo(cr, p); });
    ellipsePath(cr, 30, 16 + flap * 1.5, 9, 2.8);
    strokeOutlined(cr, style::kGold, 2, 3.6);
}

// --- magic stars round the hero ---------------------------------------------------
void magicRing(cairo_t* cr, double turn, double radius, double size, double alpha)
{
    for (int j = 0; j < 5; ++j) {
        // The five stars stand 72 degrees apart. Their angle is also passed to starPath, so each
        // star spins as it travels round.
        const double a = turn + j * 2 * kPi / 5;
        const double x = 30 + radius * std::cos(a);
        const double y = 30 + radius * std::sin(a) * 0.9;
        glow(cr, x, y, size * 1.6, kMagic, 0.45 * alpha);
        starPath(cr, x, y, size, size * 0.45, 5, a);
        setColor(cr, kMagic, alpha);
        cairo_fill_preserve(cr);
        setColor(cr, shade(kMagic, -0.45), alpha);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
}

// --- smoke puff (exhaust, small sparkles): growing and fading ------------------
void puff(cairo_t* cr, int k)
{
    const double g = k / 7.0;
    const double r = 5 + g * 10;
    const double alpha = 0.95 - g * 0.7;
    const double cy = 34 - g * 8;
    // Each lobe is an x offset, a y offset and a radius in units of r, so the cloud keeps its
    // shape while r grows from 5 to 15.
    const double lobes[][3] = {{0, 0, 1.0}, {-0.8, 0.3, 0.7}, {0.8, 0.35, 0.75}, {0.2, -0.6, 0.65}};
    withAlpha(cr, alpha, [&] {
        for (const auto& l : lobes) {
            circlePath(cr, 30 + l[0] * r, cy + l[1] * r, r * l[2]);
        }
        cairo_set_source_rgb(cr, 0.35, 0.33, 0.38);
        cairo_set_line_width(cr, 3.2);
        // The outline is stroked before the fill, which then covers its inner half and the lines
        // between the lobes. About 1.6 pixels remain round the outside. This needs opaque colours,
        // which is why the fading is left to withAlpha.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
        cairo_fill(cr);
        for (const auto& l : lobes) {
            circlePath(cr, 30 + l[0] * r - r * 0.2, cy + l[1] * r - r * 0.25, r * l[2] * 0.45);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    });
}

// --- bubbles circling the shielded hero (and rising from the drink) --------------
void bubbleRing(cairo_t* cr, double turn, double radius, double pop)
{
    for (int j = 0; j < 6; ++j) {
        const double a = turn + j * kPi / 3;
        const double x = 30 + radius * std::cos(a);
        const double y = 30 + radius * std::sin(a);
        // Radii run 3, 4, 5 and repeat. Before the burst they shrink with pop, down to about 73
        // percent at pop = 4/9, the last frame with whole bubbles.
        const double r = (3 + (j % 3)) * (1 - pop * 0.6);
        if (pop < 0.5) {
            bubble(cr, x, y, r, 1 - pop);
        } else {
            // A burst bubble leaves a few droplets flying outward.
            for (int d = 0; d < 3; ++d) {
                // Three droplets leave the bubble's centre in a fan of half a radian to each side
                // of the outward direction, and are 3.5 pixels away when pop reaches 1.
                const double da = a + (d - 1) * 0.5;
                circlePath(cr, x + pop * 3.5 * std::cos(da), y + pop * 3.5 * std::sin(da), 1.8 - pop * 0.5);
                setColor(cr, Rgb{0.45, 0.78, 1.0}, 1.6 - pop);
                cairo_fill_preserve(cr);
                setColor(cr, shade(style::kWater, -0.25), 1.6 - pop);
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
            }
        }
    }
}

} // namespace

// The lambdas capture k by reference, so they are valid only while their loop pass lasts and
// sheet.draw has to run them at once.
void paintEffects(Sheet& sheet)
{
    for (int k = 0; k < 8; ++k) {
        sheet.draw(40 + k, [&](cairo_t* cr, int, int) { burnt(cr, k); });
        sheet.draw(179 + k, [&](cairo_t* cr, int, int) { puff(cr, k); });
    }
    for (int k = 0; k < 4; ++k) {
        sheet.draw(168 + k, [&](cairo_t* cr, int, int) { glued(cr, k); });
        sheet.draw(172 + k, [&](cairo_t* cr, int w, int) { mirrored(cr, w, [&] { glued(cr, k); }); });
    }
    for (int k = 0; k < 12; ++k) {
        sheet.draw(230 + k, [&](cairo_t* cr, int, int) { soul(cr, k); });
    }
    // 152-156 the ring turning, 157-160 the stars flying apart, 161-166 one twinkle growing.
    for (int k = 0; k < 5; ++k) {
        // A step is 1/25 of a turn, so five frames move the ring by 72 degrees, exactly one star
        // further, and the loop closes. The next loop goes on from step 5 while the radius grows
        // from 24 to 28.5 and the stars shrink from 5 to 2.
        sheet.draw(152 + k, [&](cairo_t* cr, int, int) { magicRing(cr, k * 2 * kPi / 25, 23, 5, 1.0); });
    }
    for (int k = 0; k < 4; ++k) {
        sheet.draw(157 + k, [&](cairo_t* cr, int, int) {
            magicRing(cr, (5 + k) * 2 * kPi / 25, 24 + k * 1.5, 5 - k, 1 - k * 0.18);
        });
    }
    for (int k = 0; k < 6; ++k) {
        sheet.draw(161 + k, [&](cairo_t* cr, int, int) { twinkle(cr, 30, 30, 6.5 + k * 2, Rgb{1.0, 0.95, 0.55}); });
    }
    for (int k = 0; k < 5; ++k) {
        sheet.draw(274 + k, [&](cairo_t* cr, int, int) { bubbleRing(cr, k * kPi / 15, 22, 0); });
    }
    for (int k = 0; k < 10; ++k) {
        // The burst continues the turn at step 5, where the five frames before it left off.
        // Dividing by 9 lets pop run from 0 to exactly 1 over ten frames.
        sheet.draw(279 + k, [&](cairo_t* cr, int, int) { bubbleRing(cr, (5 + k) * kPi / 15, 22 + k * 0.3, k / 9.0); });
    }
}

} // namespace contentgen::elements
