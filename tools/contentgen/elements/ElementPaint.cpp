/*
 * Implements the shared cairo helpers of the element painters. starPath only adds to the current
 * path and leaves painting to the caller, fillLitUnion paints a path the caller has built, and
 * litBall, eye, twinkle and bubble build and paint their own. The remaining helpers wrap a paint
 * callback: withAlpha sends it through a group, while mirrored and squeezed change the coordinates
 * around it and restore them afterwards. bothSides and turned are built on those two.
 */
#include "ElementPaint.h"

#include <algorithm>
#include <cmath>

namespace contentgen::elements {

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn)
{
    // Starting a sub-path keeps the star from being joined to earlier shapes while leaving them in
    // the path, so a caller can merge it with circles.
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between the outer and inner radius in steps of pi / points. With 4
        // points that is 45 degrees: tips at 0, 90, 180 and 270 degrees, notches halfway. Sine for
        // x and minus cosine for y put angle 0 at the top and run clockwise.
        const double a = turn + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::sin(a), cy - r * std::cos(a));
    }
    cairo_close_path(cr);
}

void litBall(cairo_t* cr, Rgb c, double cx, double cy, double rx, double ry, double outline)
{
    ellipsePath(cr, cx, cy, rx, ry);
    // The inner circle of the gradient is a point shifted up and left, which places the light. The
    // outer one is 5 percent larger than the longer radius, so the ball ends just inside the
    // gradient.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, 0, cx, cy, std::max(rx, ry) * 1.05);
    addLitStops(p, c, 0.45, 0.5, -0.3);
    cairo_set_source(cr, p);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        strokeInk(cr, outline);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
    // The shine spot sells the roundness at small sizes.
    ellipsePath(cr, cx - rx * 0.38, cy - ry * 0.45, rx * 0.22, ry * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
}

void fillLitUnion(cairo_t* cr, Rgb c, double x, double y, double w, double h, double outline)
{
    setColor(cr, style::kInk);
    // Half of a stroke lies inside the path, and the fill below hides it along with the edges
    // between the pieces. Doubling the width therefore leaves exactly `outline` pixels outside.
    // The stroke has to come first and preserve the path.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    fillLit(cr, c, x, y, w, h, 0);
}

void withAlpha(cairo_t* cr, double alpha, const std::function<void()>& paint)
{
    cairo_push_group(cr);
    paint();
    // The popped group becomes the source of cr and stays so after the paint, so a caller must set
    // its own colour before drawing on.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void eye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY, double lid)
{
    circlePath(cr, cx, cy, r);
    fillInk(cr, style::kEyeWhite, 1.0, std::max(1.0, r * 0.28));
    if (lid < 0.95) {
        const double pr = r * 0.5;
        // The pupil has half the eye's radius and moves at most 0.45 r along an axis. With r = 10
        // and lookX = 1 its centre shifts 4.5 and its edge reaches 9.5, just inside the white.
        circlePath(cr, cx + lookX * (r - pr) * 0.9, cy + lookY * (r - pr) * 0.9, pr);
        setColor(cr, style::kPupil);
        cairo_fill(cr);
        circlePath(cr, cx + lookX * (r - pr) * 0.9 - pr * 0.35, cy + lookY * (r - pr) * 0.9 - pr * 0.35, pr * 0.3);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    if (lid > 0.02) {
        // The lid comes down from the top and ends in a dark lash line.
        cairo_save(cr);
        circlePath(cr, cx, cy, r);
        cairo_clip(cr);
        // The lid's lower edge moves from the top of the eye at lid 0 to the bottom at lid 1. The
        // clip keeps the rectangle round, and is undone before the lash line so that the line
        // keeps its full thickness.
        const double edge = cy - r + 2 * r * lid;
        cairo_rectangle(cr, cx - r, cy - r, 2 * r, edge - (cy - r));
        setColor(cr, shade(style::kInk, 0.25));
        cairo_fill(cr);
        cairo_restore(cr);
        // The lash line follows the edge down to 0.2 r below the centre, reached at lid 0.6, and
        // stays there while the lid closes further.
        cairo_move_to(cr, cx - r, std::min(edge, cy + r * 0.2));
        cairo_line_to(cr, cx + r, std::min(edge, cy + r * 0.2));
        strokeInk(cr, std::max(1.0, r * 0.3));
    }
}

void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha)
{
    glow(cr, cx, cy, r * 0.9, c, 0.5 * alpha);
    starPath(cr, cx, cy, r, r * 0.22, 4, 0);
    setColor(cr, shade(c, 0.5), alpha);
    cairo_fill_preserve(cr);
    setColor(cr, shade(c, -0.35), alpha);
    cairo_set_line_width(cr, std::max(0.8, r * 0.08));
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r * 0.18);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void bubble(cairo_t* cr, double cx, double cy, double r, double alpha)
{
    circlePath(cr, cx, cy, r);
    // The gradient is faint up to 0.3 r and densest at the rim, so the picture behind shows
    // through the middle.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.3, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.75, 0.95, 1.0, 0.12 * alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.85, 1.0, 0.55 * alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, shade(style::kWater, -0.3), 0.9 * alpha);
    cairo_set_line_width(cr, std::max(0.8, r * 0.1));
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.68, kPi * 1.1, kPi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * alpha);
    cairo_set_line_width(cr, std::max(0.8, r * 0.16));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void mirrored(cairo_t* cr, double w, const std::function<void()>& paint)
{
    cairo_save(cr);
    // Shifting by w before flipping maps x to w - x, so in a 60-pixel cell 10 lands on 50. Without
    // the shift the picture would land left of the cell.
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    paint();
    cairo_restore(cr);
}

// The callback runs twice, so it must draw the same thing each time and not use up any state.
void bothSides(cairo_t* cr, const std::function<void()>& paint)
{
    paint();
    mirrored(cr, 60, paint);
}

void squeezed(cairo_t* cr, double cx, double sx, const std::function<void()>& paint)
{
    cairo_save(cr);
    // Cairo applies the last transform first: cx moves to 0, x is scaled, then cx moves back, so
    // the axis stays in place. sx must not be 0, because cairo rejects a matrix that cannot be
    // inverted.
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, sx, 1);
    cairo_translate(cr, -cx, 0);
    paint();
    cairo_restore(cr);
}

void turned(cairo_t* cr, double cx, double yaw, const std::function<void()>& paint)
{
    // A flat squeeze by the cosine looks like a cardboard cut-out; keeping
    // most of the width reads as a body turning in depth.
    const double c = std::cos(yaw * kPi);
    // The width never falls below 0.45, which also keeps squeezed away from a zero scale. Yaw 0.25
    // gives about 0.84, 0.5 gives 0.45, and past 0.5 the sign turns the picture round.
    squeezed(cr, cx, (c < 0 ? -1 : 1) * (0.45 + 0.55 * std::fabs(c)), paint);
}

} // namespace contentgen::elements
