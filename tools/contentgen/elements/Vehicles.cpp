#include "Vehicles.h"

#include "ElementSheets.h"
#include "Paint.h"

#include <cmath>

namespace contentgen::elements {

namespace {
constexpr Rgb kHeli{0.25, 0.55, 0.92};
constexpr Rgb kGlass{0.74, 0.92, 1.0};
constexpr Rgb kJeep{0.90, 0.22, 0.20};
constexpr Rgb kTank{0.40, 0.62, 0.28};
constexpr Rgb kTyre{0.22, 0.22, 0.26};
constexpr Rgb kHover{0.16, 0.70, 0.72};
constexpr Rgb kGlue{1.0, 0.45, 0.78};
constexpr Rgb kDeck{0.92, 0.30, 0.24};

void wheel(cairo_t* cr, double cx, double cy, double r)
{
    circlePath(cr, cx, cy, r);
    fillLit(cr, kTyre, cx - r, cy - r, 2 * r, 2 * r);
    circlePath(cr, cx, cy, r * 0.45);
    fillLit(cr, style::kMetal, cx - r, cy - r, r, r, 1.4);
}
} // namespace

void drawHelicopter(cairo_t* cr, double rotor)
{
    // Skids first, the body sits on them.
    cairo_move_to(cr, 12, 54);
    cairo_line_to(cr, 48, 54);
    cairo_curve_to(cr, 52, 54, 53, 52, 53, 50);
    strokeInk(cr, 3);
    for (double x : {22.0, 38.0}) {
        cairo_move_to(cr, x, 54);
        cairo_line_to(cr, x + 1, 44);
        strokeInk(cr, 2.5);
    }
    cairo_move_to(cr, 18, 30);
    cairo_line_to(cr, 4, 27);
    cairo_line_to(cr, 4, 33);
    cairo_line_to(cr, 18, 37);
    cairo_close_path(cr);
    fillLit(cr, kHeli, 4, 27, 14, 10);
    circlePath(cr, 5, 27, 5);
    cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.6);
    cairo_fill_preserve(cr);
    strokeInk(cr, 1.4);
    ellipsePath(cr, 31, 35, 18, 12);
    fillLit(cr, kHeli, 13, 23, 36, 24);
    cairo_move_to(cr, 33, 24);
    cairo_curve_to(cr, 44, 24, 49, 31, 49, 36);
    cairo_line_to(cr, 34, 36);
    cairo_close_path(cr);
    fillInk(cr, kGlass, 1.0, 1.6);
    cairo_move_to(cr, 37, 27);
    cairo_line_to(cr, 40, 32);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, 28, 18, 6, 6, 1.5);
    fillLit(cr, style::kMetal, 28, 18, 6, 6, 1.4);
    // The rotor seen edge-on: one blade pointing at us shortens it.
    const double half = 26 - 4 * std::fabs(std::sin(rotor));
    ellipsePath(cr, 31, 16, half, 2.2);
    fillLit(cr, shade(style::kInk, 0.35), 5, 14, 52, 4, 1.2);
    circlePath(cr, 31, 17, 2.6);
    fillInk(cr, style::kMetal, 1.0, 1.3);
}

