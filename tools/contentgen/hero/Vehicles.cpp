/*
 * Paints the vehicles and boards that the figure rides, layer by layer from back to front. Each
 * vehicle function draws what lies behind the pilot, if anything, then the pilot through seated,
 * then the bodywork that covers his lower part. ride.yaw widens the shapes from front view to side
 * view, ride.bounce lifts the bodywork and ride.phase drives the moving parts. Bodies are drawn in
 * a cairo state scaled sideways about x = 30; the pilot and the road wheels are drawn outside it,
 * so they keep their proportions. The two boards draw no rider and take their position and tilt
 * directly.
 */
#include "Vehicles.h"

#include "HeroPaint.h"

#include <cmath>

namespace contentgen::hero {

namespace {

constexpr Rgb kHeliRed{0.90, 0.22, 0.20};
constexpr Rgb kHoverBlue{0.20, 0.62, 0.90};
constexpr Rgb kRubber{0.22, 0.22, 0.26};
constexpr Rgb kJeepYellow{1.0, 0.78, 0.15};
constexpr Rgb kTankGreen{0.42, 0.56, 0.26};
constexpr Rgb kGlass{0.70, 0.90, 1.0};

// Squeezes the side view of a vehicle toward its front view about x = cx.
double squeeze(double yaw)
{
    // A yaw of 1 gives the full width and 0.5 gives 0.69. A yaw of 0 still leaves 0.38, because a
    // vehicle seen from the front has a width of its own.
    return 0.38 + 0.62 * yaw;
}

void wheel(cairo_t* cr, double cx, double cy, double r, double phase)
{
    // cairo_arc joins its start to any current point with a line, so a leftover path has to go
    // first.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillLit(cr, kRubber, cx - r, cy - r, 2 * r, 2 * r, 1.4);
    cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * kPi);
    fillLit(cr, style::kMetal, cx - r / 2, cy - r / 2, r, r, 1.0);
    for (int k = 0; k < 3; ++k) {
        // A full phase turns the spokes by a third of a turn, which is the distance between two of
        // them. Phase 1 therefore looks like phase 0 and the animation loops without a jump.
        const double a = phase * 2 * kPi / 3 + k * 2 * kPi / 3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
    }
    strokeInk(cr, 1.1);
}

// The pose is taken by value, so hiding the legs does not touch the caller's pose. Call this
// outside the scaled state, or the pilot is squeezed along with the vehicle.
void seated(cairo_t* cr, GlimoPose pilot)
{
    pilot.nearLeg.show = false;
    pilot.farLeg.show = false;
    drawGlimo(cr, pilot);
}

} // namespace

