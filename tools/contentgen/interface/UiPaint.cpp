/*
 * Supplies the shared drawing pieces of the interface sheets: signs, round controls, a phone and a
 * test for painted pixels. A sign is a list of parts, each a function that lays down a path plus
 * an optional line width; the builders only describe these parts, and nothing is painted until
 * drawSign runs them. The builders place their shapes around a centre and scale them by one size,
 * so the same sign serves large buttons and small pictograms. The round controls build on
 * roundButton, which paints its layers from the shadow up to the gloss.
 */
#include "UiPaint.h"

#include "Font.h"

#include <cmath>

namespace contentgen::ui {

// Runs the parts twice, all ink first and all colour second, so no part's rim covers a neighbour's
// colour and overlapping parts merge into one silhouette. Parts with a positive line width are
// stroked, the others filled. A part's path function is therefore called twice and should only
// build a path.
void drawSign(cairo_t* cr, const Sign& sign, double outline, Rgb fill)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (int pass = 0; pass < 2; ++pass) {
        const bool ink = pass == 0;
        for (const SignPart& part : sign) {
            cairo_new_path(cr);
            part.path(cr);
            if (ink) {
                setColor(cr, style::kInk);
                // Widening by twice the outline leaves one outline on each side: a line of 11.52
                // with outline 3.2 gets 17.92 of ink.
                cairo_set_line_width(cr, part.lineWidth + 2 * outline);
                cairo_stroke(cr);
                continue;
            }
            if (part.lineWidth > 0) {
                setColor(cr, fill);
                cairo_set_line_width(cr, part.lineWidth);
                cairo_stroke(cr);
            } else {
                // A faint shade at the bottom right keeps the light coming from the top left.
                double x1, y1, x2, y2;
                // The box must be read before the fill, which clears the path; the gradient runs
                // along its diagonal.
                cairo_path_extents(cr, &x1, &y1, &x2, &y2);
                cairo_pattern_t* p = cairo_pattern_create_linear(x1, y1, x2, y2);
                cairo_pattern_add_color_stop_rgb(p, 0, fill.r, fill.g, fill.b);
                const Rgb lo = shade(fill, -0.12);
                cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            }
        }
    }
    cairo_restore(cr);
}

// The triangle reaches further right than left of cx: with s = 40 it runs from 18 left to 30
// right, and 30 up and down.
Sign playSign(double cx, double cy, double s)
{
    return {{[=](cairo_t* cr) {
        cairo_move_to(cr, cx - 0.45 * s, cy - 0.75 * s);
        cairo_line_to(cr, cx + 0.75 * s, cy);
        cairo_line_to(cr, cx - 0.45 * s, cy + 0.75 * s);
        cairo_close_path(cr);
    }}};
}

