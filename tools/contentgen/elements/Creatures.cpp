/*
 * Paints the frames of five animated creatures with cairo and stores them in fixed slots of a
 * sheet. paintCreatures drives it: frames runs a painter once per frame number for the four
 * looping creatures, while the catcher is called with a look and a hop value instead, and the
 * turning creatures are handed on to paintTurningCreatures. A looping painter turns its frame
 * number into an angle and derives all motion from sines and cosines of it, so the frame after the
 * last would equal the first. No state passes from frame to frame, and within a frame later shapes
 * cover earlier ones.
 */
#include "Creature.h"
#include "ElementSheets.h"

#include <cmath>

// The creatures that face the player: the walking bomb, the hanging spider,
// the spinning top, the catcher and the soot-ball follower.
namespace contentgen::elements {

namespace {

constexpr Rgb kBombBody{0.24, 0.24, 0.32};
constexpr Rgb kSpider{0.58, 0.32, 0.78};
constexpr Rgb kSpinner{0.30, 0.74, 0.36};
constexpr Rgb kCatcher{0.72, 0.26, 0.56};
constexpr Rgb kSoot{0.34, 0.32, 0.42};

// --- walking bomb -----------------------------------------------------------
void bomb(cairo_t* cr, int k)
{
    // Nine frames make one full cycle of two steps, so this 9 must agree with the count given to
    // frames.
    const double a = 2 * kPi * k / 9;
    // The absolute value gives two rises per cycle, one for each step. It is negative because y
    // grows downwards.
    const double bob = -std::fabs(std::sin(a)) * 1.6;
    for (int side = -1; side <= 1; side += 2) {
        // The feet swing in opposition, and only the one with a positive swing leaves the ground.
        // At k = 2 the sine is about 0.98: the right foot moves out to x = 42 and up to y = 49,
        // while the left stays at y = 53.
        const double swing = side * std::sin(a);
        const double lift = std::max(0.0, swing) * 4;
        ellipsePath(cr, 30 + side * 8 + swing * 4, 53 - lift, 6.5, 3.6);
        fillLit(cr, shade(kBombBody, 0.15), 20, 48, 20, 8);
    }
    litBall(cr, kBombBody, 30, 34 + bob, 17, 16.5);
    roundedRect(cr, 25, 14 + bob, 10, 6, 1.5);
    fillLit(cr, style::kMetal, 25, 14, 10, 6, 1.6);
    cairo_move_to(cr, 30, 14 + bob);
    cairo_curve_to(cr, 31, 8 + bob, 37, 9 + bob, 39, 5 + bob);
    strokeOutlined(cr, Rgb{0.82, 0.66, 0.42}, 1.6, 3.2);
    // The added term runs 0, 2, 1 and repeats, so the spark flickers between 5.5, 7.5 and 6.5.
    // Three divides the nine frames evenly, so the flicker loops without a jump.
    twinkle(cr, 39.5, 5 + bob, 5.5 + (k * 5 % 3), Rgb{1.0, 0.6, 0.1});
    eye(cr, 24, 32 + bob, 5.2, 0.2, 0.25);
    eye(cr, 36.5, 32 + bob, 5.2, 0.2, 0.25);
    angryBrows(cr, 24, 36.5, 25.5 + bob, 5);
    cairo_move_to(cr, 25, 43 + bob);
    cairo_curve_to(cr, 28, 40 + bob, 32, 40 + bob, 35, 43 + bob);
    strokeInk(cr, 1.8);
}

// --- hanging spider ----------------------------------------------------------
void spider(cairo_t* cr, int k)
{
    const double a = 2 * kPi * k / 9;
    // It hangs high: only its top part touches the hero, who can duck under it.
    const double by = 17 + 3 * std::sin(a);
    cairo_move_to(cr, 30, 0);
    // The thread ends 10 above the centre of a body that is 12 high from centre to top. The body
    // is drawn later and hides the end.
    cairo_line_to(cr, 30, by - 10);
    cairo_set_source_rgba(cr, 0.95, 0.95, 1.0, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        for (int j = 0; j < 4; ++j) {
            // The 1.3 step makes the legs of one side ripple one after another, and the half turn
            // makes the other side move the opposite way.
            const double wave = std::sin(a + j * 1.3 + (side > 0 ? kPi : 0)) * 3;
            const double sx = 30 + side * 8;
            const double sy = by - 3 + j * 3.5;
            const double kx = 30 + side * (18 + (j == 1 || j == 2 ? 3 : 0));
            const double ky = sy - 8 + j * 2 + wave;
            const double fx = 30 + side * (24 + j * 0.5);
            const double fy = sy + 6 + j * 3 - wave * 0.5;
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, kx, ky);
            cairo_line_to(cr, fx, fy);
            setColor(cr, style::kInk);
            cairo_set_line_width(cr, 3.6);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The path is kept so that the same leg can be stroked again, thinner and in colour.
            // The wider ink stroke is left showing 0.9 on either side as an outline.
            cairo_stroke_preserve(cr);
            setColor(cr, shade(kSpider, -0.25));
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        }
    }
    litBall(cr, kSpider, 30, by, 13, 12);
    eye(cr, 25, by - 1, 4.8, 0, 0.4);
    eye(cr, 35, by - 1, 4.8, 0, 0.4);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 30 + side * 3.5, by + 7);
        cairo_line_to(cr, 30 + side * 2, by + 11);
        cairo_line_to(cr, 30 + side * 0.8, by + 7);
        fillInk(cr, style::kEyeWhite, 1.0, 1.2);
    }
}

