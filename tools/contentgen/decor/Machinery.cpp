/*
 * Draws the moving and static machines of the decor with cairo, into a cell of 64 by 64 pixels
 * whose origin is the top-left corner. machinePainter turns a name into a painter, and the caller
 * then runs that painter with a context, a frame and an icon number. Animated painters derive
 * positions from the frame, while the ledge, bridge, trapdoor and electrode look at the icon; the
 * last two lay a ground tile first and draw on top of it. Nothing is kept between calls, and
 * random shapes are seeded from the frame. Within a painter the order of drawing matters, since
 * later shapes cover earlier ones.
 */
#include "Rng.h"
#include "decor/Draw.h"
#include "decor/Ground.h"
#include "decor/Painters.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <cmath>
#include <string>

// The devices of the decor: fans, springs, bars, conveyors, crushers, saws,
// switches, teleporters, the lightning source, the vanishing ledge, the rope
// bridge, the trapdoor and the charging post. Their solid parts sit exactly
// on the solid quarters the game gives them.
namespace contentgen::decor {
namespace {

const Rgb kSteel = style::kMetal;
const Rgb kDarkSteel = shade(style::kMetal, -0.45);
const Rgb kRed{0.90, 0.25, 0.22};
const Rgb kHazard = style::kGold;

// A fan set into the floor and blowing up; the others are this one turned.
void fanUp(cairo_t* cr, int frame)
{
    // Faint air lines above the fan: open space, the hero sees through.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 3; ++k) {
        const double x = 14 + k * 18;
        // The remainder makes the lines climb 6 pixels a frame and start over after three frames,
        // as 3 * 6 = 18. In frame 0 the lines start at y = 40, 31 and 40; in frame 1 at 34, 25 and
        // 34. The lowest start is 40, which keeps them clear of the housing at 48.
        const double y0 = 40 - ((frame * 6 + k * 9) % 18);
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y0 - 14);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // Housing in the bottom quarter row, in warning colours: it blows the hero away.
    roundedRect(cr, 1, 48, 62, 15, 3);
    fillLit(cr, kHazard, 1, 48, 62, 15);
    cairo_save(cr);
    roundedRect(cr, 1, 48, 62, 15, 3);
    cairo_clip(cr);
    setColor(cr, style::kInk, 0.85);
    // Slanted stripes 6 wide with gaps of 6. They start left of the housing and run past its right
    // end so that both ends are striped; the clip cuts off the surplus.
    for (int x = -8; x < 72; x += 12) {
        cairo_move_to(cr, x, 63);
        cairo_line_to(cr, x + 6, 63);
        cairo_line_to(cr, x + 12, 48);
        cairo_line_to(cr, x + 6, 48);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, 5, 49.5, 54, 8, 2);
    setColor(cr, kDarkSteel);
    cairo_fill_preserve(cr);
    strokeInk(cr, 1.2, Caps::Keep);
    // Blades seen edge-on, turning.
    for (int k = 0; k < 3; ++k) {
        // The blades stand 120 degrees apart and turn 40 degrees a frame, so after three frames
        // they fall onto one another's places and the loop closes together with the air lines.
        const double a = frame * 2 * kPi / 9 + k * 2 * kPi / 3;
        const double x = 32 + 20 * std::cos(a);
        // Seen from the side, a blade is narrowest (5) at the far left or right, where the sine is
        // 0, and widest (13) in the middle. This keeps it within the dark slot from x = 5 to 59 at
        // any angle.
        const double w = 5 + 8 * std::fabs(std::sin(a));
        roundedRect(cr, x - w / 2, 50.5, w, 6, 1.5);
        setColor(cr, std::sin(a) > 0 ? Rgb{1, 1, 1} : shade(kSteel, 0.2));
        cairo_fill(cr);
    }
    circlePath(cr, 32, 53.5, 3);
    fillInk(cr, kRed, 1.0, 1.2, Caps::Keep);
}
void fanLeft(cairo_t* cr, int f, int)
{
    // Cairo's y axis points down, so positive angles turn clockwise on screen. A quarter turn
    // backwards moves the housing from the bottom to the right edge and makes the air lines run
    // left.
    rotated(cr, 32, 32, -kPi / 2, [&] { fanUp(cr, f); });
}
void fanRight(cairo_t* cr, int f, int)
{
    rotated(cr, 32, 32, kPi / 2, [&] { fanUp(cr, f); });
}
// Adapts fanUp, which takes no icon, to the three arguments the table of painters needs.
void fanUpPainter(cairo_t* cr, int f, int)
{
    fanUp(cr, f);
}
void fanDown(cairo_t* cr, int f, int)
{
    rotated(cr, 32, 32, kPi, [&] { fanUp(cr, f); });
}

// Bars to hang from, running the full width so neighbours join.
void bar(cairo_t* cr, int, int)
{
    // The bar reaches 2 pixels past both sides of the cell, so its end edges fall outside and no
    // line shows where two bars meet.
    cairo_rectangle(cr, -2, 8, 68, 7);
    fillLit(cr, kSteel, 0, 8, 64, 7, 1.6);
    // The clamps sit 32 apart, and the gap from 48 to the next cell's 16 is also 32, so a row of
    // bars stays evenly spaced.
    for (int x : {16, 48}) {
        cairo_rectangle(cr, x - 2, 7, 4, 9);
        setColor(cr, kDarkSteel);
        cairo_fill(cr);
    }
}

// Two strands twist round each other as sine waves half a period apart. The period is 32 pixels,
// so two whole waves fit the cell and both strands are at y = 11 at x = 0 and x = 64; another
// period would have to divide 64 to keep the joint with a neighbour.
void vine(cairo_t* cr, int, int)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, -1, 11);
        for (int x = 0; x <= 64; x += 4) {
            cairo_line_to(cr, x, 11 + 2.2 * std::sin(2 * kPi * (x / 32.0) + k * kPi));
        }
        strokeOutlined(cr, k ? Rgb{0.40, 0.62, 0.22} : Rgb{0.52, 0.72, 0.28}, 2.5, 4.5);
    }
    for (int x : {10, 42}) {
        ellipsePath(cr, x, 18, 3.5, 5.5);
        fillInk(cr, style::kGrass, 1.0, 1.2, Caps::Keep);
    }
}