Sign arrowSign(double cx, double cy, double s, double angle)
{
    const double c = std::cos(angle);
    const double n = std::sin(angle);
    // Rotates a point about the centre. Angle 0 points right, and since y grows downward -kPi / 2
    // points up: (0.85 s, 0) lands at (cx, cy - 0.85 s). The captures are copies because the
    // returned sign outlives this call.
    auto at = [=](double u, double v) { return std::pair{cx + u * c - v * n, cy + u * n + v * c}; };
    return {{[=](cairo_t* cr) {
        const double pts[][2] = {{0.85, 0},    {0.05, -0.75}, {0.05, -0.32}, {-0.8, -0.32},
                                 {-0.8, 0.32}, {0.05, 0.32},  {0.05, 0.75}};
        for (int i = 0; i < 7; ++i) {
            const auto [x, y] = at(pts[i][0] * s, pts[i][1] * s);
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_close_path(cr);
    }}};
}

Sign pauseSign(double cx, double cy, double s)
{
    Sign sign;
    // Each bar is 0.4 s wide and centred 0.38 s from the middle, which leaves a gap of 0.36 s
    // between them.
    for (double side : {-1.0, 1.0}) {
        sign.push_back({[=](cairo_t* cr) {
            roundedRect(cr, cx + side * 0.38 * s - 0.2 * s, cy - 0.7 * s, 0.4 * s, 1.4 * s, 0.1 * s);
        }});
    }
    return sign;
}

Sign menuSign(double cx, double cy, double s)
{
    Sign sign;
    // Rows 0.55 s apart and 0.3 s thick leave room for the ink: with s = 36 the gap is 9, and two
    // rims of 3.2 still leave 2.6 open.
    for (double row : {-0.55, 0.0, 0.55}) {
        sign.push_back({[=](cairo_t* cr) {
                            cairo_move_to(cr, cx - 0.6 * s, cy + row * s);
                            cairo_line_to(cr, cx + 0.6 * s, cy + row * s);
                        },
                        0.3 * s});
    }
    return sign;
}

Sign homeSign(double cx, double cy, double s)
{
    return {{[=](cairo_t* cr) {
                // Roof and walls in one outline, the door cut out by the even-odd rule.
                cairo_move_to(cr, cx, cy - 0.85 * s);
                cairo_line_to(cr, cx + 0.85 * s, cy - 0.05 * s);
                cairo_line_to(cr, cx + 0.6 * s, cy - 0.05 * s);
                cairo_line_to(cr, cx + 0.6 * s, cy + 0.75 * s);
                cairo_line_to(cr, cx - 0.6 * s, cy + 0.75 * s);
                cairo_line_to(cr, cx - 0.6 * s, cy - 0.05 * s);
                cairo_line_to(cr, cx - 0.85 * s, cy - 0.05 * s);
                cairo_close_path(cr);
                // The door has to stay in the same part as the walls, since even-odd only cuts
                // within one path. It ends at 0.22 s + 0.53 s = 0.75 s, level with the floor.
                roundedRect(cr, cx - 0.18 * s, cy + 0.22 * s, 0.36 * s, 0.53 * s, 0.08 * s);
            }},
            {[=](cairo_t* cr) { cairo_rectangle(cr, cx + 0.3 * s, cy - 0.75 * s, 0.2 * s, 0.45 * s); }}};
}

Sign backSign(double cx, double cy, double s)
{
    // A U-turn: the path goes right, bends round and comes back to an arrow head on the left.
    return {{[=](cairo_t* cr) {
                 cairo_move_to(cr, cx - 0.25 * s, cy + 0.55 * s);
                 cairo_line_to(cr, cx + 0.2 * s, cy + 0.55 * s);
                 // Going from kPi / 2 down to -kPi / 2 passes through angle 0, so the bend bulges
                 // right; cairo_arc would take the left side instead.
                 cairo_arc_negative(cr, cx + 0.2 * s, cy + 0.05 * s, 0.5 * s, kPi / 2, -kPi / 2);
                 cairo_line_to(cr, cx - 0.3 * s, cy - 0.45 * s);
             },
             0.32 * s},
            {[=](cairo_t* cr) {
                cairo_move_to(cr, cx - 0.85 * s, cy - 0.45 * s);
                cairo_line_to(cr, cx - 0.3 * s, cy - 0.95 * s);
                cairo_line_to(cr, cx - 0.3 * s, cy + 0.05 * s);
                cairo_close_path(cr);
            }}};
}

Sign restartSign(double cx, double cy, double s)
{
    // Nearly a full turn clockwise, ending in a head at the top that points onward.
    const double r = 0.6 * s;
    // The arc starts 0.75 rad past the top and stops 0.15 rad short of it, a sweep of about 308
    // degrees that leaves room for the head.
    return {{[=](cairo_t* cr) { cairo_arc(cr, cx, cy, r, -kPi / 2 + 0.75, -kPi / 2 + 2 * kPi - 0.15); }, 0.3 * s},
            {[=](cairo_t* cr) {
                cairo_move_to(cr, cx + 0.5 * s, cy - r);
                cairo_line_to(cr, cx - 0.12 * s, cy - r - 0.42 * s);
                cairo_line_to(cr, cx - 0.12 * s, cy - r + 0.42 * s);
                cairo_close_path(cr);
            }}};
}

// Adds a closed cog outline to the path without painting it. A positive hole adds an inner circle,
// which the callers here cut out with the even-odd fill rule they set themselves.
void gearPath(cairo_t* cr, double cx, double cy, double outer, double inner, double hole, int teeth, double turn)
{
    // With 8 teeth a step is 45 degrees: a tooth spans 20.25 degrees either side of its middle at
    // the root and 12.375 at the top, which leaves 4.5 degrees of root arc before the next tooth.
    const double step = 2 * kPi / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = turn + i * step;
        // Each tooth: up the flank, across the top, down the other flank, along the root.
        const double pts[][2] = {{inner, a - 0.5 * step * 0.9},
                                 {outer, a - 0.5 * step * 0.55},
                                 {outer, a + 0.5 * step * 0.55},
                                 {inner, a + 0.5 * step * 0.9}};
        for (int k = 0; k < 4; ++k) {
            const double x = cx + pts[k][0] * std::cos(pts[k][1]);
            const double y = cy + pts[k][0] * std::sin(pts[k][1]);
            if (i == 0 && k == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_arc(cr, cx, cy, inner, a + 0.5 * step * 0.9, a + step - 0.5 * step * 0.9);
    }
    cairo_close_path(cr);
    if (hole > 0) {
        circlePath(cr, cx, cy, hole);
    }
}

Sign gearSign(double cx, double cy, double s)
{
    return {{[=](cairo_t* cr) { gearPath(cr, cx, cy, 0.9 * s, 0.68 * s, 0.28 * s, 8, 0.2); }}};
}

Sign checkSign(double cx, double cy, double s)
{
    return {{[=](cairo_t* cr) {
                 cairo_move_to(cr, cx - 0.6 * s, cy + 0.02 * s);
                 cairo_line_to(cr, cx - 0.18 * s, cy + 0.5 * s);
                 cairo_line_to(cr, cx + 0.65 * s, cy - 0.55 * s);
             },
             0.32 * s}};
}

// Body, lid and handle are separate parts. The gap of 0.07 s between lid and body is narrow enough
// for the ink pass to fill, so it shows as a dark line.
Sign trashSign(double cx, double cy, double s)
{
    return {{[=](cairo_t* cr) {
                cairo_move_to(cr, cx - 0.55 * s, cy - 0.35 * s);
                cairo_line_to(cr, cx + 0.55 * s, cy - 0.35 * s);
                cairo_line_to(cr, cx + 0.42 * s, cy + 0.85 * s);
                cairo_line_to(cr, cx - 0.42 * s, cy + 0.85 * s);
                cairo_close_path(cr);
            }},
            {[=](cairo_t* cr) { roundedRect(cr, cx - 0.72 * s, cy - 0.62 * s, 1.44 * s, 0.2 * s, 0.08 * s); }},
            {[=](cairo_t* cr) { roundedRect(cr, cx - 0.2 * s, cy - 0.85 * s, 0.4 * s, 0.3 * s, 0.08 * s); }}};
}

Sign handSign(double cx, double cy, double s)
{
    Sign sign;
    // Palm, four fingers of different lengths, and a thumb reaching out to the left.
    sign.push_back({[=](cairo_t* cr) { roundedRect(cr, cx - 0.5 * s, cy - 0.15 * s, 1.0 * s, 0.95 * s, 0.3 * s); }});
    const double tops[] = {-0.55, -0.8, -0.75, -0.5};
    for (int i = 0; i < 4; ++i) {
        // The finger middles lie at -0.375, -0.125, 0.125 and 0.375 s. At 0.2 s wide they stay
        // 0.05 s apart, and ink fills the slits.
        const double x = cx - 0.5 * s + i * 0.25 * s + 0.125 * s;
        const double top = cy + tops[i] * s;
        sign.push_back({[=](cairo_t* cr) {
                            // Starts below the palm's top edge at -0.15 s, so finger and palm
                            // colours run together without a seam.
                            cairo_move_to(cr, x, cy + 0.1 * s);
                            cairo_line_to(cr, x, top);
                        },
                        0.2 * s});
    }
    sign.push_back({[=](cairo_t* cr) {
                        cairo_move_to(cr, cx - 0.35 * s, cy + 0.35 * s);
                        cairo_line_to(cr, cx - 0.78 * s, cy - 0.05 * s);
                    },
                    0.22 * s});
    return sign;
}

// The letter is copied into the sign, so the caller's string may be gone by the time it is drawn.
Sign letterSign(double cx, double cy, double s, const std::string& letter)
{
    return {{[=](cairo_t* cr) {
        cairo_set_font_face(cr, fontFace("DejaVuSans-Bold.ttf"));
        cairo_set_font_size(cr, 2.0 * s);
        cairo_text_extents_t e;
        cairo_text_extents(cr, letter.c_str(), &e);
        // Centres the ink box rather than the advance: with a bearing of 2 and a width of 20 the
        // pen starts at cx - 12 and the ink spans cx - 10 to cx + 10.
        cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
        cairo_text_path(cr, letter.c_str());
    }}};
}

void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour, double outline)
{
    cairo_save(cr);
    // Soft shadow below and to the right, away from the light.
    for (int i = 3; i >= 1; --i) {
        // Three faint discs, largest first, overlap into a soft edge: one layer gives 0.12
        // opacity, all three about 0.32.
        circlePath(cr, cx + 0.05 * r, cy + 0.08 * r, r + i * 0.025 * r);
        setColor(cr, style::kInk, 0.12);
        cairo_fill(cr);
    }
    circlePath(cr, cx, cy, r);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 0.35 * r, cy - 0.4 * r, 0.1 * r, cx, cy, r * 1.05);
    addLitStops(p, colour, 0.45, 0.55, -0.3);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
    // Inner rim: light on the top left, dark on the bottom right.
    cairo_set_line_width(cr, std::max(1.0, 0.06 * r));
    // Angles grow clockwise on screen, so this half runs from the lower left over the top to the
    // upper right; the second arc covers the other half.
    cairo_arc(cr, cx, cy, r * 0.86, kPi * 0.75, kPi * 1.75);
    setColor(cr, shade(colour, 0.6), 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.86, -kPi * 0.25, kPi * 0.75);
    setColor(cr, shade(colour, -0.45), 0.6);
    cairo_stroke(cr);
    // Gloss on the upper half.
    ellipsePath(cr, cx - 0.12 * r, cy - 0.45 * r, 0.62 * r, 0.34 * r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - 0.8 * r, 0, cy - 0.1 * r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Unlike roundButton this does not save the context, so the caller gets it back with another
// colour and line width.
void wheelDisc(cairo_t* cr, double cx, double cy, double r, double outline)
{
    const Rgb rim{0.36, 0.42, 0.55};
    // The dish, at 0.74 r, then covers the button's middle; with r = 66 a rim of about 17 stays
    // visible.
    roundButton(cr, cx, cy, r, rim, outline);
    // The dish inside the rim, darker and lit from the opposite side (it is hollow).
    circlePath(cr, cx, cy, r * 0.74);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r * 0.6, cy + r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.14, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.35, 0.48);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, outline * 0.6);
    cairo_stroke(cr);
}