// --- spinning top --------------------------------------------------------------
void spinner(cairo_t* cr, int k)
{
    const double t = 2 * kPi * k / 9;
    const double cy = 31;
    // The body: a dome over a cone ending in the spinning point.
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 8, cy);
        cairo_curve_to(cr, 8, cy - 20, 52, cy - 20, 52, cy);
        cairo_curve_to(cr, 50, cy + 10, 36, cy + 18, 30, 56);
        cairo_curve_to(cr, 24, cy + 18, 10, cy + 10, 8, cy);
        cairo_close_path(cr);
    };
    body();
    fillLit(cr, kSpinner, 8, cy - 16, 44, 40);
    cairo_save(cr);
    body();
    cairo_clip(cr);
    for (int j = 0; j < 4; ++j) {
        const double ang = t + j * kPi / 2;
        // The cosine tells how far a stripe faces the viewer: at zero or less it is on the far
        // side. The sine places it and the cosine narrows it, so at 60 degrees it sits near x = 48
        // and is 2.5 wide instead of 5.
        if (std::cos(ang) <= 0) {
            continue;
        }
        const double x = 30 + 21 * std::sin(ang);
        const double wdt = 5 * std::cos(ang);
        cairo_rectangle(cr, x - wdt / 2, cy - 20, wdt, 40);
        setColor(cr, shade(kSpinner, -0.35), 0.8);
        cairo_fill(cr);
    }
    // Drops the clip before the outline is stroked; otherwise the outer half of that line would be
    // cut off.
    cairo_restore(cr);
    body();
    strokeInk(cr);
    // The rim spikes go round with the body.
    for (int j = 0; j < 6; ++j) {
        const double ang = t + j * kPi / 3;
        // The limit is a little below zero so that spikes just past the edge still stick out at
        // the sides. Their half width falls from 5 at the front to about 2.6 there.
        if (std::cos(ang) < -0.2) {
            continue;
        }
        const double x = 30 + 22 * std::sin(ang);
        const double s = 3 + 2 * std::cos(ang);
        cairo_move_to(cr, x - s, cy + 1);
        cairo_line_to(cr, x + (x - 30) * 0.12, cy + 3 + s * 1.4);
        cairo_line_to(cr, x + s, cy + 1);
        cairo_close_path(cr);
        fillInk(cr, style::kEyeWhite, 1.0, 1.5);
    }
    roundedRect(cr, 27, 6, 6, 8, 2);
    fillLit(cr, style::kWood, 27, 6, 6, 8, 1.6);
    // The face comes round once a turn.
    const double fa = t;
    // Shows the face in frames 0, 1, 2, 7 and 8. The margin above zero also keeps the horizontal
    // scale below away from 0, which cairo rejects as an invalid matrix.
    if (std::cos(fa) > 0.05) {
        const double fx = 30 + 14 * std::sin(fa);
        const double squeeze = std::cos(fa);
        cairo_save(cr);
        cairo_translate(cr, fx, cy - 6);
        cairo_scale(cr, squeeze, 1);
        eye(cr, -5, 0, 4.5, 0, 0);
        eye(cr, 5, 0, 4.5, 0, 0);
        angryBrows(cr, -5, 5, -5, 4);
        cairo_restore(cr);
    }
}

