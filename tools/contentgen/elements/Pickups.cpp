/*
 * Paints the pickup icons and the slider's two pictures into the element sheet with cairo.
 * paintPickups is the entry: it pairs icon numbers with small painter functions, which receive a
 * drawing context from the sheet. They work in a 60 by 60 cell with its middle at (30, 30) and y
 * growing downwards. Animated ones turn a frame number into an angle or a size and keep no state
 * between frames. Later parts cover earlier ones, so the order of the drawing calls matters.
 */
#include "ElementPaint.h"
#include "ElementSheets.h"

#include <algorithm>
#include <cmath>

// What the hero picks up and uses: the lollipop, the shield, glue ammunition,
// the two potions, dynamite, and the two pictures at the ends of the setup slider.
namespace contentgen::elements {

namespace {

constexpr Rgb kCandy{1.0, 0.35, 0.6};
constexpr Rgb kDrink{0.35, 0.88, 0.38};
constexpr Rgb kPotion{0.62, 0.32, 0.90};
constexpr Rgb kDynamite{0.88, 0.16, 0.14};
constexpr Rgb kShield{0.45, 0.78, 1.0};
constexpr Rgb kSpark{1.0, 0.62, 0.12};

// --- lollipop: the power ----------------------------------------------------
void lollipop(cairo_t* cr, int k)
{
    // The glow makes one full pulse over eight frames, its radius going from 22 up to 25 and down
    // to 19. The spiral turns by t / 2, which is 22.5 degrees a frame.
    const double t = 2 * kPi * k / 8;
    glow(cr, 30, 22, 22 + 3 * std::sin(t), Rgb{1.0, 0.6, 0.9}, 0.45);
    roundedRect(cr, 28, 28, 4, 28, 2);
    fillLit(cr, Rgb{0.98, 0.96, 0.92}, 28, 28, 4, 28, 1.6);
    circlePath(cr, 30, 22, 14);
    fillLit(cr, Rgb{1.0, 0.92, 0.96}, 16, 8, 28, 28);
    // The arms end at radius 15 (20 * 0.75), outside the candy, so a clip at 13 trims them. It has
    // to be undone before the rim at radius 14 is stroked, or most of the rim would be cut off.
    cairo_save(cr);
    circlePath(cr, 30, 22, 13);
    cairo_clip(cr);
    cairo_translate(cr, 30, 22);
    cairo_rotate(cr, t / 2);
    for (int arm = 0; arm < 3; ++arm) {
        cairo_save(cr);
        cairo_rotate(cr, arm * 2 * kPi / 3);
        cairo_move_to(cr, 0, 0);
        for (int s = 0; s <= 20; ++s) {
            const double a = s * 0.3;
            const double r = s * 0.75;
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        setColor(cr, arm == 1 ? Rgb{0.5, 0.8, 1.0} : kCandy);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    circlePath(cr, 30, 22, 14);
    strokeInk(cr);
    ellipsePath(cr, 25, 16, 4, 2.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

// --- shield: a glass bubble with a ring of light running round --------------
void shield(cairo_t* cr, int k)
{
    // Sixteen frames make one turn, 22.5 degrees each; frame 4 puts the light at the bottom, since
    // y grows downwards.
    const double t = 2 * kPi * k / 16;
    circlePath(cr, 30, 30, 27);
    cairo_pattern_t* p = cairo_pattern_create_radial(30, 30, 14, 30, 30, 27);
    cairo_pattern_add_color_stop_rgba(p, 0, kShield.r, kShield.g, kShield.b, 0.05);
    cairo_pattern_add_color_stop_rgba(p, 0.8, kShield.r, kShield.g, kShield.b, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, kShield.r, kShield.g, kShield.b, 0.6);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, shade(kShield, -0.35), 0.9);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // A small crest in the middle says what the bubble is when it lies on the ground.
    cairo_move_to(cr, 30, 20);
    cairo_line_to(cr, 39, 23);
    cairo_curve_to(cr, 39, 32, 35, 37, 30, 40);
    cairo_curve_to(cr, 25, 37, 21, 32, 21, 23);
    cairo_close_path(cr);
    fillLit(cr, kShield, 21, 20, 18, 20, 1.6);
    // cairo_arc draws a line from an existing current point to the arc, and a new sub-path rules
    // that out. The shorter white arc goes over this wider blue one and leaves a blue edge.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 30, 30, 25, t - 0.8, t + 0.8);
    cairo_set_source_rgba(cr, 0.6, 0.9, 1.0, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 30, 30, 25, t - 0.7, t + 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 1.0);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    twinkle(cr, 30 + 25 * std::cos(t), 30 + 25 * std::sin(t), 6.5, Rgb{0.85, 0.95, 1.0});
}

// --- glue ammunition -----------------------------------------------------------
void glueBall(cairo_t* cr, double cx, double cy, double r)
{
    // Small balls get a thinner outline, at most 30 percent of the radius: 1.5 for a radius of 5.
    litBall(cr, kGlue, cx, cy, r, r * 0.95, std::min(style::kOutline, r * 0.3));
}

// The balls come first so that the crate's front, which starts at y = 27, hides the lower edge of
// those at the rim.
void crate(cairo_t* cr)
{
    glueBall(cr, 22, 24, 6);
    glueBall(cr, 34, 22, 6);
    glueBall(cr, 28, 17, 5.5);
    glueBall(cr, 40, 26, 5);
    roundedRect(cr, 10, 27, 40, 27, 2);
    fillLit(cr, style::kWood, 10, 27, 40, 27);
    for (int j = 0; j < 2; ++j) {
        cairo_move_to(cr, 11, 36 + j * 9);
        cairo_line_to(cr, 49, 36 + j * 9);
    }
    setColor(cr, shade(style::kWood, -0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    circlePath(cr, 30, 40, 6);
    fillInk(cr, kGlue, 1.0, 1.5);
}

// --- potions ---------------------------------------------------------------
void bottlePath(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 10);
    cairo_line_to(cr, 34, 10);
    cairo_line_to(cr, 34, 22);
    cairo_curve_to(cr, 46, 26, 46, 54, 30, 54);
    cairo_curve_to(cr, 14, 54, 14, 26, 26, 22);
    cairo_close_path(cr);
}

// level is the y of the liquid's surface, so a larger value means an emptier bottle. swirl is an
// angle that makes the surface wave; at 0 it is flat.
void potion(cairo_t* cr, Rgb liquid, double level, double swirl)
{
    bottlePath(cr);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.55);
    cairo_fill(cr);
    // The liquid's shape is wider than the bottle and runs down to y = 60, so the clip gives it
    // its sides and floor. Clipping consumes the path and would also cut the outline, hence the
    // restore and the new bottlePath call before strokeInk.
    cairo_save(cr);
    bottlePath(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 10, level + 2 * std::sin(swirl));
    cairo_curve_to(cr, 24, level - 3 * std::sin(swirl), 36, level + 3 * std::sin(swirl), 50,
                   level - 2 * std::sin(swirl));
    cairo_line_to(cr, 50, 60);
    cairo_line_to(cr, 10, 60);
    cairo_close_path(cr);
    fillLit(cr, liquid, 14, level, 32, 54 - level, 0);
    cairo_restore(cr);
    bottlePath(cr);
    strokeInk(cr);
    roundedRect(cr, 25, 5, 10, 7, 2);
    fillLit(cr, style::kWood, 25, 5, 10, 7, 1.6);
    cairo_move_to(cr, 22, 32);
    cairo_curve_to(cr, 20, 38, 21, 44, 23, 47);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drink(cairo_t* cr)
{
    potion(cr, kDrink, 30, 0.0);
    for (int j = 0; j < 3; ++j) {
        bubble(cr, 27 + j * 4, 44 - j * 5, 1.8 + j * 0.4);
    }
}

// The invert potion: 187 at rest, 188-194 tipping and stirring its arrows round.
void invert(cairo_t* cr, int k)
{
    // Frames 0 and 1 both give an angle of 0. Frames 1 to 7 split one turn into sevenths, and
    // frame 7 stops one step short so that going back to frame 1 closes the loop.
    const double t = k == 0 ? 0.0 : 2 * kPi * (k - 1) / 7;
    cairo_save(cr);
    // Turning about (30, 54), the bottom of the bottle, keeps its foot in place while it rocks by
    // up to 0.22 radians.
    cairo_translate(cr, 30, 54);
    cairo_rotate(cr, 0.22 * std::sin(t));
    cairo_translate(cr, -30, -54);
    potion(cr, kPotion, 28, t);
    cairo_save(cr);
    cairo_translate(cr, 30, 41);
    cairo_rotate(cr, t);
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        cairo_rotate(cr, side * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 7, kPi * 0.15, kPi * 0.85);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, -7 * std::cos(kPi * 0.15) - 3, 7 * std::sin(kPi * 0.15) - 1);
        cairo_line_to(cr, -7 * std::cos(kPi * 0.15) + 1.5, 7 * std::sin(kPi * 0.15) - 3.5);
        cairo_line_to(cr, -7 * std::cos(kPi * 0.15) + 0.5, 7 * std::sin(kPi * 0.15) + 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

// --- dynamite --------------------------------------------------------------------
void dynamite(cairo_t* cr, int spark)
{
    // The stick is drawn upright about the origin and leaned by 0.35 radians, so the fuse end at
    // (9, -28) and its sparks follow along.
    cairo_save(cr);
    cairo_translate(cr, 30, 36);
    cairo_rotate(cr, 0.35);
    roundedRect(cr, -7, -17, 14, 34, 3);
    fillLit(cr, kDynamite, -7, -17, 14, 34);
    for (double y : {-10.0, 10.0}) {
        cairo_rectangle(cr, -7, y - 1.5, 14, 3);
        setColor(cr, Rgb{0.35, 0.22, 0.12});
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, -17);
    cairo_curve_to(cr, 0, -24, 8, -22, 9, -28);
    strokeOutlined(cr, Rgb{0.9, 0.85, 0.7}, 1.3, 2.8);
    // A spark of 0 leaves the fuse unlit. A spark of 2 gives a star of size 8 and three dots at
    // radius 9, set 2.1 radians apart.
    if (spark > 0) {
        twinkle(cr, 9, -28, 3 + spark * 2.5, kSpark);
        for (int j = 0; j < spark + 1; ++j) {
            const double a = j * 2.1 + spark;
            circlePath(cr, 9 + (5 + spark * 2) * std::cos(a), -28 + (5 + spark * 2) * std::sin(a), 1.1);
            cairo_set_source_rgb(cr, 1, 0.9, 0.4);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// --- the setup slider's two ends -------------------------------------------
void snail(cairo_t* cr)
{
    cairo_move_to(cr, 6, 52);
    cairo_curve_to(cr, 6, 44, 40, 44, 50, 40);
    cairo_curve_to(cr, 52, 34, 58, 36, 56, 44);
    cairo_curve_to(cr, 55, 50, 50, 52, 44, 52);
    cairo_close_path(cr);
    fillLit(cr, Rgb{0.75, 0.85, 0.45}, 6, 36, 52, 16);
    for (int side = 0; side < 2; ++side) {
        cairo_move_to(cr, 51 + side * 2, 38);
        cairo_line_to(cr, 49 + side * 6, 28);
        strokeInk(cr, 1.6);
        circlePath(cr, 49 + side * 6, 28, 2);
        fillInk(cr, style::kInk, 1.0, 1);
    }
    // The shell covers the middle of the body. The spiral's radius equals its angle and ends at
    // 12.6 after two turns, inside the circle of 15.
    circlePath(cr, 26, 32, 15);
    fillLit(cr, Rgb{0.85, 0.55, 0.30}, 11, 17, 30, 30);
    cairo_move_to(cr, 26, 32);
    for (int s = 0; s <= 30; ++s) {
        const double a = s * 0.42;
        const double r = s * 0.42;
        cairo_line_to(cr, 26 + r * std::cos(a), 32 + r * std::sin(a));
    }
    strokeInk(cr, 1.6);
}

// Drawn nose up and then turned by 45 degrees, which points it to the upper right. Flames and fins
// come before the hull, so that it covers their inner ends.
void rocket(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, 30, 30);
    cairo_rotate(cr, kPi / 4);
    for (int j = 0; j < 3; ++j) {
        glow(cr, 0, 22 + j * 5, 8 - j * 2, Rgb{1.0, 0.55 + j * 0.15, 0.1}, 0.9);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 6, 6);
        cairo_line_to(cr, side * 13, 17);
        cairo_line_to(cr, side * 6, 15);
        cairo_close_path(cr);
        fillLit(cr, Rgb{0.25, 0.5, 0.95}, -13, 6, 26, 11, 1.6);
    }
    cairo_move_to(cr, 0, -24);
    cairo_curve_to(cr, 9, -16, 8, 6, 6, 16);
    cairo_line_to(cr, -6, 16);
    cairo_curve_to(cr, -8, 6, -9, -16, 0, -24);
    cairo_close_path(cr);
    fillLit(cr, Rgb{0.95, 0.95, 0.98}, -9, -24, 18, 40);
    circlePath(cr, 0, -6, 4);
    fillInk(cr, Rgb{0.55, 0.85, 1.0}, 1.0, 1.6);
    cairo_restore(cr);
}

} // namespace

// The lambdas hold k by reference, so draw has to call them before it returns.
void paintPickups(Sheet& sheet)
{
    for (int k = 0; k < 8; ++k) {
        sheet.draw(136 + k, [&](cairo_t* cr, int, int) { lollipop(cr, k); });
        sheet.draw(187 + k, [&](cairo_t* cr, int, int) { invert(cr, k); });
        sheet.draw(144 + k, [&](cairo_t* cr, int, int) { shield(cr, k); });
        // The shield's second half lies apart from the first: frame 7 is icon 151 at 157.5
        // degrees, and frame 8 is icon 266 at 180.
        sheet.draw(266 + k, [&](cairo_t* cr, int, int) { shield(cr, 8 + k); });
    }
    sheet.draw(37, [](cairo_t* cr, int, int) { snail(cr); });
    sheet.draw(38, [](cairo_t* cr, int, int) { rocket(cr); });
    sheet.draw(176, [](cairo_t* cr, int, int) { glueBall(cr, 30, 30, 7); });
    sheet.draw(177, [](cairo_t* cr, int, int) { crate(cr); });
    sheet.draw(178, [](cairo_t* cr, int, int) { drink(cr); });
    for (int k = 0; k < 4; ++k) {
        sheet.draw(252 + k, [&](cairo_t* cr, int, int) { dynamite(cr, k); });
    }
}

} // namespace contentgen::elements
