#include "InterfaceSheets.h"
#include "UiPaint.h"

#include <cmath>
#include <functional>

namespace contentgen::ui {

namespace {

constexpr double kC = 70; // centre of a 140-pixel cell
constexpr double kOutline = 4.0;

SheetLayout padLayout()
{
    SheetLayout l;
    l.asset = "icons/pad";
    l.cellW = l.cellH = l.pitchX = l.pitchY = 140;
    l.gap = 0;
    l.columns = 8;
    l.count = 32;
    return l;
}

// Button colours: one hue per meaning, the same in the menus and in the font pictograms.
constexpr Rgb kGreen = style::kGrass;
constexpr Rgb kOrange{1.0, 0.56, 0.12};
constexpr Rgb kBlue = style::kWater;
constexpr Rgb kPurple{0.58, 0.36, 0.86};
constexpr Rgb kYellow{1.0, 0.78, 0.12};
constexpr Rgb kRed{0.90, 0.22, 0.20};
constexpr Rgb kGrey{0.55, 0.60, 0.70};
constexpr Rgb kIdle{0.50, 0.58, 0.72};

void button(cairo_t* cr, Rgb colour, const Sign& sign, double radius = 62)
{
    roundButton(cr, kC, kC, radius, colour, kOutline);
    drawSign(cr, sign, 3.2);
}

void wheelBase(cairo_t* cr)
{
    wheelDisc(cr, kC, kC, 66, kOutline);
    // Four arrow marks on the dish, pale so a cheat caption written across still reads.
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2;
        const double x = kC + 40 * std::cos(a);
        const double y = kC + 40 * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 9, 0);
        cairo_line_to(cr, -5, -10);
        cairo_line_to(cr, -5, 10);
        cairo_close_path(cr);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.80, 0.86, 1.0, 0.55);
        cairo_fill(cr);
    }
}

void player(cairo_t* cr, const char* letter, bool selected, Rgb colour)
{
    if (selected) {
        // A warm halo marks the chosen player.
        cairo_pattern_t* p = cairo_pattern_create_radial(kC, kC, 50, kC, kC, 70);
        cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.92, 0.3, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.92, 0.3, 0.0);
        cairo_set_source(cr, p);
        circlePath(cr, kC, kC, 70);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    button(cr, selected ? colour : kIdle, letterSign(kC, kC + 1, 40, letter), selected ? 56 : 54);
}

void checkOff(cairo_t* cr)
{
    roundButton(cr, kC, kC, 56, kGrey, kOutline);
    drawSign(cr, {{[](cairo_t* c) { circlePath(c, kC, kC, 24); }, 9}}, 3.2);
}

void panel(cairo_t* cr)
{
    // Kept soft at the edges: the game stretches it to wide bars and tall boxes alike. The
    // game lays it at 60 % over the treasure count, so it is nearly opaque of its own to
    // keep the count readable over bright sky and water.
    roundedRect(cr, 3, 3, 134, 134, 18);
    cairo_set_source_rgba(cr, 0.06, 0.08, 0.20, 0.94);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.75, 0.85, 1.0, 0.8);
    cairo_stroke(cr);
    roundedRect(cr, 8, 8, 124, 50, 12);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, 58);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.14);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void focusRing(cairo_t* cr)
{
    // A cool glow round the button the keys or the pad have chosen, open in the middle;
    // the chosen player's halo is warm, so the two never look alike.
    cairo_pattern_t* glow = cairo_pattern_create_radial(kC, kC, 52, kC, kC, 70);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.35, 0.90, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 0.35, 0.90, 1.0, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.35, 0.90, 1.0, 0.0);
    cairo_set_source(cr, glow);
    circlePath(cr, kC, kC, 70);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgb(cr, 0.30, 0.85, 1.0);
    circlePath(cr, kC, kC, 62);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgb(cr, 0.92, 1.0, 1.0);
    circlePath(cr, kC, kC, 62);
    cairo_stroke(cr);
}

// The face of a key or a pad button that the hints name: dark slate, lit from
// above, with a lip at the bottom, so the light letters written on it read.
constexpr double kCapTop = 12;
constexpr double kCapBottom = 128;
constexpr double kCapLip = 16;

void capFace(cairo_t* cr, const std::function<void(cairo_t*)>& path)
{
    path(cr);
    cairo_set_source_rgb(cr, 0.10, 0.11, 0.17);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, -kCapLip / 2);
    cairo_translate(cr, kC, kC);
    cairo_scale(cr, 1.0, (kCapBottom - kCapTop - kCapLip) / (kCapBottom - kCapTop));
    cairo_translate(cr, -kC, -kC);
    path(cr);
    cairo_restore(cr);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, kCapTop, 0, kCapBottom - kCapLip);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.46, 0.51, 0.64);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.24, 0.27, 0.37);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    cairo_set_line_width(cr, kOutline);
    cairo_set_source_rgba(cr, 0.80, 0.86, 1.0, 0.55);
    cairo_stroke(cr);
    path(cr);
    cairo_set_line_width(cr, kOutline);
    cairo_set_source_rgb(cr, 0.06, 0.07, 0.11);
    cairo_stroke(cr);
}