// --- catcher -------------------------------------------------------------------
void catcher(cairo_t* cr, double look, double hop)
{
    // hop 0 rests on the ground, 1 is the top of a jump: squashed at rest, stretched up.
    const double lift = 7 * std::sin(hop * kPi / 2);
    const double squash = 1.0 - 0.12 * (1 - hop);
    const double by = 38 - lift;
    const double lean = look * 4;
    // Its shadow stays on the ground and shrinks as it jumps.
    ellipsePath(cr, 30, 57, 20 - lift, 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_fill(cr);
    for (int j = 0; j < 4; ++j) {
        const double fx = 13 + j * 11.3;
        cairo_move_to(cr, fx + lean * 0.3, by + 8);
        // The feet rise only half as far as the body, so the legs lengthen from 10 to 13.5 units
        // over the hop. The left pair bends outwards to the left and the right pair to the right.
        cairo_curve_to(cr, fx - 2, by + 14, fx + 2 - (j < 2 ? 3 : -3) * hop, 54 - lift * 0.6, fx + (j < 2 ? -4 : 4),
                       56 - lift * 0.5);
        setColor(cr, style::kInk);
        cairo_set_line_width(cr, 6.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, shade(kCatcher, -0.15));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 30 + lean, by);
    // Width is scaled by the inverse of the height, so the body keeps its area: at rest 0.88 high
    // goes with about 1.14 wide. The translate comes first so that it is squashed about its own
    // centre.
    cairo_scale(cr, 1.0 / squash, squash);
    litBall(cr, kCatcher, 0, -4, 21, 17);
    // The mouth: a wide grin full of teeth.
    cairo_move_to(cr, -14 + look * 3, 1);
    cairo_curve_to(cr, -8 + look * 3, 11, 8 + look * 3, 11, 14 + look * 3, 1);
    cairo_curve_to(cr, 6 + look * 3, 4, -6 + look * 3, 4, -14 + look * 3, 1);
    cairo_close_path(cr);
    fillInk(cr, Rgb{0.35, 0.05, 0.12}, 1.0, 1.6);
    for (int j = 0; j < 5; ++j) {
        const double tx = -10 + j * 5 + look * 3;
        // The roots of the outer teeth sit up to 0.8 higher than the middle one, following the
        // curve of the upper lip.
        cairo_move_to(cr, tx - 2, 2.6 + std::fabs(j - 2) * -0.4);
        cairo_line_to(cr, tx, 6.5);
        cairo_line_to(cr, tx + 2, 2.6 + std::fabs(j - 2) * -0.4);
        cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // Eyes on short stalks that swing with the look.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side * 8 + look * 6;
        cairo_move_to(cr, side * 6 + look * 2, -16);
        cairo_line_to(cr, ex, -22);
        strokeInk(cr, 3.5);
        eye(cr, ex, -23, 6, look, 0.1);
    }
    cairo_restore(cr);
}

// --- follower -------------------------------------------------------------
void follower(cairo_t* cr, int k)
{
    // This loop has ten frames, not nine, and matches the count of 10 in paintCreatures.
    const double t = 2 * kPi * k / 10;
    const double cy = 32 + 3 * std::sin(t);
    glow(cr, 30, cy, 26, Rgb{0.55, 0.45, 0.75}, 0.35);
    // A tuft of soot wisps that sways round the ball.
    cairo_new_path(cr);
    const int tufts = 14;
    for (int j = 0; j <= tufts * 2; ++j) {
        const double a = j * kPi / tufts;
        // Even points are wisp tips at radius 22 and odd ones the notches at 15. Only the tips
        // stretch and sway, each with its own phase, so the notches stay just outside the ball of
        // radius 14 drawn over them.
        const double r = (j % 2 == 0 ? 22 : 15) + (j % 2 == 0 ? 2 * std::sin(t + j) : 0);
        const double sway = j % 2 == 0 ? 0.08 * std::sin(t + j * 0.7) : 0;
        cairo_line_to(cr, 30 + r * std::sin(a + sway), cy - r * std::cos(a + sway));
    }
    cairo_close_path(cr);
    fillLit(cr, kSoot, 8, cy - 22, 44, 44);
    litBall(cr, shade(kSoot, 0.1), 30, cy, 14, 13.5, 0);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = 30 + side * 6.5;
        // The eyes open and narrow with the same sine that moves the body up and down.
        ellipsePath(cr, ex, cy - 1, 4.5, 3.2 + std::sin(t) * 0.6);
        fillInk(cr, Rgb{1.0, 0.93, 0.45}, 1.0, 1.4);
        circlePath(cr, ex + side * -0.8, cy - 0.5, 1.7);
        setColor(cr, Rgb{0.85, 0.15, 0.1});
        cairo_fill(cr);
    }
    cairo_move_to(cr, 25, cy + 7);
    cairo_line_to(cr, 27.5, cy + 9);
    cairo_line_to(cr, 30, cy + 7);
    cairo_line_to(cr, 32.5, cy + 9);
    cairo_line_to(cr, 35, cy + 7);
    strokeInk(cr, 1.5);
}

using FramePainter = void (*)(cairo_t*, int);

void frames(Sheet& sheet, int first, int count, FramePainter paint)
{
    for (int k = 0; k < count; ++k) {
        // The lambda refers to k and paint by reference, so it may only be used during this pass
        // of the loop and must not be stored.
        sheet.draw(first + k, [&](cairo_t* cr, int, int) { paint(cr, k); });
    }
}

// A side-view creature: the right-facing frames, their mirrors and the turns.
} // namespace

void paintCreatures(Sheet& sheet)
{
    // Each count must equal the divisor in its painter: a shorter run would make the loop jump,
    // and a longer one would repeat frames and run into other slots.
    frames(sheet, 12, 9, bomb);
    frames(sheet, 48, 9, spider);
    frames(sheet, 69, 9, spinner);
    frames(sheet, 256, 10, follower);

    // Catcher: 242-246 look from far left to far right, 247-251 a hop from the ground up.
    for (int k = 0; k < 5; ++k) {
        // Dividing by 2.0 gives looks of -1, -0.5, 0, 0.5 and 1; integer division would lose the
        // half steps. Slots 244 and 247 get the same picture, looking ahead and at rest.
        sheet.draw(242 + k, [&](cairo_t* cr, int, int) { catcher(cr, (k - 2) / 2.0, 0); });
        sheet.draw(247 + k, [&](cairo_t* cr, int, int) { catcher(cr, 0, k / 4.0); });
    }

    paintTurningCreatures(sheet);
}

} // namespace contentgen::elements