// Spring block: a steel box, solid all over, whose red pad sinks into it as
// the spring is pressed (209 stretched ... 213 pressed down).
void spring(cairo_t* cr, int frame, int)
{
    roundedRect(cr, 1, 1, 62, 62, 5);
    fillLit(cr, kSteel, 1, 1, 62, 62);
    roundedRect(cr, 7, 5, 50, 45, 3);
    setColor(cr, shade(kSteel, -0.6));
    cairo_fill(cr);
    // The pad sinks 3 pixels a frame, from 5 in frame 0 to 17 in frame 4. The coil's upper end
    // follows at pad + 12, just below the pad, while its foot stays at 49, so its eight strokes
    // flatten from 4 pixels of height to 2.5.
    const double pad = 5 + frame * 3.0;
    // The coil between the pad and the floor of the box.
    const double y0 = pad + 12, y1 = 49;
    const int turns = 4;
    cairo_move_to(cr, 14, y1);
    for (int k = 0; k <= turns * 2; ++k) {
        const double y = y1 - (y1 - y0) * k / (turns * 2.0);
        cairo_line_to(cr, k % 2 ? 50 : 14, y);
    }
    setColor(cr, style::kGold);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Preserving the path lets the thin light line run along the middle of the same wire.
    cairo_stroke_preserve(cr);
    setColor(cr, shade(style::kGold, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, 6, pad - 3, 52, 14, 5);
    fillLit(cr, kRed, 6, pad - 3, 52, 14);
    ellipsePath(cr, 20, pad + 1, 8, 2.2);
    setColor(cr, Rgb{1, 1, 1}, 0.6);
    cairo_fill(cr);
    for (int x : {14, 32, 50}) {
        circlePath(cr, x, 57, 2);
        setColor(cr, shade(kSteel, -0.4));
        cairo_fill(cr);
    }
}

void electrode(cairo_t* cr, int, int icon)
{
    // All four sides are exposed, so the block is outlined all round and does not run into its
    // neighbours; which quarters are solid comes from the icon.
    GroundTile s = groundTile("metal.tblr", icon);
    paintGround(cr, s);
    roundedRect(cr, 22, 26, 20, 30, 4);
    fillLit(cr, Rgb{0.85, 0.55, 0.25}, 22, 26, 20, 30);
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 23, 31 + k * 6);
        cairo_line_to(cr, 41, 29 + k * 6);
    }
    setColor(cr, shade(Rgb{0.85, 0.55, 0.25}, -0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 26, 56);
    cairo_line_to(cr, 32, 63);
    cairo_line_to(cr, 38, 56);
    cairo_close_path(cr);
    fillInk(cr, Rgb{0.95, 0.95, 0.7}, 1.0, 1.5, Caps::Keep);
    glow(cr, 32, 60, 8, Rgb{0.7, 0.9, 1.0}, 0.7);
}

