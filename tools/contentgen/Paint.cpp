/*
 * Builds cairo paths and paints them on the context the caller passes in. The path helpers leave
 * their shape as the current path, and strokeInk, fillInk and strokeOutlined use it up, so a
 * caller builds first and inks afterwards. Colours, line widths and joins set here stay on the
 * context, because only ellipsePath and rotated save and restore it.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

void circlePath(cairo_t* cr, double cx, double cy, double r)
{
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, Seam seam)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    if (seam == Seam::Closed) {
        cairo_close_path(cr);
    }
    // Restoring drops the scale but keeps the path, so a later stroke has the same width all round
    // the ellipse.
    cairo_restore(cr);
}

void fiveStarPath(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        // Steps of 36 degrees starting straight up: even k are tips, odd k inner corners.
        const double a = -kPi / 2 + k * kPi / 5;
        const double rr = k % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void strokeInk(cairo_t* cr, double width, Caps caps)
{
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (caps == Caps::Round) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    }
    cairo_stroke(cr);
}

void fillInk(cairo_t* cr, Rgb c, double alpha, double width, Caps caps)
{
    setColor(cr, c, alpha);
    // The outline is opaque even where alpha makes the fill see-through.
    if (width > 0) {
        cairo_fill_preserve(cr);
        strokeInk(cr, width, caps);
    } else {
        cairo_fill(cr);
    }
}

void strokeOutlined(cairo_t* cr, Rgb c, double width, double inkWidth)
{
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, inkWidth);
    // Keeps the path for the second stroke; ink shows (inkWidth - width) / 2 wide on either side,
    // so 6 and 4 leave one pixel.
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circlePath(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void paintChecker(cairo_t* cr, double x, double y, double w, double h, Rgb dark, Rgb light)
{
    for (int cy = 0; cy < h; cy += 8) {
        for (int cx = 0; cx < w; cx += 8) {
            setColor(cr, ((cx / 8) + (cy / 8)) % 2 == 0 ? dark : light);
            cairo_rectangle(cr, x + cx, y + cy, 8, 8);
            cairo_fill(cr);
        }
    }
}

void rotated(cairo_t* cr, double cx, double cy, double angle, const std::function<void()>& paint)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The last translation acts on points first, so paint can use its usual unturned coordinates.
    cairo_translate(cr, -cx, -cy);
    paint();
    cairo_restore(cr);
}

} // namespace contentgen