void knobBall(cairo_t* cr, double cx, double cy, double r, double outline)
{
    roundButton(cr, cx, cy, r, {0.92, 0.24, 0.20}, outline);
}

void phone(cairo_t* cr, double cx, double cy, double h, double angle, double outline)
{
    cairo_save(cr);
    // With the origin at the phone's centre the rotation turns it about its middle, and all shapes
    // below use coordinates relative to that point.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double w = h * 0.58;
    roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.2);
    fillLit(cr, {0.30, 0.34, 0.44}, -w / 2, -h / 2, w, h, outline);
    // The screen spans 12 to 80 percent of the height, which leaves the bottom fifth for the round
    // dot centred at 90 percent.
    roundedRect(cr, -w / 2 + w * 0.14, -h / 2 + h * 0.12, w * 0.72, h * 0.68, w * 0.06);
    cairo_pattern_t* p = cairo_pattern_create_linear(-w / 2, -h / 2, w / 2, h / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.70, 0.90, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.35, 0.62, 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    circlePath(cr, 0, h / 2 - h * 0.1, w * 0.08);
    cairo_set_source_rgb(cr, 0.75, 0.78, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The rectangle must lie inside the surface, as nothing here clamps it, and the pixels must be 32
// bits with alpha on top.
bool anyInk(cairo_surface_t* surface, int x, int y, int w, int h)
{
    // Cairo may hold back drawing, so it has to be flushed before the memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int j = y; j < y + h; ++j) {
        // The stride counts bytes, so it is added before the cast to whole pixels.
        const auto* row = reinterpret_cast<const unsigned*>(data + j * stride);
        for (int i = x; i < x + w; ++i) {
            // The top byte is alpha: even the faintest shadow counts as ink, whatever its colour.
            if ((row[i] >> 24) != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace contentgen::ui