void lightning(cairo_t* cr, int frame, int)
{
    // Seeding with the frame gives a different bolt per frame, yet the same one whenever that
    // frame is drawn again.
    Rng rng(0x51A9 + frame);
    double pts[9][2];
    for (int k = 0; k <= 8; ++k) {
        // The first point is pinned to x = 32, the x of the electrode's tip; the others, the last
        // included, stray up to 12 pixels to either side.
        pts[k][0] = 32 + (k == 0 ? 0 : rng.range(-12, 12));
        pts[k][1] = k * 8.0;
    }
    glow(cr, 32, 32, 30, Rgb{0.6, 0.8, 1.0}, 0.35);
    // The points are fixed before this loop so that the three passes retrace one bolt: a wide blue
    // haze, a paler band and a thin white core.
    for (int pass = 0; pass < 3; ++pass) {
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        for (int k = 1; k <= 8; ++k)
            cairo_line_to(cr, pts[k][0], pts[k][1]);
        const double w[3] = {7, 4, 1.6};
        const Rgb c[3] = {Rgb{0.35, 0.55, 1.0}, Rgb{0.75, 0.88, 1.0}, Rgb{1, 1, 1}};
        setColor(cr, c[pass], pass == 0 ? 0.6 : 1.0);
        cairo_set_line_width(cr, w[pass]);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }
}

