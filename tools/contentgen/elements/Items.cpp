#include "ElementSheets.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace contentgen::elements {

namespace {

constexpr Rgb kRuby{0.92, 0.18, 0.32};
constexpr Rgb kEggShell{1.0, 0.96, 0.86};
constexpr Rgb kEggSpot{0.42, 0.76, 0.36};
constexpr Rgb kCandy{1.0, 0.35, 0.6};
constexpr Rgb kGlue{1.0, 0.45, 0.78};
constexpr Rgb kDrink{0.35, 0.88, 0.38};
constexpr Rgb kPotion{0.62, 0.32, 0.90};
constexpr Rgb kDynamite{0.88, 0.16, 0.14};
constexpr Rgb kShield{0.45, 0.78, 1.0};
constexpr Rgb kSpark{1.0, 0.62, 0.12};

// Squeezes a picture about the vertical line x = cx as it turns away from the
// viewer: turn 0 face-on, 1 edge-on.
template <typename Paint> void spun(cairo_t* cr, double cx, double turn, Paint paint)
{
    const double sx = std::max(0.12, std::cos(turn * kPi / 2));
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, sx, 1);
    cairo_translate(cr, -cx, 0);
    paint();
    cairo_restore(cr);
}

// --- treasure: a ruby in a gold setting ------------------------------------
void treasure(cairo_t* cr, double turn)
{
    glow(cr, 30, 30, 26, style::kGold, 0.35);
    spun(cr, 30, turn, [&] {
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
    const double wob = 10 * std::sin(2 * kPi * k / 8) * kPi / 180;
    ellipsePath(cr, 30, 55, 13, 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 30, 54);
    cairo_rotate(cr, wob);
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
    cairo_new_sub_path(cr);
    cairo_arc(cr, 46, 20, 6, -kPi * 0.5, kPi * 0.5);
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColor(cr, style::kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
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
        cairo_rotate(cr, -0.5);
        roundedRect(cr, -3.5, -2, 7, 27, 2);
        fillLit(cr, style::kGold, -3.5, -2, 7, 27);
        cairo_rectangle(cr, 3, 14, 7, 4);
        cairo_rectangle(cr, 3, 20, 5, 4);
        fillLit(cr, style::kGold, 3, 14, 7, 10, 1.6);
        circlePath(cr, 0, -11, 11);
        fillLit(cr, bow, -11, -22, 22, 22);
        if (star) {
            starPath(cr, 0, -11, 6.5, 3, 5, 0);
            fillInk(cr, shade(style::kGold, 0.3), 1.0, 1.3);
        } else {
            circlePath(cr, 0, -11, 4);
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
        sheet.draw(first + k, [&](cairo_t* cr, int, int) { key(cr, bow, (6 - k) / 6.0 * 0.92, star); });
    }
}

// --- lollipop: the power ----------------------------------------------------
void lollipop(cairo_t* cr, int k)
{
    const double t = 2 * kPi * k / 8;
    glow(cr, 30, 22, 22 + 3 * std::sin(t), Rgb{1.0, 0.6, 0.9}, 0.45);
    roundedRect(cr, 28, 28, 4, 28, 2);
    fillLit(cr, Rgb{0.98, 0.96, 0.92}, 28, 28, 4, 28, 1.6);
    circlePath(cr, 30, 22, 14);
    fillLit(cr, Rgb{1.0, 0.92, 0.96}, 16, 8, 28, 28);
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
    litBall(cr, kGlue, cx, cy, r, r * 0.95, std::min(style::kOutline, r * 0.3));
}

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

void potion(cairo_t* cr, Rgb liquid, double level, double swirl)
{
    bottlePath(cr);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.55);
    cairo_fill(cr);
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
    const double t = k == 0 ? 0.0 : 2 * kPi * (k - 1) / 7;
    cairo_save(cr);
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
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 2.8);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.9, 0.85, 0.7);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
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

void paintItems(Sheet& sheet)
{
    // The treasure turns from face-on (0) to edge-on (11); the object plays it back and forth.
    for (int k = 0; k < 12; ++k) {
        sheet.draw(k, [&](cairo_t* cr, int, int) { treasure(cr, k / 11.0); });
    }
    for (int k = 0; k < 8; ++k) {
        sheet.draw(21 + k, [&](cairo_t* cr, int, int) { egg(cr, k); });
        sheet.draw(29 + k, [&](cairo_t* cr, int, int) { goal(cr, k); });
        sheet.draw(136 + k, [&](cairo_t* cr, int, int) { lollipop(cr, k); });
        sheet.draw(187 + k, [&](cairo_t* cr, int, int) { invert(cr, k); });
    }
    sheet.draw(37, [](cairo_t* cr, int, int) { snail(cr); });
    sheet.draw(38, [](cairo_t* cr, int, int) { rocket(cr); });

    keyTurn(sheet, 122, style::kGold, true);
    keyTurn(sheet, 209, Rgb{0.92, 0.22, 0.22}, false);
    keyTurn(sheet, 216, Rgb{0.30, 0.78, 0.30}, false);
    keyTurn(sheet, 223, Rgb{0.28, 0.48, 0.95}, false);

    for (int k = 0; k < 8; ++k) {
        sheet.draw(144 + k, [&](cairo_t* cr, int, int) { shield(cr, k); });
        sheet.draw(266 + k, [&](cairo_t* cr, int, int) { shield(cr, 8 + k); });
    }

    sheet.draw(176, [](cairo_t* cr, int, int) { glueBall(cr, 30, 30, 7); });
    sheet.draw(177, [](cairo_t* cr, int, int) { crate(cr); });
    sheet.draw(178, [](cairo_t* cr, int, int) { drink(cr); });
    for (int k = 0; k < 4; ++k) {
        sheet.draw(252 + k, [&](cairo_t* cr, int, int) { dynamite(cr, k); });
    }
}

} // namespace contentgen::elements