void drawHelicopter(cairo_t* cr, const GlimoPose& pilot, const Ride& ride)
{
    const double cx = 30;
    const double sx = squeeze(ride.yaw);
    // y grows downward, so a positive bounce has to be negated to lift the bodywork. It is not
    // applied to the pilot, who is drawn where his pose puts him.
    const double by = -ride.bounce;
    // Tail boom and its rotor, behind everything.
    const double tail = -24 * ride.yaw;
    if (ride.yaw > 0.1) {
        cairo_move_to(cr, cx - 4, 40 + by);
        cairo_line_to(cr, cx + tail, 33 + by);
        cairo_line_to(cr, cx + tail, 38 + by);
        cairo_line_to(cr, cx - 4, 47 + by);
        cairo_close_path(cr);
        fillLit(cr, shade(kHeliRed, -0.1), cx + tail, 33 + by, 20, 14, 1.4);
        // The tail rotor is one line through the tip of the boom, 5 units each way, making a whole
        // turn per phase.
        const double ta = ride.phase * 2 * kPi;
        cairo_move_to(cr, cx + tail + std::cos(ta) * 5, 33 + by + std::sin(ta) * 5);
        cairo_line_to(cr, cx + tail - std::cos(ta) * 5, 33 + by - std::sin(ta) * 5);
        strokeInk(cr, 1.8);
    }
    // Skids.
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, sx, 1);
    cairo_move_to(cr, -17, 56 + by);
    cairo_line_to(cr, 19, 56 + by);
    cairo_curve_to(cr, 22, 56 + by, 23, 54 + by, 23, 53 + by);
    cairo_move_to(cr, -9, 56 + by);
    cairo_line_to(cr, -7, 49 + by);
    cairo_move_to(cr, 9, 56 + by);
    cairo_line_to(cr, 7, 49 + by);
    cairo_restore(cr);
    // cairo_restore undoes the scaling but keeps the path, so the skids are squeezed while the pen
    // that strokes them is not.
    strokeInk(cr, 2.0);
    seated(cr, pilot);
    // The tub he sits in, with a glass bubble over him.
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, sx, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, -21, 36 + by);
    cairo_curve_to(cr, -21, 52 + by, 21, 52 + by, 23, 36 + by);
    cairo_close_path(cr);
    fillLit(cr, kHeliRed, -21, 34 + by, 44, 18, 1.6);
    cairo_move_to(cr, -18, 41 + by);
    cairo_line_to(cr, 19, 41 + by);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The bubble goes over the pilot, so its fill has an opacity of only 0.22 to let him show
    // through.
    ellipsePath(cr, 1, 26 + by, 22, 16, Seam::Open);
    cairo_set_source_rgba(cr, kGlass.r, kGlass.g, kGlass.b, 0.22);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.15, 0.3, 0.45, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 1, 26 + by, 18, kPi * 1.1, kPi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Mast and rotor: the blades sweep through the phase.
    cairo_rectangle(cr, -1.5, 6 + by, 3, 5);
    fillInk(cr, style::kMetal, 1, 1.1);
    cairo_restore(cr);
    // Half a turn per phase is enough, since a two-bladed rotor then looks the same again. The
    // half length falls from 33 at phase 0 to 6 at phase 0.5, when the blades point toward the
    // viewer, and is back at 33 at phase 1.
    const double a = ride.phase * kPi;
    const double len = 27 * std::abs(std::cos(a)) + 6;
    ellipsePath(cr, cx, 7 + by, 27, 2.6, Seam::Open);
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.35, 0.18);
    cairo_fill(cr);
    cairo_move_to(cr, cx - len, 7 + by + std::sin(a) * 1.5);
    cairo_line_to(cr, cx + len, 7 + by - std::sin(a) * 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeOutlined(cr, shade(style::kMetal, -0.2), 1.6, 3.2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, 7 + by, 2.4, 0, 2 * kPi);
    fillLit(cr, kHeliRed, cx - 2.4, 4.6 + by, 4.8, 4.8, 1.1);
}

void drawHovercraft(cairo_t* cr, const GlimoPose& pilot, const Ride& ride)
{
    const double cx = 30;
    const double sx = squeeze(ride.yaw);
    const double by = -ride.bounce;
    // The fan at the back, in its cage.
    if (ride.yaw > 0.1) {
        const double fx = cx - 20 * ride.yaw;
        cairo_new_path(cr);
        // The fan is a narrow ellipse from the side, with a half width of 4, and opens toward 7 as
        // the craft turns to the front.
        ellipsePath(cr, fx, 30 + by, 4 + 3 * (1 - ride.yaw), 11, Seam::Open);
        fillLit(cr, style::kMetal, fx - 6, 19 + by, 12, 22, 1.4);
        const double a = ride.phase * 2 * kPi;
        for (int k = 0; k < 2; ++k) {
            // The blades are seen edge on, so each is a vertical line whose length follows the
            // sine. With a quarter turn between them, one is longest when the other vanishes.
            const double b = a + k * kPi / 2;
            cairo_move_to(cr, fx, 30 + by + std::sin(b) * 9);
            cairo_line_to(cr, fx, 30 + by - std::sin(b) * 9);
        }
        strokeInk(cr, 1.6);
    }
    GlimoPose p = pilot;
    seated(cr, p);
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, sx, 1);
    // Rubber skirt, puffing as it rides on its cushion.
    const double puffY = std::sin(ride.phase * 2 * kPi) * 0.8;
    // What puffY adds to the top it takes from the height, so the lower edge holds still: without
    // bounce, a puffY of 0.8 gives a top of 47.8, a height of 9.2 and a bottom of 57.
    roundedRect(cr, -27, 47 + by + puffY, 54, 10 - puffY, 5);
    fillLit(cr, kRubber, -27, 47 + by, 54, 10, 1.6);
    // Deck.
    cairo_move_to(cr, -25, 40 + by);
    cairo_line_to(cr, 26, 40 + by);
    cairo_curve_to(cr, 29, 40 + by, 29, 48 + by, 25, 48 + by);
    cairo_line_to(cr, -25, 48 + by);
    cairo_close_path(cr);
    fillLit(cr, kHoverBlue, -27, 40 + by, 56, 8, 1.6);
    cairo_move_to(cr, -20, 44 + by);
    cairo_line_to(cr, 22, 44 + by);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Handlebar post in front of the pilot.
    cairo_move_to(cr, 14, 41 + by);
    cairo_line_to(cr, 17, 30 + by);
    strokeInk(cr, 2.4);
    cairo_restore(cr);
    // Air cushion puffs.
    const double pp = ride.phase;
    // The puffs ignore the bounce and stay at ground level, drifting 4 units inward over a phase.
    puff(cr, 8 + 4 * pp, 58, 2.6, 0.6);
    puff(cr, 52 - 4 * pp, 58, 2.6, 0.6);
}

