/*
 * Paints small effects and hand-held props straight onto a cairo context at the position given.
 * The functions are independent and keep no state of their own, but several change the context's
 * source, line width or caps without restoring them, so callers should set what they need
 * afterwards. Some also begin without clearing the path and expect it to be empty.
 */
#include "HeroPaint.h"

#include <cmath>

namespace contentgen::hero {

void star(cairo_t* cr, double cx, double cy, double r, Rgb c)
{
    fiveStarPath(cr, cx, cy, r);
    fillLit(cr, c, cx - r, cy - r, 2 * r, 2 * r, 1.1);
}

void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha)
{
    // A soft glow that fades to nothing at r, with the white star laid over it.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.7 * alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one must be released or it
    // leaks.
    cairo_pattern_destroy(g);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit at the centre, which pulls each side inward and leaves four thin
    // points.
    cairo_curve_to(cr, cx, cy, cx, cy, cx + r, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy + r);
    cairo_curve_to(cr, cx, cy, cx, cy, cx - r, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void drop(cairo_t* cr, double cx, double cy, double r, double angle, Rgb c)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Cairo turns clockwise, so the sign is flipped: an angle of pi / 2 makes the round end lead
    // to the right with the tip trailing.
    cairo_rotate(cr, -angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -r * 2.1);
    cairo_curve_to(cr, r * 0.4, -r, r, -r * 0.3, r, 0.2 * r);
    cairo_arc(cr, 0, 0.2 * r, r, 0, kPi);
    cairo_curve_to(cr, -r, -r * 0.3, -r * 0.4, -r, 0, -r * 2.1);
    cairo_close_path(cr);
    fillInk(cr, c, 1, 1.0);
    ellipsePath(cr, -r * 0.35, -r * 0.1, r * 0.22, r * 0.35, Seam::Open);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
}

void bubble(cairo_t* cr, double cx, double cy, double r, double alpha)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 0.35 * alpha);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.15, 0.35, 0.6, 0.9 * alpha);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.28, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * alpha);
    cairo_fill(cr);
}

void spark(cairo_t* cr, double x0, double y0, double x1, double y1, double width)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // A sideways step of 0.18 of the length. From (0, 0) to (10, 0) the two kinks fall at (3.5,
    // 1.8) and (6, -1.8), on opposite sides of the line.
    const double nx = -dy * 0.18;
    const double ny = dx * 0.18;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx * 0.35 + nx, y0 + dy * 0.35 + ny);
    cairo_line_to(cr, x0 + dx * 0.6 - nx, y0 + dy * 0.6 - ny);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The wide blue halo goes first and keeps the path, so the bright core runs exactly along its
    // middle.
    cairo_set_source_rgba(cr, 0.3, 0.5, 1.0, 0.6);
    cairo_set_line_width(cr, width + 2.4);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1.0, 1.0, 0.55);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void speedLines(cairo_t* cr, double cx, double cy, double angle, double length, int count)
{
    const double ux = std::cos(angle);
    const double uy = std::sin(angle);
    for (int i = 0; i < count; ++i) {
        // Spreads the lines evenly about the centre, 4 pixels apart: three lines give -4, 0 and 4,
        // two give -2 and 2. Every second line is shorter, and a count of 0 draws nothing.
        const double off = (i - (count - 1) / 2.0) * 4.0;
        const double x = cx - uy * off;
        const double y = cy + ux * off;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + ux * length * (i % 2 ? 0.7 : 1.0), y + uy * length * (i % 2 ? 0.7 : 1.0));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void puff(cairo_t* cr, double cx, double cy, double r, double alpha)
{
    // One path for all three circles, so a single fill covers their overlaps once and they don't
    // turn denser when alpha is below 1.
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.5, cy + r * 0.1, r * 0.6, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.4, cy, r * 0.7, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - r * 0.4, r * 0.55, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.95, 0.93, 0.88, alpha);
    cairo_fill(cr);
}

void lollipop(cairo_t* cr, double handX, double handY, double angle)
{
    // The angle is in degrees here and in bottle, unlike drop, which takes radians.
    rotated(cr, handX, handY, angle * kPi / 180, [&] {
        cairo_move_to(cr, handX, handY + 2);
        cairo_line_to(cr, handX, handY - 9);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // The candy's lower edge is 8 pixels above the hand and the stick ends at 9, so the two
        // overlap by one and leave no gap.
        cairo_arc(cr, handX, handY - 13, 5, 0, 2 * kPi);
        fillLit(cr, {1.0, 0.3, 0.55}, handX - 5, handY - 18, 10, 10, 1.3);
        cairo_arc(cr, handX, handY - 13, 2.8, 0.5, 5.2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    });
}

void bottle(cairo_t* cr, double handX, double handY, double angle)
{
    rotated(cr, handX, handY, angle * kPi / 180, [&] {
        roundedRect(cr, handX - 3.5, handY - 8, 7, 12, 2.5);
        fillLit(cr, {0.3, 0.85, 0.55}, handX - 3.5, handY - 8, 7, 12, 1.3);
        // The neck reaches half a pixel into the body, and being drawn later it covers the body's
        // top edge there.
        cairo_rectangle(cr, handX - 1.6, handY - 12, 3.2, 4.5);
        fillInk(cr, {0.85, 0.95, 0.9}, 1, 1.1);
        cairo_rectangle(cr, handX - 2.2, handY - 4, 4.4, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
    });
}

} // namespace contentgen::hero