// A key cap is stretched to its name's width from three cells: the rounded left
// end, a middle that repeats, and the right end. Each cell shows its part of one
// long cap that runs past the cell's edges.
void keyCap(cairo_t* cr, double left, double right)
{
    capFace(cr, [left, right](cairo_t* c) { roundedRect(c, left, kCapTop, right - left, kCapBottom - kCapTop, 30); });
}

void roundCap(cairo_t* cr)
{
    capFace(cr, [](cairo_t* c) { circlePath(c, kC, kC, 58); });
}

// The pad's cross with the arm that is pushed lit; angle 0 is right.
void dpad(cairo_t* cr, double angle)
{
    auto cross = [](cairo_t* c) {
        const double w = 24;
        const double l = 62;
        cairo_new_path(c);
        cairo_move_to(c, kC - w, kC - l);
        cairo_line_to(c, kC + w, kC - l);
        cairo_line_to(c, kC + w, kC - w);
        cairo_line_to(c, kC + l, kC - w);
        cairo_line_to(c, kC + l, kC + w);
        cairo_line_to(c, kC + w, kC + w);
        cairo_line_to(c, kC + w, kC + l);
        cairo_line_to(c, kC - w, kC + l);
        cairo_line_to(c, kC - w, kC + w);
        cairo_line_to(c, kC - l, kC + w);
        cairo_line_to(c, kC - l, kC - w);
        cairo_line_to(c, kC - w, kC - w);
        cairo_close_path(c);
    };
    capFace(cr, cross);
    // The pushed arm is lit whole, so that it reads at the size of a letter.
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, angle);
    roundedRect(cr, 22, -20, 38, 40, 6);
    cairo_set_source_rgb(cr, 1.0, 0.80, 0.16);
    cairo_fill(cr);
    cairo_move_to(cr, 54, 0);
    cairo_line_to(cr, 32, -13);
    cairo_line_to(cr, 32, 13);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.30, 0.18, 0.02);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void makePad(const Output& out)
{
    Sheet sheet(padLayout());
    auto draw = [&](int icon, const std::function<void(cairo_t*)>& paint) {
        sheet.draw(icon, [&](cairo_t* cr, int, int) { paint(cr); });
    };
    draw(0, wheelBase);
    draw(1, [](cairo_t* cr) { knobBall(cr, kC, kC, 32, 3.5); });
    draw(2, [](cairo_t* cr) { button(cr, kGreen, arrowSign(kC, kC, 36, -kPi / 2)); });
    draw(3, [](cairo_t* cr) { button(cr, kPurple, menuSign(kC, kC, 36)); });
    const char* letters[] = {"A", "B", "C"};
    const Rgb colours[] = {kOrange, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        draw(4 + i, [&](cairo_t* cr) { player(cr, letters[i], false, colours[i]); });
        draw(16 + i, [&](cairo_t* cr) { player(cr, letters[i], true, colours[i]); });
    }
    draw(7, [](cairo_t* cr) { button(cr, kGreen, playSign(kC + 6, kC, 40), 64); });
    draw(8, [](cairo_t* cr) { button(cr, kYellow, backSign(kC + 4, kC, 40)); });
    draw(9, [](cairo_t* cr) { button(cr, kOrange, restartSign(kC, kC, 44)); });
    draw(10, [](cairo_t* cr) { button(cr, kGreen, playSign(kC + 6, kC, 36)); });
    draw(11, [](cairo_t* cr) { button(cr, kBlue, homeSign(kC, kC, 38)); });
    draw(12, [](cairo_t* cr) { button(cr, kOrange, handSign(kC, kC + 4, 40)); });
    draw(13, [](cairo_t* cr) { button(cr, kGreen, checkSign(kC, kC + 2, 36), 56); });
    draw(15, panel);
    draw(19, [](cairo_t* cr) { button(cr, kGrey, gearSign(kC, kC, 40)); });
    draw(20, [](cairo_t* cr) { button(cr, kRed, trashSign(kC, kC, 38)); });
    draw(21, checkOff);
    draw(23, [](cairo_t* cr) { button(cr, kBlue, arrowSign(kC, kC, 36, kPi / 2)); });
    draw(14, focusRing);
    draw(24, [](cairo_t* cr) { keyCap(cr, 6, 200); });
    draw(25, [](cairo_t* cr) { keyCap(cr, -60, 200); });
    draw(26, [](cairo_t* cr) { keyCap(cr, -60, 134); });
    draw(27, roundCap);
    // Right, down, left and up; 30 stays empty, the drawing service hides it with the
    // finger controls on machines without a touch screen.
    const int crosses[] = {28, 29, 22, 31};
    for (int k = 0; k < 4; ++k) {
        draw(crosses[k], [k](cairo_t* cr) { dpad(cr, k * kPi / 2); });
    }
    checkAgainstInventory(sheet, out);
    sheet.save(out.content);
    sheet.saveReview(out.review);
}

} // namespace contentgen::ui