void drawJeep(cairo_t* cr, const GlimoPose& pilot, const Ride& ride)
{
    const double cx = 30;
    const double sx = squeeze(ride.yaw);
    const double by = -ride.bounce;
    // Painted first so that the body covers his lower part; the dip in its outline between the
    // seat back and the bonnet leaves the rest in view.
    seated(cr, pilot);
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, sx, 1);
    // Body with a bonnet in front and the seat's back behind.
    cairo_new_path(cr);
    cairo_move_to(cr, -27, 36 + by);
    cairo_line_to(cr, -16, 36 + by);
    cairo_line_to(cr, -14, 40 + by);
    cairo_line_to(cr, 12, 40 + by);
    cairo_line_to(cr, 14, 36 + by);
    cairo_line_to(cr, 27, 38 + by);
    cairo_curve_to(cr, 29, 39 + by, 29, 49 + by, 27, 50 + by);
    cairo_line_to(cr, -27, 50 + by);
    cairo_close_path(cr);
    fillLit(cr, kJeepYellow, -28, 36 + by, 56, 14, 1.6);
    // Windscreen frame and steering wheel.
    cairo_move_to(cr, 14, 37 + by);
    cairo_line_to(cr, 11, 25 + by);
    strokeInk(cr, 2.0);
    // A shorter and thinner pale stroke over the dark one leaves a rim of ink as the frame.
    cairo_move_to(cr, 13.5, 35 + by);
    cairo_line_to(cr, 11.5, 27 + by);
    cairo_set_source_rgba(cr, kGlass.r, kGlass.g, kGlass.b, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    ellipsePath(cr, 8, 35 + by, 1.6, 4, Seam::Open);
    strokeInk(cr, 1.6);
    // Head lamp and a stripe.
    cairo_new_path(cr);
    cairo_arc(cr, 26, 42 + by, 2, 0, 2 * kPi);
    fillInk(cr, {1, 1, 0.7}, 1, 1.0);
    cairo_move_to(cr, -24, 45 + by);
    cairo_line_to(cr, 22, 45 + by);
    setColor(cr, {0.9, 0.35, 0.15});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The wheel positions are squeezed by hand, 13 and 47 at yaw 1 but about 23.5 and 36.5 at yaw
    // 0, so the wheels stay round. They also leave out the bounce and keep to the ground while the
    // body moves.
    wheel(cr, cx - 17 * sx, 52, 6.5, ride.phase);
    wheel(cr, cx + 17 * sx, 52, 6.5, ride.phase);
}