// Conveyor belt in the top half; the treads move 2 pixels a frame.
void conveyor(cairo_t* cr, int frame, int)
{
    cairo_rectangle(cr, -2, 2, 68, 28);
    fillLit(cr, Rgb{0.25, 0.25, 0.30}, 0, 2, 64, 28);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 4, 64, 24);
    cairo_clip(cr);
    // Treads are 12 apart, so after six frames of 2 pixels the pattern has moved by one tread and
    // repeats. Starting at -12 lets a tread slide in from the left as others leave on the right.
    for (int x = -12; x < 76; x += 12) {
        const double tx = x + frame * 2;
        cairo_move_to(cr, tx, 4);
        cairo_line_to(cr, tx + 4, 4);
        cairo_line_to(cr, tx + 8, 8);
        cairo_line_to(cr, tx + 4, 8);
        cairo_close_path(cr);
        cairo_move_to(cr, tx + 8, 24);
        cairo_line_to(cr, tx + 4, 24);
        cairo_line_to(cr, tx, 28);
        cairo_line_to(cr, tx + 4, 28);
        cairo_close_path(cr);
    }
    setColor(cr, Rgb{0.55, 0.55, 0.60});
    cairo_fill(cr);
    for (int k = 0; k < 2; ++k) {
        const double cx = 16 + k * 32;
        circlePath(cr, cx, 16, 8);
        fillLit(cr, kSteel, cx - 8, 8, 16, 16, 1.5);
        // The rollers turn clockwise with the belt; half a turn over the six frames
        // brings the two-ended spoke back onto itself.
        const double a = frame * kPi / 6;
        cairo_move_to(cr, cx, 16);
        cairo_line_to(cr, cx + 6 * std::cos(a), 16 + 6 * std::sin(a));
        cairo_move_to(cr, cx, 16);
        cairo_line_to(cr, cx - 6 * std::cos(a), 16 - 6 * std::sin(a));
        setColor(cr, kDarkSteel);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        circlePath(cr, cx, 16, 2);
        setColor(cr, style::kInk);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Crusher: 317 slammed onto the floor, 323 drawn up under the ceiling.
void crusher(cairo_t* cr, int frame, int)
{
    // The lower edge of the head goes from 62 in frame 0 to 17 in frame 6, and the other parts are
    // placed from it. The shaft's height is bottom - 12, 5 pixels in frame 6, and would turn
    // negative from frame 7 on, so the frame must stay at 6 or below.
    const double bottom = 62 - frame * 7.5;
    // The shaft from the ceiling.
    cairo_rectangle(cr, 26, -2, 12, bottom - 12);
    fillLit(cr, kSteel, 26, 0, 12, bottom - 12, 1.6);
    roundedRect(cr, 6, bottom - 18, 52, 18, 3);
    fillLit(cr, shade(kSteel, -0.15), 6, bottom - 18, 52, 18);
    cairo_save(cr);
    roundedRect(cr, 7, bottom - 17, 50, 6, 2);
    cairo_clip(cr);
    setColor(cr, kHazard);
    cairo_paint(cr);
    setColor(cr, style::kInk);
    for (int x = 0; x < 64; x += 10) {
        cairo_move_to(cr, x, bottom - 11);
        cairo_line_to(cr, x + 5, bottom - 17);
        cairo_line_to(cr, x + 10, bottom - 17);
        cairo_line_to(cr, x + 5, bottom - 11);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // Teeth under the head.
    for (int k = 0; k < 5; ++k) {
        const double x = 10 + k * 11;
        cairo_move_to(cr, x, bottom - 1);
        cairo_line_to(cr, x + 5.5, bottom + 1.5);
        cairo_line_to(cr, x + 11, bottom - 1);
    }
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Impact marks, mirrored about x = 32, belong to the slammed position alone.
    if (frame == 0) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 32 + s * 28, 50);
            cairo_line_to(cr, 32 + s * 31, 44);
            cairo_move_to(cr, 32 + s * 28, 57);
            cairo_line_to(cr, 32 + s * 32, 56);
        }
        strokeInk(cr, 1.8, Caps::Keep);
    }
}

// Circular saw rising out of a floor slot; 12 teeth, 5 degrees a frame so
// the six frames loop onto the next tooth.
void saw(cairo_t* cr, int frame, int)
{
    const double cx = 32, cy = 60, r = 27;
    const double turn = frame * (2 * kPi / 12 / 6);
    // The first line_to below acts as a move only while there is no current point, so a leftover
    // path has to be cleared.
    cairo_new_path(cr);
    for (int k = 0; k < 12; ++k) {
        const double a0 = turn + k * 2 * kPi / 12;
        // The tip comes 55 percent of the way to the next tooth, 16.5 of 30 degrees, so a tooth
        // rises more gently than it falls.
        const double a1 = a0 + 2 * kPi / 12 * 0.55;
        cairo_line_to(cr, cx + (r - 6) * std::cos(a0), cy + (r - 6) * std::sin(a0));
        cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
    }
    cairo_close_path(cr);
    fillLit(cr, Rgb{0.86, 0.88, 0.92}, cx - r, cy - r, 2 * r, 2 * r, 1.8);
    circlePath(cr, cx, cy, r - 11);
    setColor(cr, Rgb{0.70, 0.73, 0.80});
    cairo_fill(cr);
    // Motion streaks.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r - 8, kPi + 0.3 + turn, kPi + 1.2 + turn);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, 5);
    fillInk(cr, kRed, 1.0, 1.5, Caps::Keep);
    // Drawn last to hide the blade below y = 57, leaving just the top of the hub in sight.
    roundedRect(cr, 2, 57, 60, 9, 2);
    fillLit(cr, kDarkSteel, 2, 57, 60, 9, 1.6);
}

