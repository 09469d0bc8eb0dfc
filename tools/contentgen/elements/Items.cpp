/*
 * Paints the treasures into their cells of the element sheet and then lets paintPickups add the
 * rest. Turning objects are drawn face-on inside a callback that spun narrows about x = 30; glows
 * and glints that should keep their shape are painted outside it. The egg and the cup loop over
 * eight frames with a sine of the frame number instead. keyTurn makes one set of frames per key,
 * differing only in bow colour and in star or hole.
 */
#include "ElementPaint.h"
#include "ElementSheets.h"

#include <algorithm>
#include <cmath>

// The treasures of a mission: the turning ruby, the egg, the goal cup and the keys.
namespace contentgen::elements {

namespace {

constexpr Rgb kRuby{0.92, 0.18, 0.32};
constexpr Rgb kEggShell{1.0, 0.96, 0.86};
constexpr Rgb kEggSpot{0.42, 0.76, 0.36};

// Squeezes a picture about the vertical line x = cx as it turns away from the
// viewer: turn 0 face-on, 1 edge-on.
void spun(cairo_t* cr, double cx, double turn, const std::function<void()>& paint)
{
    // The floor of 0.12 keeps a visible sliver when edge-on and spares cairo a zero scale. It
    // takes over above a turn of about 0.92; at turn 0.5 the width is about 0.71.
    squeezed(cr, cx, std::max(0.12, std::cos(turn * kPi / 2)), paint);
}

// --- treasure: a ruby in a gold setting ------------------------------------
void treasure(cairo_t* cr, double turn)
{
    glow(cr, 30, 30, 26, style::kGold, 0.35);
    spun(cr, 30, turn, [&] {
        // The star's eight tips and the ruby's eight corners use the same offset of pi / 8, so
        // each corner points at a tip. The loops below repeat this angle and have to change
        // together.
        starPath(cr, 30, 30, 21, 17.5, 8, kPi / 8);
        fillLit(cr, style::kGold, 9, 9, 42, 42);
        cairo_new_sub_path(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + kPi / 8;
            cairo_line_to(cr, 30 + 14 * std::sin(a), 30 - 14 * std::cos(a));
        }
        cairo_close_path(cr);
        fillLit(cr, kRuby, 16, 16, 28, 28, 1.6);
        // The facets: a small table in the middle with lines to the corners.
        cairo_new_sub_path(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + kPi / 8;
            cairo_line_to(cr, 30 + 7 * std::sin(a), 30 - 7 * std::cos(a));
        }
        cairo_close_path(cr);
        setColor(cr, shade(kRuby, 0.35));
        cairo_fill_preserve(cr);
        setColor(cr, shade(kRuby, -0.45), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + kPi / 8;
            cairo_move_to(cr, 30 + 7 * std::sin(a), 30 - 7 * std::cos(a));
            cairo_line_to(cr, 30 + 14 * std::sin(a), 30 - 14 * std::cos(a));
        }
        // The eight lines are stroked at once with the dark red and the width of 1 still set from
        // the small table.
        cairo_stroke(cr);
        cairo_move_to(cr, 22, 24);
        cairo_line_to(cr, 26, 20);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    });
    // A glint that shows as the face catches the light.
    if (turn < 0.35) {
        twinkle(cr, 40, 18, 6 * (1 - turn * 2), Rgb{1, 1, 0.8});
    }
}

// --- egg: an extra life ----------------------------------------------------
void egg(cairo_t* cr, int k)
{
    // A swing of 10 degrees to each side, turned into radians. The pivot at (30, 54) is near the
    // foot of the egg, so it rocks on the ground, while the shadow is painted before the rotation
    // and stays still.
    const double wob = 10 * std::sin(2 * kPi * k / 8) * kPi / 180;
    ellipsePath(cr, 30, 55, 13, 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 30, 54);
    cairo_rotate(cr, wob);
    // Filling, clipping and stroking each use up the path, so the outline is kept as a lambda and
    // rebuilt for each of them.
    auto shell = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -44);
        cairo_curve_to(cr, 13, -44, 17, -18, 17, -12);
        cairo_curve_to(cr, 17, -3, 9, 1, 0, 1);
        cairo_curve_to(cr, -9, 1, -17, -3, -17, -12);
        cairo_curve_to(cr, -17, -18, -13, -44, 0, -44);
        cairo_close_path(cr);
    };
    shell();
    fillLit(cr, kEggShell, -17, -44, 34, 45);
    cairo_save(cr);
    shell();
    // Spots near the edge, such as the one at (10, -36), would stick out of the shell without this
    // clip. It is lifted before the outline, which would otherwise lose its outer half, and the
    // outline then covers the cut edges of the spots.
    cairo_clip(cr);
    const double spots[][3] = {{-8, -30, 4}, {6, -22, 5}, {-5, -10, 3.5}, {10, -36, 2.5}, {-13, -19, 2.5}, {8, -7, 3}};
    for (const auto& s : spots) {
        circlePath(cr, s[0], s[1], s[2]);
        setColor(cr, kEggSpot);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    shell();
    strokeInk(cr);
    ellipsePath(cr, -7, -32, 3.5, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

// --- goal: a golden cup with a travelling glint -----------------------------
void goal(cairo_t* cr, int k)
{
    const double t = 2 * kPi * k / 8;
    // The glow pulses between 0.15 and 0.45 once per loop of eight frames.
    glow(cr, 30, 26, 28, Rgb{1.0, 0.95, 0.5}, 0.3 + 0.15 * std::sin(t));
    roundedRect(cr, 17, 48, 26, 8, 2);
    fillLit(cr, style::kWood, 17, 48, 26, 8);
    cairo_move_to(cr, 26, 40);
    cairo_line_to(cr, 34, 40);
    cairo_line_to(cr, 37, 48);
    cairo_line_to(cr, 23, 48);
    cairo_close_path(cr);
    fillLit(cr, style::kGold, 23, 40, 14, 8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 14, 20, 6, kPi * 0.5, kPi * 1.5);
    // Without a new sub-path cairo would draw a straight line from the end of the left handle to
    // the start of the right one. The handles come before the bowl, which then covers their inner
    // ends.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 46, 20, 6, -kPi * 0.5, kPi * 0.5);
    strokeOutlined(cr, style::kGold, 2.5, 5);
    cairo_move_to(cr, 14, 10);
    cairo_line_to(cr, 46, 10);
    cairo_curve_to(cr, 46, 30, 38, 40, 30, 40);
    cairo_curve_to(cr, 22, 40, 14, 30, 14, 10);
    cairo_close_path(cr);
    fillLit(cr, style::kGold, 14, 10, 32, 30);
    ellipsePath(cr, 30, 10, 16, 3);
    fillInk(cr, shade(style::kGold, -0.3), 1.0, 1.6);
    starPath(cr, 30, 23, 7, 3, 5, 0);
    fillInk(cr, shade(style::kGold, 0.5), 1.0, 1.2);
    // The glint runs round the rim once in the loop.
    const double gx = 30 + 15 * std::cos(t);
    const double gy = 11 + 2.5 * std::sin(t);
    twinkle(cr, gx, gy, 5.5 + 1.5 * std::sin(t * 2), Rgb{1, 1, 0.85});
}

// --- keys --------------------------------------------------------------------
void key(cairo_t* cr, Rgb bow, double turn, bool star)
{
    spun(cr, 30, turn, [&] {
        cairo_save(cr);
        cairo_translate(cr, 30, 30);
        // The tilt is applied inside spun, so the leaning key still turns about the upright axis
        // of the cell and not about its own shaft.
        cairo_rotate(cr, -0.5);
        roundedRect(cr, -3.5, -2, 7, 27, 2);
        fillLit(cr, style::kGold, -3.5, -2, 7, 27);
        cairo_rectangle(cr, 3, 14, 7, 4);
        cairo_rectangle(cr, 3, 20, 5, 4);
        fillLit(cr, style::kGold, 3, 14, 7, 10, 1.6);
        // The bow is painted after the shaft and teeth so that it covers the upper end of the
        // shaft.
        circlePath(cr, 0, -11, 11);
        fillLit(cr, bow, -11, -22, 22, 22);
        if (star) {
            starPath(cr, 0, -11, 6.5, 3, 5, 0);
            fillInk(cr, shade(style::kGold, 0.3), 1.0, 1.3);
        } else {
            circlePath(cr, 0, -11, 4);
            // Clearing punches a transparent hole through the bow instead of painting a colour. It
            // erases whatever lies beneath as well, so the key needs an empty cell. The normal
            // operator must be back before strokeInk, or the outline would erase too.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill_preserve(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            strokeInk(cr, 1.6);
        }
        cairo_restore(cr);
    });
}

// Seven frames from edge-on to face-on; the face-on one is the last.
void keyTurn(Sheet& sheet, int first, Rgb bow, bool star)
{
    for (int k = 0; k < 7; ++k) {
        // The turn runs from 0.92 down to 0. At 0.92 the key is about 0.125 of its width, just
        // above the floor in spun, so the first frame is as thin as it can usefully be.
        sheet.draw(first + k, [&](cairo_t* cr, int, int) { key(cr, bow, (6 - k) / 6.0 * 0.92, star); });
    }
}

} // namespace

void paintItems(Sheet& sheet)
{
    // The treasure turns from face-on (0) to edge-on (11); the object plays it back and forth.
    for (int k = 0; k < 12; ++k) {
        // Dividing by 11 makes the twelfth frame exactly edge-on, so playing the cells back and
        // forth gives a smooth swing.
        sheet.draw(k, [&](cairo_t* cr, int, int) { treasure(cr, k / 11.0); });
    }
    for (int k = 0; k < 8; ++k) {
        sheet.draw(21 + k, [&](cairo_t* cr, int, int) { egg(cr, k); });
        sheet.draw(29 + k, [&](cairo_t* cr, int, int) { goal(cr, k); });
    }
    // Each call fills seven cells in a row, so the three coloured keys follow each other without a
    // gap from 209 to 229.
    keyTurn(sheet, 122, style::kGold, true);
    keyTurn(sheet, 209, Rgb{0.92, 0.22, 0.22}, false);
    keyTurn(sheet, 216, Rgb{0.30, 0.78, 0.30}, false);
    keyTurn(sheet, 223, Rgb{0.28, 0.48, 0.95}, false);
    paintPickups(sheet);
}

} // namespace contentgen::elements