void drawTank(cairo_t* cr, const GlimoPose& pilot, const Ride& ride)
{
    const double cx = 30;
    const double sx = squeeze(ride.yaw);
    const double by = -ride.bounce;
    // Firing throws the cannon back by 3 units. Turret, hull and tracks take 0.3 of that, so the
    // barrel slides into the turret.
    const double recoil = ride.firing ? -3 : 0;
    // Cannon, behind the turret.
    if (ride.yaw > 0.1) {
        cairo_rectangle(cr, cx + 6 + recoil, 33 + by, 22 * ride.yaw, 4.5);
        fillLit(cr, shade(kTankGreen, -0.1), cx + 6, 33 + by, 22, 4.5, 1.4);
        if (ride.firing) {
            // The flash is centred 2 units past the muzzle: at yaw 1 that is 30 + 6 - 3 + 22 + 2 =
            // 57. Like the cannon, it is left out near the front view.
            const double mx = cx + 6 + recoil + 22 * ride.yaw + 2;
            cairo_new_path(cr);
            for (int i = 0; i < 10; ++i) {
                const double a = i * kPi / 5;
                // Ten corners 36 degrees apart, with radii alternating between 6 and 2.5, make a
                // five-pointed star.
                const double r = (i % 2) ? 2.5 : 6;
                const double x = mx + std::cos(a) * r;
                const double y = 35 + by + std::sin(a) * r;
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            fillInk(cr, {1, 0.85, 0.2}, 1, 1.0);
        }
    }
    // The pilot stands in the hatch.
    GlimoPose p = pilot;
    p.y -= 3;
    seated(cr, p);
    cairo_save(cr);
    cairo_translate(cr, cx + recoil * 0.3, 0);
    cairo_scale(cr, sx, 1);
    // Turret.
    cairo_move_to(cr, -16, 42 + by);
    cairo_curve_to(cr, -15, 33 + by, 15, 33 + by, 16, 42 + by);
    cairo_close_path(cr);
    fillLit(cr, kTankGreen, -16, 33 + by, 32, 9, 1.6);
    // Hull.
    cairo_move_to(cr, -26, 42 + by);
    cairo_line_to(cr, 26, 42 + by);
    cairo_line_to(cr, 28, 47 + by);
    cairo_line_to(cr, -28, 47 + by);
    cairo_close_path(cr);
    fillLit(cr, shade(kTankGreen, 0.1), -28, 42 + by, 56, 5, 1.6);
    // Tracks with their wheels.
    roundedRect(cr, -27, 47, 54, 11, 5.5);
    fillLit(cr, kRubber, -27, 47, 54, 11, 1.6);
    cairo_restore(cr);
    for (int k = 0; k < 4; ++k) {
        // The spacing is scaled by sx but the circles are not, for the same reason as on the jeep.
        const double wx = cx + recoil * 0.3 + (-19 + k * 12.7) * sx;
        cairo_new_path(cr);
        cairo_arc(cr, wx, 52.5, 3.4, 0, 2 * kPi);
        fillLit(cr, style::kMetal, wx - 3.4, 49, 6.8, 6.8, 1.0);
    }
    // Tread marks move with the phase.
    for (int k = 0; k < 9; ++k) {
        // Marks stand 6 units apart and move 6 per phase, so each ends where the next one began.
        // fmod sends the last, at 48 + 6 = 54, back to 0 at the rear.
        const double tx = cx + recoil * 0.3 + (-24 + std::fmod(k * 6 + ride.phase * 6, 54.0)) * sx;
        cairo_move_to(cr, tx, 47.5);
        cairo_line_to(cr, tx, 49);
    }
    setColor(cr, {0.6, 0.6, 0.62});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drawSkateboard(cairo_t* cr, double x, double y, double tilt, double yaw)
{
    rotated(cr, x, y, tilt * kPi / 180, [&] {
        // Half the length of the deck, 21 from the side and 4 from the front. Wheels and turned-up
        // ends are placed from it, so they follow the yaw too.
        const double half = 4 + 17 * yaw;
        for (int k = -1; k <= 1; k += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, x + k * half * 0.7, y + 4.5, 2.6, 0, 2 * kPi);
            fillLit(cr, {0.95, 0.55, 0.2}, x - 3, y + 2, 6, 6, 1.1);
        }
        cairo_move_to(cr, x - half, y - 1.5);
        cairo_line_to(cr, x + half, y - 1.5);
        cairo_curve_to(cr, x + half + 4, y - 1.5, x + half + 4, y - 4.5, x + half + 3.5, y - 5);
        cairo_line_to(cr, x + half + 1, y + 1.8);
        cairo_line_to(cr, x - half - 1, y + 1.8);
        cairo_line_to(cr, x - half - 3.5, y - 5);
        cairo_curve_to(cr, x - half - 4, y - 4.5, x - half - 4, y - 1.5, x - half, y - 1.5);
        cairo_close_path(cr);
        fillLit(cr, {0.55, 0.30, 0.80}, x - half - 4, y - 5, 2 * half + 8, 7, 1.4);
    });
}

void drawSurfboard(cairo_t* cr, double x, double y, double tilt, double yaw)
{
    rotated(cr, x, y, tilt * kPi / 180, [&] {
        // Half length runs from 6 to 27. The nose reaches 3 units further on the right while the
        // tail stops at half, so x is not quite the middle of the board.
        const double half = 6 + 21 * yaw;
        cairo_move_to(cr, x - half, y + 1);
        cairo_curve_to(cr, x - half, y - 2.5, x + half * 0.6, y - 3, x + half + 3, y - 1.5);
        cairo_curve_to(cr, x + half, y + 3.5, x - half * 0.5, y + 4, x - half, y + 1);
        cairo_close_path(cr);
        fillLit(cr, {1.0, 0.95, 0.85}, x - half, y - 3, 2 * half + 3, 7, 1.4);
        cairo_move_to(cr, x - half + 3, y + 0.5);
        cairo_line_to(cr, x + half, y - 0.8);
        setColor(cr, {0.95, 0.35, 0.25});
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    });
}

} // namespace contentgen::hero