void switchLever(cairo_t* cr, int frame, int)
{
    const bool on = frame == 1;
    // Angle from the vertical in radians, about 31 degrees: the lever leans right when on and left
    // when off. A frame other than 1 counts as off.
    const double a = on ? 0.55 : -0.55;
    const double px = 32, py = 52;
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + 24 * std::sin(a), py - 24 * std::cos(a));
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, kSteel);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circlePath(cr, px + 26 * std::sin(a), py - 26 * std::cos(a), 5.5);
    fillInk(cr, on ? Rgb{0.35, 0.85, 0.35} : kRed, 1.0, style::kOutline, Caps::Keep);
    cairo_move_to(cr, 14, 63);
    // The control points lie at 48 but the dome peaks at (63 + 3 * 48 + 3 * 48 + 63) / 8 = 51.75,
    // just enough to cover the lever's pivot at 52.
    cairo_curve_to(cr, 14, 48, 50, 48, 50, 63);
    cairo_close_path(cr);
    fillLit(cr, kDarkSteel, 14, 48, 36, 15);
    circlePath(cr, 32, 55, 3);
    setColor(cr, on ? Rgb{0.4, 1.0, 0.4} : Rgb{1.0, 0.4, 0.3});
    cairo_fill(cr);
}

// Teleporters hang from the ceiling: a body over the top half and a nozzle
// down the middle; the colour tells which two belong together.
void teleporter(cairo_t* cr, int frame, int)
{
    const Rgb colors[4] = {Rgb{0.30, 0.85, 0.95}, Rgb{0.95, 0.40, 0.80}, Rgb{0.60, 0.95, 0.30}, Rgb{1.0, 0.70, 0.20}};
    // Here the frame picks a colour rather than a moment of an animation. Frame 4 has the colour
    // of frame 0, and the frame must not be negative.
    const Rgb c = colors[frame % 4];
    // A faint beam in the open corners below.
    cairo_move_to(cr, 18, 63);
    cairo_line_to(cr, 46, 63);
    cairo_line_to(cr, 40, 40);
    cairo_line_to(cr, 24, 40);
    cairo_close_path(cr);
    setColor(cr, c, 0.18);
    cairo_fill(cr);
    // An ink backing fills the top half to its corners, which the rounded body drawn over it would
    // leave open.
    cairo_rectangle(cr, 0, 0, 64, 31);
    setColor(cr, style::kInk);
    cairo_fill(cr);
    roundedRect(cr, 1, -4, 62, 34, 6);
    fillLit(cr, kSteel, 1, 0, 62, 30);
    roundedRect(cr, 17, 24, 30, 40, 5);
    fillLit(cr, shade(kSteel, -0.2), 17, 24, 30, 40);
    roundedRect(cr, 22, 46, 20, 16, 4);
    fillInk(cr, c, 1.0, 1.5, Caps::Keep);
    glow(cr, 32, 56, 12, shade(c, 0.5), 0.7);
    circlePath(cr, 32, 14, 8);
    fillInk(cr, c, 1.0, style::kOutline, Caps::Keep);
    circlePath(cr, 29, 11, 2.5);
    setColor(cr, Rgb{1, 1, 1}, 0.8);
    cairo_fill(cr);
}