void drawJeep(cairo_t* cr)
{
    cairo_move_to(cr, 38, 30);
    cairo_line_to(cr, 42, 12);
    strokeInk(cr, 3.2);
    cairo_move_to(cr, 38.5, 28);
    cairo_line_to(cr, 41.5, 14);
    setColor(cr, kGlass);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    roundedRect(cr, 14, 22, 12, 10, 3);
    fillLit(cr, shade(kJeep, -0.3), 14, 22, 12, 10);
    cairo_move_to(cr, 4, 30);
    cairo_line_to(cr, 38, 30);
    cairo_line_to(cr, 56, 34);
    cairo_line_to(cr, 56, 45);
    cairo_line_to(cr, 4, 45);
    cairo_close_path(cr);
    fillLit(cr, kJeep, 4, 30, 52, 15);
    cairo_move_to(cr, 4, 36);
    cairo_line_to(cr, 56, 38);
    setColor(cr, shade(kJeep, -0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRect(cr, 52, 35, 4, 4, 1);
    fillInk(cr, Rgb{1, 0.95, 0.6}, 1.0, 1.2);
    wheel(cr, 15, 47, 8.5);
    wheel(cr, 45, 47, 8.5);
}

void drawTank(cairo_t* cr)
{
    roundedRect(cr, 4, 43, 50, 13, 6.5);
    fillLit(cr, kTyre, 4, 43, 50, 13);
    for (int j = 0; j < 5; ++j) {
        circlePath(cr, 10.5 + j * 9.3, 49.5, 3.6);
        fillLit(cr, style::kMetal, 7 + j * 9.3, 46, 7, 7, 1.3);
    }
    cairo_move_to(cr, 3, 44);
    cairo_line_to(cr, 8, 34);
    cairo_line_to(cr, 50, 34);
    cairo_line_to(cr, 56, 44);
    cairo_close_path(cr);
    fillLit(cr, kTank, 3, 34, 53, 10);
    roundedRect(cr, 36, 24, 20, 6, 2);
    fillLit(cr, shade(kTank, -0.15), 36, 24, 20, 6);
    ellipsePath(cr, 56, 27, 2.8, 4);
    fillInk(cr, kGlue, 1.0, 1.4);
    cairo_move_to(cr, 14, 35);
    cairo_curve_to(cr, 14, 18, 40, 18, 40, 35);
    cairo_close_path(cr);
    fillLit(cr, kTank, 14, 20, 26, 15);
    circlePath(cr, 24, 27, 2.5);
    fillInk(cr, kGlass, 1.0, 1.2);
}

void drawHovercraft(cairo_t* cr)
{
    ellipsePath(cr, 30, 48, 27, 7.5);
    fillLit(cr, Rgb{0.25, 0.25, 0.3}, 3, 40, 54, 16);
    for (int j = 0; j < 6; ++j) {
        cairo_move_to(cr, 9 + j * 8.4, 50);
        cairo_line_to(cr, 9 + j * 8.4, 55);
    }
    setColor(cr, Rgb{0.45, 0.45, 0.5});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 6, 43);
    cairo_line_to(cr, 8, 34);
    cairo_line_to(cr, 44, 34);
    cairo_curve_to(cr, 52, 34, 56, 39, 56, 43);
    cairo_close_path(cr);
    fillLit(cr, kHover, 6, 34, 50, 9);
    cairo_move_to(cr, 40, 34);
    cairo_line_to(cr, 44, 26);
    cairo_line_to(cr, 48, 26);
    cairo_line_to(cr, 48, 34);
    cairo_close_path(cr);
    fillInk(cr, kGlass, 0.85, 1.5);
    // The fan cage at the back.
    cairo_move_to(cr, 14, 34);
    cairo_line_to(cr, 16, 28);
    strokeInk(cr, 3);
    circlePath(cr, 14, 21, 10);
    cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.35);
    cairo_fill_preserve(cr);
    strokeInk(cr, 2.4);
    for (int j = 0; j < 3; ++j) {
        const double a = j * 2 * kPi / 3 + 0.4;
        ellipsePath(cr, 14 + 4.5 * std::cos(a), 21 + 4.5 * std::sin(a), 3.4, 2.0);
        fillInk(cr, style::kMetal, 1.0, 1.0);
    }
    circlePath(cr, 14, 21, 2);
    fillInk(cr, kHover, 1.0, 1.0);
}

void drawSkateboard(cairo_t* cr, double tilt)
{
    cairo_save(cr);
    cairo_translate(cr, 30, 50);
    cairo_rotate(cr, -tilt * kPi / 180);
    wheel(cr, -13, 4, 4);
    wheel(cr, 13, 4, 4);
    cairo_move_to(cr, -24, -6);
    cairo_curve_to(cr, -20, -2, -18, -1, -14, -1);
    cairo_line_to(cr, 14, -1);
    cairo_curve_to(cr, 18, -1, 20, -2, 24, -6);
    cairo_curve_to(cr, 25, -3, 22, 2, 16, 2);
    cairo_line_to(cr, -16, 2);
    cairo_curve_to(cr, -22, 2, -25, -3, -24, -6);
    cairo_close_path(cr);
    fillLit(cr, kDeck, -24, -6, 48, 8);
    cairo_restore(cr);
}

void paintVehicles(Sheet& sheet)
{
    sheet.draw(68, [](cairo_t* cr, int, int) { drawHelicopter(cr, 0.6); });
    sheet.draw(89, [](cairo_t* cr, int, int) { drawJeep(cr); });
    sheet.draw(167, [](cairo_t* cr, int, int) { drawTank(cr); });
    sheet.draw(208, [](cairo_t* cr, int, int) { drawHovercraft(cr); });
    // 129 down at the front, 135 up: the board rocks on its wheels.
    for (int k = 0; k < 7; ++k) {
        sheet.draw(129 + k, [&](cairo_t* cr, int, int) { drawSkateboard(cr, (k - 3) * 4.0); });
    }
}

} // namespace contentgen::elements
