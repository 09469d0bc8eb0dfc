#pragma once
#include <cairo.h>

namespace contentgen {

// One look for the whole game: bright cartoon colours, a dark warm outline,
// light from the top left. Every painter uses these instead of its own.
struct Rgb {
    double r, g, b;
};

constexpr double kPi = 3.141592653589793;

namespace style {
constexpr double kOutline = 2.0;      // outline width at 64 px icons
constexpr Rgb kInk{0.16, 0.10, 0.12}; // outline colour
constexpr double kLightX = -0.6;      // light comes from the top left
constexpr double kLightY = -0.8;

// The hero Glimo, shared by every sheet that shows him.
constexpr Rgb kGlimoBody{0.98, 0.62, 0.18}; // warm orange ball
constexpr Rgb kGlimoBelly{1.00, 0.86, 0.55};
constexpr Rgb kGlimoCap{0.20, 0.62, 0.32};  // green cap
constexpr Rgb kGlimoShoe{0.18, 0.28, 0.62}; // blue shoes
constexpr Rgb kEyeWhite{1.0, 1.0, 1.0};
constexpr Rgb kPupil{0.08, 0.08, 0.14};

// Materials.
constexpr Rgb kGrass{0.36, 0.78, 0.26};
constexpr Rgb kEarth{0.62, 0.40, 0.22};
constexpr Rgb kStone{0.58, 0.58, 0.64};
constexpr Rgb kWood{0.72, 0.48, 0.25};
constexpr Rgb kMetal{0.62, 0.68, 0.76};
constexpr Rgb kIce{0.72, 0.90, 1.00};
constexpr Rgb kLava{1.00, 0.40, 0.08};
constexpr Rgb kWater{0.22, 0.55, 0.95};
constexpr Rgb kGold{1.00, 0.80, 0.16};
} // namespace style

inline Rgb shade(Rgb c, double f) // f > 0 lightens toward white, f < 0 darkens toward black
{
    if (f >= 0) {
        return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f};
    }
    return {c.r * (1 + f), c.g * (1 + f), c.b * (1 + f)};
}

inline void setColor(cairo_t* cr, Rgb c, double alpha = 1.0)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// The three stops of a lit surface of colour c on a gradient: c shaded by
// `light` at 0, c itself at `middle`, c shaded by `dark` at 1.
inline void addLitStops(cairo_pattern_t* p, Rgb c, double light, double middle, double dark)
{
    const Rgb hi = shade(c, light);
    const Rgb lo = shade(c, dark);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, middle, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
}

// Fills the current path with a top-left-lit gradient of c inside the box
// (x, y, w, h), then strokes it with the common outline; the path is consumed.
inline void fillLit(cairo_t* cr, Rgb c, double x, double y, double w, double h, double outline = style::kOutline)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h);
    addLitStops(p, c, 0.35, 0.45, -0.25);
    cairo_set_source(cr, p);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, style::kInk);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
}

inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -1.5707963267948966, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 1.5707963267948966);
    cairo_arc(cr, x + r, y + h - r, r, 1.5707963267948966, 3.141592653589793);
    cairo_arc(cr, x + r, y + r, r, 3.141592653589793, 4.71238898038469);
    cairo_close_path(cr);
}

} // namespace contentgen