// Vanishing ledge on the top quarter row: 324 whole, 325 ... 327 and 328
// ever fainter, 329 cracked just before it goes.
void tempBlock(cairo_t* cr, int frame, int icon)
{
    const Rgb rune{0.55, 0.85, 1.0};
    double alpha = 1.0;
    // An icon loses 0.11 of opacity for each step past TimedBlock, so four steps on leaves 0.56.
    // The cracked icon lies outside the range and is drawn at full strength.
    if (icon >= 325 && icon <= 328)
        alpha = 1.0 - (icon - WindowsPhoneTorvelGlimo::CellIcon::TimedBlock) * 0.11;
    // Drawing into a group fades the finished picture as a whole; fading the shapes one by one
    // would let the slab show through the runes.
    cairo_push_group(cr);
    roundedRect(cr, 1, 1, 62, 15, 4);
    fillLit(cr, Rgb{0.62, 0.55, 0.78}, 1, 1, 62, 15);
    for (int k = 0; k < 3; ++k) {
        circlePath(cr, 12 + k * 20, 8.5, 2.5);
        setColor(cr, rune, 0.5 + 0.5 * (frame == 0));
        cairo_fill(cr);
    }
    if (icon == 329) {
        cairo_move_to(cr, 20, 1);
        cairo_line_to(cr, 24, 8);
        cairo_line_to(cr, 19, 16);
        cairo_move_to(cr, 44, 1);
        cairo_line_to(cr, 40, 9);
        cairo_line_to(cr, 46, 16);
        strokeInk(cr, 1.8, Caps::Keep);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Draws four planks and their ropes for a stage counted from the Bridge icon; the collapse depends
// on the icon and not on the frame.
void bridgePlanks(cairo_t* cr, int icon)
{
    const int stage = icon - WindowsPhoneTorvelGlimo::CellIcon::Bridge; // 0 whole, 1-2 shaking, 3-8 falling apart
    // Ropes along the top, then planks hanging from them.
    const double sag = stage >= 3 ? (stage - 2) * 4.0 : 0;
    if (stage < 6) {
        cairo_move_to(cr, -1, 4);
        // The ends stay at y = 4 whatever the sag, so ropes of neighbouring cells still meet. The
        // middle drops by three quarters of the sag, for instance 9 pixels at stage 5, where the
        // sag is 12.
        cairo_curve_to(cr, 20, 4 + sag, 44, 4 + sag, 65, 4);
        setColor(cr, Rgb{0.55, 0.42, 0.25});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 4; ++k) {
        double dx = 0, dy = 0, rot = 0, alpha = 1;
        if (stage == 1 || stage == 2) {
            // Neighbouring planks move in opposite ways, and stage 2 swaps both shift and tilt of
            // stage 1, so switching between the two makes the bridge shake.
            dy = ((k + stage) % 2 ? 1.5 : -1.0);
            rot = (k % 2 ? 0.05 : -0.05) * (stage == 1 ? 1 : -1);
        } else if (stage >= 3) {
            // Runs from 1/6 at stage 3 to 1 at stage 8. The squared term makes the fall speed up,
            // and planks further right drop a little more: at stage 8 the first is 40 pixels down
            // and the last 49, at 0.4 opacity.
            const double t = (stage - 2) / 6.0;
            dy = t * t * 40 + k * t * 3;
            dx = (k - 1.5) * t * 6;
            rot = (k % 2 ? 1 : -1) * t * 0.9;
            alpha = 1 - t * 0.6;
        }
        cairo_save(cr);
        // Moving to the plank's centre before rotating makes it spin about itself instead of the
        // cell's corner.
        cairo_translate(cr, 8 + k * 16 + dx, 8.5 + dy);
        cairo_rotate(cr, rot);
        cairo_push_group(cr);
        roundedRect(cr, -7.6, -7.5, 15.2, 15, 2);
        fillLit(cr, style::kWood, -7.6, -7.5, 15.2, 15, 1.6);
        cairo_move_to(cr, -4, -2);
        cairo_line_to(cr, 4, -2);
        setColor(cr, shade(style::kWood, -0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
}
void bridge(cairo_t* cr, int, int icon)
{
    bridgePlanks(cr, icon);
}

// Trapdoor: the steel floor plate (347 is it shut) with a seam of goo.
void trap(cairo_t* cr, int, int icon)
{
    // The tile is built for icon 347 even when the trap is open, so the plate looks the same in
    // both states and only the goo changes. With just the top exposed, the steel continues into
    // the cells at its sides.
    paintGround(cr, groundTile("metal.t.plate", 347));
    const bool open = icon == 374;
    const double w = open ? 6 : 3;
    // The seam is centred on y = 9, the middle of the plate from 4 to 14, so it widens equally up
    // and down when open.
    roundedRect(cr, 10, 9 - w / 2, 44, w, w / 2);
    fillInk(cr, Rgb{0.55, 0.85, 0.25}, 1.0, 1.2, Caps::Keep);
    if (open) {
        for (int k = 0; k < 3; ++k) {
            circlePath(cr, 18 + k * 14, 13 + (k % 2) * 2, 2.2);
            fillInk(cr, Rgb{0.55, 0.85, 0.25}, 1.0, 1.0, Caps::Keep);
        }
    }
}

void charger(cairo_t* cr, int frame, int)
{
    roundedRect(cr, 22, 34, 20, 28, 3);
    fillLit(cr, kSteel, 22, 34, 20, 28);
    roundedRect(cr, 14, 56, 36, 7, 2);
    fillLit(cr, kDarkSteel, 14, 56, 36, 7);
    // One full swing in six frames: 0.5 in frame 0, about 0.93 in frame 1 and 0.07 in frame 4. It
    // drives both the radius of the glow, 18 to 22, and the colour of the ball.
    const double pulse = 0.5 + 0.5 * std::sin(frame * 2 * kPi / 6);
    glow(cr, 32, 22, 18 + 4 * pulse, Rgb{0.6, 0.9, 1.0}, 0.6);
    circlePath(cr, 32, 22, 10);
    fillInk(cr, mix(Rgb{0.45, 0.75, 1.0}, Rgb{0.9, 1.0, 1.0}, pulse), 1.0, style::kOutline, Caps::Keep);
    Rng rng(0xC4A6 + frame);
    for (int k = 0; k < 3; ++k) {
        const double a = rng.range(0, 2 * kPi);
        // A spark starts on the rim of the ball at radius 10 and goes out to 15 and 19; turning
        // the angle forward and then back gives it its kink.
        cairo_move_to(cr, 32 + 10 * std::cos(a), 22 + 10 * std::sin(a));
        cairo_line_to(cr, 32 + 15 * std::cos(a + 0.3), 22 + 15 * std::sin(a + 0.3));
        cairo_line_to(cr, 32 + 19 * std::cos(a - 0.1), 22 + 19 * std::sin(a - 0.1));
    }
    setColor(cr, Rgb{1, 1, 0.8});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

} // namespace

// Compares the whole name, case included, in turn. An unknown name gives a null painter instead of
// an error, so the result must be tested before it is called.
Painter machinePainter(const std::string& name)
{
    if (name == "fanleft")
        return fanLeft;
    if (name == "fanright")
        return fanRight;
    if (name == "fanup")
        return fanUpPainter;
    if (name == "fandown")
        return fanDown;
    if (name == "bar")
        return bar;
    if (name == "vine")
        return vine;
    if (name == "spring")
        return spring;
    if (name == "electrode")
        return electrode;
    if (name == "lightning")
        return lightning;
    if (name == "conveyor")
        return conveyor;
    if (name == "crusher")
        return crusher;
    if (name == "saw")
        return saw;
    if (name == "switch")
        return switchLever;
    if (name == "teleporter")
        return teleporter;
    if (name == "tempblock")
        return tempBlock;
    if (name == "bridge")
        return bridge;
    if (name == "trap")
        return trap;
    if (name == "charger")
        return charger;
    return nullptr;
}

} // namespace contentgen::decor
