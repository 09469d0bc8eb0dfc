#include "InterfaceSheets.h"
#include "UiPaint.h"

#include <cmath>

// The little pictures the tutorial texts insert among the letters: the wheel pushed
// one way, the three play buttons, the phone tilted, a bullet. They repeat the
// on-screen controls in small so the player recognises them at once.
namespace contentgen::ui {

namespace {

constexpr double kLine = 1.4;

// Icons 0 ... 7: the wheel with its knob pushed toward direction icon × 45°, clockwise from the right.
void wheelPushed(cairo_t* cr, int direction)
{
    const double a = direction * kPi / 4;
    wheelDisc(cr, 16, 16, 14.2, kLine);
    // The arrow trails the knob, as if pushing it against the rim.
    drawSign(cr, arrowSign(16 - 2.8 * std::cos(a), 16 - 2.8 * std::sin(a), 5.0, a), 1.1);
    knobBall(cr, 16 + 6.8 * std::cos(a), 16 + 6.8 * std::sin(a), 5.2, kLine);
}

void tiltedPhone(cairo_t* cr, double angle)
{
    phone(cr, 16, 17, 22, angle, kLine);
    if (angle == 0) {
        // Held level: a spirit-level bubble under it.
        roundedRect(cr, 5, 27, 22, 4.5, 2.2);
        fillLit(cr, {0.55, 0.85, 0.35}, 5, 27, 22, 4.5, 1.0);
        return;
    }
    // A curved arrow over the top shows which way it turns.
    const double side = angle > 0 ? 1 : -1;
    cairo_save(cr);
    cairo_translate(cr, 16, 0);
    cairo_scale(cr, side, 1);
    drawSign(cr, {{[](cairo_t* c) { cairo_arc(c, 0, 19, 14, -kPi / 2 - 0.9, -kPi / 2 + 0.55); }, 2.2}, {[](cairo_t* c) {
                      const double ex = 14 * std::cos(-kPi / 2 + 0.55);
                      const double ey = 19 + 14 * std::sin(-kPi / 2 + 0.55);
                      cairo_move_to(c, ex + 4.2, ey + 0.5);
                      cairo_line_to(c, ex - 2.5, ey - 3.2);
                      cairo_line_to(c, ex - 0.8, ey + 4.2);
                      cairo_close_path(c);
                  }}},
             0.9, {1.0, 0.85, 0.2});
    cairo_restore(cr);
}

} // namespace

void paintPictogram(cairo_t* cr, int icon)
{
    switch (icon) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        wheelPushed(cr, icon);
        break;
    case 8:
        roundButton(cr, 16, 16, 13.5, style::kGrass, kLine);
        drawSign(cr, arrowSign(16, 16, 8, -kPi / 2), 1.1);
        break;
    case 9:
        roundButton(cr, 16, 16, 13.5, {1.0, 0.56, 0.12}, kLine);
        drawSign(cr, handSign(16, 16.5, 8.5), 1.0);
        break;
    case 10:
        roundButton(cr, 16, 16, 13.5, style::kWater, kLine);
        drawSign(cr, arrowSign(16, 16, 8, kPi / 2), 1.1);
        break;
    case 11:
        tiltedPhone(cr, 0.45);
        break;
    case 12:
        tiltedPhone(cr, -0.45);
        break;
    case 13:
        tiltedPhone(cr, 0);
        break;
    case 14:
        // The bullet sits on the middle of the lower-case letters, inside its 14-pixel advance.
        drawSign(cr, {{[](cairo_t* c) { circlePath(c, 7.5, 17, 3.6); }}}, 1.5, {1.0, 0.85, 0.2});
        break;
    default:
        break;
    }
}

} // namespace contentgen::ui
