/*
 * Paints the fish, bird, wasp and bulldozer, which move left and right and turn round, into the
 * element sheet. For a creature, one function chooses between a front and a side view by yaw,
 * where 0 faces right and 1 faces left; the side view is drawn facing right and turned about x =
 * 30. Further values made from the frame number drive the tail, wings or tracks.
 * paintTurningCreatures maps icon numbers to these values, through mirroredPair for the straight
 * loops and directly for the turns.
 */
#include "Creature.h"
#include "ElementSheets.h"

#include <cmath>

namespace contentgen::elements {

namespace {

constexpr Rgb kFish{1.00, 0.52, 0.20};
constexpr Rgb kFin{0.98, 0.80, 0.28};
constexpr Rgb kBird{0.30, 0.58, 0.96};
constexpr Rgb kBeak{1.00, 0.78, 0.18};
constexpr Rgb kWaspYellow{1.00, 0.82, 0.14};
constexpr Rgb kDozer{1.00, 0.74, 0.10};
constexpr Rgb kTrack{0.30, 0.30, 0.34};

// --- fish ------------------------------------------------------------------
void fishSide(cairo_t* cr, double tail)
{
    // A tail of -1 to 1 swings the fin by up to 0.45 radians about (14, 31). Cairo fixes path
    // points when they are added, so the restore leaves the turned shape in place, while the
    // fill's box is given in cell coordinates.
    const double ta = tail * 0.45;
    cairo_save(cr);
    cairo_translate(cr, 14, 31);
    cairo_rotate(cr, ta);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, -10, -10);
    cairo_curve_to(cr, -7, -3, -7, 3, -10, 10);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillLit(cr, kFin, 4, 20, 12, 22);
    cairo_move_to(cr, 22, 20);
    cairo_curve_to(cr, 26, 11, 36, 12, 38, 20);
    cairo_close_path(cr);
    fillLit(cr, kFin, 22, 12, 16, 8);
    litBall(cr, kFish, 31, 31, 19, 13);
    for (int j = 0; j < 2; ++j) {
        cairo_move_to(cr, 22 + j * 6, 22);
        cairo_curve_to(cr, 25 + j * 6, 28, 25 + j * 6, 34, 22 + j * 6, 40);
        setColor(cr, shade(kFish, -0.3), 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 28, 34);
    cairo_curve_to(cr, 32, 40 + tail, 36, 38, 33, 33);
    fillInk(cr, kFin, 1.0, 1.5);
    eye(cr, 41, 27, 5.5, 0.6, 0);
    cairo_move_to(cr, 47, 35);
    cairo_curve_to(cr, 45, 37, 43, 37, 41, 36);
    strokeInk(cr, 1.6);
}

// From the front, the tail's swing becomes a sideways shift of the fin above the body, four pixels
// either way.
void fishFront(cairo_t* cr, double tail)
{
    cairo_move_to(cr, 30 + tail * 4, 20);
    cairo_line_to(cr, 26 + tail * 4, 10);
    cairo_line_to(cr, 34 + tail * 4, 10);
    cairo_close_path(cr);
    fillLit(cr, kFin, 26, 10, 8, 10);
    cairo_move_to(cr, 30, 29);
    cairo_curve_to(cr, 16, 34, 14, 44, 18, 46);
    cairo_move_to(cr, 30, 29);
    cairo_curve_to(cr, 44, 34, 46, 44, 42, 46);
    setColor(cr, kFin);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    litBall(cr, kFish, 30, 31, 12, 13);
    eye(cr, 24.5, 28, 5, 0, 0.1);
    eye(cr, 35.5, 28, 5, 0, 0.1);
    circlePath(cr, 30, 38, 2.6);
    fillInk(cr, shade(kFish, -0.45), 1.0, 1.2);
}

void fish(cairo_t* cr, double yaw, double tail)
{
    if (showsFront(yaw)) {
        fishFront(cr, tail);
    } else {
        turned(cr, 30, yaw, [&] { fishSide(cr, tail); });
    }
}

// --- bird ------------------------------------------------------------------
void wing(cairo_t* cr, double sx, double sy, double angle, double len, Rgb c)
{
    // The wing is built with its shoulder at the origin and its tip towards negative x, so a
    // positive angle lifts the tip. The fill's box stays the same at any angle.
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -len * 0.3, -len * 0.5, -len * 0.9, -len * 0.55, -len, -len * 0.15);
    cairo_curve_to(cr, -len * 0.8, -len * 0.05, -len * 0.75, len * 0.1, -len * 0.55, len * 0.12);
    cairo_curve_to(cr, -len * 0.45, len * 0.2, -len * 0.2, len * 0.25, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillLit(cr, c, sx - len, sy - len, len, len);
}

// The angle goes from -1.0 at flap 0.75 to 0.8 at flap 0.25. Flap 0 and flap 1 are the same pose,
// so a loop holding both would stall for a frame.
double wingAngle(double flap)
{
    return 0.9 * std::sin(2 * kPi * flap) - 0.1;
}

void birdSide(cairo_t* cr, double flap)
{
    const double wa = wingAngle(flap);
    const double bob = -1.5 * std::sin(2 * kPi * flap);
    // The far wing is darker, sits 0.35 radians higher and goes down before the body; the near one
    // is painted last, in front.
    wing(cr, 30, 28 + bob, wa + 0.35, 20, shade(kBird, -0.25));
    cairo_move_to(cr, 16, 34 + bob);
    cairo_line_to(cr, 5, 30 + bob);
    cairo_line_to(cr, 7, 36 + bob);
    cairo_line_to(cr, 4, 41 + bob);
    cairo_line_to(cr, 17, 39 + bob);
    cairo_close_path(cr);
    fillLit(cr, shade(kBird, -0.1), 4, 30, 13, 11);
    litBall(cr, kBird, 30, 34 + bob, 15, 12);
    ellipsePath(cr, 32, 38 + bob, 9, 6);
    setColor(cr, shade(kBird, 0.6));
    cairo_fill(cr);
    cairo_move_to(cr, 43, 28 + bob);
    cairo_line_to(cr, 53, 32 + bob);
    cairo_line_to(cr, 43, 35 + bob);
    cairo_close_path(cr);
    fillLit(cr, kBeak, 43, 28, 10, 7, 1.6);
    eye(cr, 38, 28 + bob, 5, 0.6, 0);
    wing(cr, 28, 30 + bob, wa, 22, kBird);
}

void birdFront(cairo_t* cr, double flap)
{
    const double wa = wingAngle(flap);
    const double bob = -1.5 * std::sin(2 * kPi * flap);
    bothSides(cr, [&] {
        cairo_save(cr);
        cairo_translate(cr, 30, 30 + bob);
        // This wing reaches towards positive x, so the angle changes sign to make a rising wa lift
        // the tip here too.
        cairo_rotate(cr, -wa * 0.8);
        cairo_move_to(cr, 6, 0);
        cairo_curve_to(cr, 14, -12, 24, -10, 27, -4);
        cairo_curve_to(cr, 22, 0, 16, 6, 6, 6);
        cairo_close_path(cr);
        cairo_restore(cr);
        fillLit(cr, kBird, 36, 20, 22, 16);
    });
    litBall(cr, kBird, 30, 34 + bob, 13, 13);
    ellipsePath(cr, 30, 40 + bob, 8, 6);
    setColor(cr, shade(kBird, 0.6));
    cairo_fill(cr);
    eye(cr, 25, 29 + bob, 4.6, 0, 0.2);
    eye(cr, 35, 29 + bob, 4.6, 0, 0.2);
    cairo_move_to(cr, 27, 34 + bob);
    cairo_line_to(cr, 33, 34 + bob);
    cairo_line_to(cr, 30, 40 + bob);
    cairo_close_path(cr);
    fillLit(cr, kBeak, 27, 34, 6, 6, 1.5);
}

void bird(cairo_t* cr, double yaw, double flap)
{
    if (showsFront(yaw)) {
        birdFront(cr, flap);
    } else {
        turned(cr, 30, yaw, [&] { birdSide(cr, flap); });
    }
}

// --- wasp ------------------------------------------------------------------
void waspWings(cairo_t* cr, double buzz, double cx, double spread)
{
    // The two wings lie half a radian apart and swing by 0.7 radians as buzz goes from 0 to 1: the
    // first from -0.5 to -1.2, before spread scales the angle.
    for (int j = 0; j < 2; ++j) {
        const double a = -0.5 - buzz * 0.7 + j * 0.5;
        cairo_save(cr);
        cairo_translate(cr, cx, 26);
        cairo_rotate(cr, a * spread);
        ellipsePath(cr, 0, -9, 5, 10);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.88, 0.96, 1.0, 0.7);
        cairo_fill_preserve(cr);
        setColor(cr, shade(style::kInk, 0.3), 0.8);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void waspSide(cairo_t* cr, double buzz)
{
    // Faces right like every side view here; the left set is mirrored.
    cairo_move_to(cr, 8, 40);
    cairo_line_to(cr, 2, 44);
    cairo_line_to(cr, 9, 44.5);
    cairo_close_path(cr);
    fillInk(cr, style::kInk, 1.0, 1.2);
    // The stripes are taller than the abdomen and the clip trims them to it. The outline is traced
    // again after the restore, since under the clip its outer half would be lost.
    cairo_save(cr);
    ellipsePath(cr, 21, 38, 14, 10);
    cairo_clip_preserve(cr);
    fillLit(cr, kWaspYellow, 7, 28, 28, 20);
    for (int j = 0; j < 3; ++j) {
        cairo_rectangle(cr, 11 + j * 7, 26, 3.5, 26);
    }
    setColor(cr, style::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
    ellipsePath(cr, 21, 38, 14, 10);
    strokeInk(cr);
    litBall(cr, kWaspYellow, 40, 31, 10, 9.5);
    eye(cr, 44, 29, 4.6, 0.6, 0.1);
    angryBrows(cr, 44, 44, 24, 3.5);
    cairo_move_to(cr, 41, 22);
    cairo_curve_to(cr, 41, 16, 46, 13, 49, 14);
    strokeInk(cr, 1.6);
    for (int j = 0; j < 3; ++j) {
        cairo_move_to(cr, 18 + j * 6, 47);
        cairo_line_to(cr, 16 + j * 6, 53);
    }
    strokeInk(cr, 1.6);
    // In the side view the wings come last and the body shows through them; the front view paints
    // them first, behind the body.
    waspWings(cr, buzz, 27, 1.0);
}

void waspFront(cairo_t* cr, double buzz)
{
    bothSides(cr, [&] { waspWings(cr, buzz, 38, 1.5); });
    cairo_save(cr);
    ellipsePath(cr, 30, 42, 10, 10);
    cairo_clip_preserve(cr);
    fillLit(cr, kWaspYellow, 20, 32, 20, 20);
    cairo_rectangle(cr, 18, 42, 24, 3.5);
    cairo_rectangle(cr, 18, 48, 24, 3.5);
    setColor(cr, style::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
    ellipsePath(cr, 30, 42, 10, 10);
    strokeInk(cr);
    litBall(cr, kWaspYellow, 30, 28, 10, 9.5);
    eye(cr, 26, 27, 4, 0, 0.2);
    eye(cr, 34, 27, 4, 0, 0.2);
    angryBrows(cr, 26, 34, 22, 3.2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 30 + side * 3, 19);
        cairo_curve_to(cr, 30 + side * 4, 13, 30 + side * 8, 11, 30 + side * 10, 12);
    }
    strokeInk(cr, 1.6);
}

void wasp(cairo_t* cr, double yaw, double buzz)
{
    if (showsFront(yaw)) {
        waspFront(cr, buzz);
    } else {
        turned(cr, 30, yaw, [&] { waspSide(cr, buzz); });
    }
}

// --- bulldozer ---------------------------------------------------------------
void treads(cairo_t* cr, double x, double w, double bob, double roll)
{
    roundedRect(cr, x, 44 + bob, w, 13, 6.5);
    fillLit(cr, kTrack, x, 44, w, 13);
    // There are at least two wheels, as the spacing divides by wheels - 1. A width of 40 from x =
    // 6 gives three, at 12.5, 26 and 39.5; a width of 13 gives two on the same centre, the second
    // covering the first.
    const int wheels = std::max(2, static_cast<int>(w / 11));
    for (int j = 0; j < wheels; ++j) {
        const double cx = x + 6.5 + j * (w - 13) / (wheels - 1);
        circlePath(cr, cx, 50.5 + bob, 4);
        fillLit(cr, style::kMetal, cx - 4, 46, 8, 8, 1.4);
        const double a = roll + j;
        cairo_move_to(cr, cx, 50.5 + bob);
        cairo_line_to(cr, cx + 3.5 * std::cos(a), 50.5 + bob + 3.5 * std::sin(a));
        strokeInk(cr, 1.2);
    }
}

void dozerSide(cairo_t* cr, double bob, double roll)
{
    // The tracks get a bob of 0 and the blade's foot stays at y = 56, so the upper parts shake
    // while the machine keeps its place on the ground.
    treads(cr, 6, 40, 0, roll);
    cairo_move_to(cr, 40, 40 + bob);
    cairo_line_to(cr, 49, 36 + bob);
    strokeInk(cr, 3.5);
    cairo_move_to(cr, 48, 27 + bob);
    cairo_curve_to(cr, 55, 32 + bob, 55, 48 + bob, 50, 56);
    cairo_line_to(cr, 46, 56);
    cairo_curve_to(cr, 50, 46 + bob, 50, 34 + bob, 45, 29 + bob);
    cairo_close_path(cr);
    fillLit(cr, style::kMetal, 45, 27, 10, 29);
    roundedRect(cr, 8, 28 + bob, 36, 17, 3);
    fillLit(cr, kDozer, 8, 28, 36, 17);
    roundedRect(cr, 12, 10 + bob, 20, 20, 4);
    fillLit(cr, kDozer, 12, 10, 20, 20);
    roundedRect(cr, 15, 13 + bob, 15, 11, 2.5);
    fillInk(cr, Rgb{0.72, 0.9, 1.0}, 1.0, 1.6);
    eye(cr, 22, 19 + bob, 3.4, 0.7, 0.1);
    eye(cr, 28, 19 + bob, 3.4, 0.7, 0.1);
    angryBrows(cr, 22, 28, 14.5 + bob, 3);
    roundedRect(cr, 35, 20 + bob, 4, 9, 1);
    fillInk(cr, kTrack, 1.0, 1.4);
    cairo_rectangle(cr, 10, 37 + bob, 32, 3);
    setColor(cr, style::kInk, 0.6);
    cairo_fill(cr);
}

void dozerFront(cairo_t* cr, double bob, double roll)
{
    treads(cr, 4, 13, 0, roll);
    treads(cr, 43, 13, 0, roll);
    roundedRect(cr, 16, 10 + bob, 28, 22, 4);
    fillLit(cr, kDozer, 16, 10, 28, 22);
    roundedRect(cr, 19, 13 + bob, 22, 12, 2.5);
    fillInk(cr, Rgb{0.72, 0.9, 1.0}, 1.0, 1.6);
    eye(cr, 26, 19 + bob, 3.6, 0, 0.2);
    eye(cr, 34, 19 + bob, 3.6, 0, 0.2);
    angryBrows(cr, 26, 34, 14 + bob, 3);
    // The blade comes after the tracks and the cab because it is nearest the viewer. Its lower
    // edge is fixed while the upper one follows bob.
    cairo_move_to(cr, 6, 34 + bob);
    cairo_curve_to(cr, 20, 31 + bob, 40, 31 + bob, 54, 34 + bob);
    cairo_line_to(cr, 54, 54);
    cairo_curve_to(cr, 40, 52, 20, 52, 6, 54);
    cairo_close_path(cr);
    fillLit(cr, style::kMetal, 6, 31, 48, 23);
    for (int j = 0; j < 4; ++j) {
        cairo_move_to(cr, 14 + j * 11, 36 + bob);
        cairo_line_to(cr, 14 + j * 11, 50);
    }
    setColor(cr, shade(style::kMetal, -0.35));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void dozer(cairo_t* cr, double yaw, double bob, double roll)
{
    if (showsFront(yaw)) {
        dozerFront(cr, bob, roll);
    } else {
        turned(cr, 30, yaw, [&] { dozerSide(cr, bob, roll); });
    }
}

// right and left are the first icons of the two sets, in that order. Frame k has the same pose in
// both, with yaw 0 and yaw 1. The lambdas refer to k, so draw has to call them before it returns.
template <typename Paint> void mirroredPair(Sheet& sheet, int right, int left, int count, Paint paint)
{
    for (int k = 0; k < count; ++k) {
        sheet.draw(right + k, [&](cairo_t* cr, int, int) { paint(cr, 0.0, k); });
        sheet.draw(left + k, [&](cairo_t* cr, int, int) { paint(cr, 1.0, k); });
    }
}

} // namespace

void paintTurningCreatures(Sheet& sheet)
{
    // Bulldozer: 57-59 right, 60-64 turning right to left, 65-67 left; the
    // outer frames of each loop sit a pixel up and down.
    auto dozerFrame = [](cairo_t* cr, double yaw, int k) { dozer(cr, yaw, k - 1.0, k * 0.7); };
    mirroredPair(sheet, 57, 65, 3, dozerFrame);
    // Yaw runs from 1/6 to 5/6, as the loops already hold the full side views. The wheels step on
    // by 0.7 a frame as they do there.
    for (int k = 0; k < 5; ++k) {
        sheet.draw(60 + k, [&](cairo_t* cr, int, int) { dozer(cr, (k + 1) / 6.0, 0, k * 0.7); });
    }

    // Fish: 78-80 right, 81-83 left (79 and 82 hold the tail straight), 84-88 the turn.
    auto fishFrame = [](cairo_t* cr, double yaw, int k) { fish(cr, yaw, k - 1.0); };
    mirroredPair(sheet, 78, 81, 3, fishFrame);
    for (int k = 0; k < 5; ++k) {
        // The sine keeps the tail within -1 to 1 and swings it unevenly: 0, 0.99, -0.26, -0.93,
        // 0.49.
        sheet.draw(84 + k, [&](cairo_t* cr, int, int) { fish(cr, (k + 1) / 6.0, std::sin(k * 1.7)); });
    }

    // Bird: 90-97 right, 98-105 left, then the two turns with the wings still beating.
    auto birdFrame = [](cairo_t* cr, double yaw, int k) { bird(cr, yaw, k / 8.0); };
    // The beat is cut into eighths and frame 7 stands at 7/8, so frame 0 follows without a
    // repeated pose.
    mirroredPair(sheet, 90, 98, 8, birdFrame);
    // 106 to 113 turn from right to left and 114 to 121 from left to right, with yaw in ninths.
    // Frame k has the same wing pose in both.
    for (int k = 0; k < 8; ++k) {
        sheet.draw(106 + k, [&](cairo_t* cr, int, int) { bird(cr, (k + 1) / 9.0, k / 8.0); });
        sheet.draw(114 + k, [&](cairo_t* cr, int, int) { bird(cr, 1 - (k + 1) / 9.0, k / 8.0); });
    }

    // Wasp: 195-198 left, 199-202 right, wings at four beats; 203 (almost
    // left) to 207 (almost right) turn it round.
    auto waspFrame = [](cairo_t* cr, double yaw, int k) { wasp(cr, yaw, k / 3.0); };
    // The right set has the higher numbers here, so 199 goes first. Thirds let buzz reach 1 in the
    // fourth frame.
    mirroredPair(sheet, 199, 195, 4, waspFrame);
    for (int k = 0; k < 5; ++k) {
        // Yaw falls from 5/6 to 1/6, and the fifth frame starts the beat again at 0.
        sheet.draw(203 + k, [&](cairo_t* cr, int, int) { wasp(cr, 1 - (k + 1) / 6.0, (k % 4) / 3.0); });
    }
}

} // namespace contentgen::elements
