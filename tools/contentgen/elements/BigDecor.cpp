/*
 * Draws scenery such as rocks, trees, columns and fences with cairo and puts each finished piece
 * into a numbered slot of a sheet. paintBigDecor is the way in: it gives drawExplo one lambda per
 * slot, and the lambda calls one or two shape helpers with fixed coordinates. Ten helpers take a
 * centre x and a ground line and build upwards, so heights are subtracted from base; arch, fence,
 * logs and wallPiece have their position built in. Inside a piece, later calls paint over earlier
 * ones, so the order of calls is the depth order. Random wobble comes from generators seeded
 * inside each helper, so no piece depends on another having been drawn first.
 */
#include "ElementPaint.h"
#include "ElementSheets.h"
#include "Rng.h"

#include <cmath>

// Large pieces of background decor (2 x 2 cells and more), drawn behind the
// play grid: a little softer than the foreground so they never read as solid.
namespace contentgen::elements {

namespace {

// Passed to every fillLit call in these helpers, so a change here alters all the pieces together.
// Small accents such as the flowers and the arrow carry their own numbers.
constexpr double kBackLine = 1.6;
constexpr Rgb kLeaf{0.30, 0.66, 0.30};
constexpr Rgb kBark{0.55, 0.36, 0.22};
constexpr Rgb kRock{0.56, 0.56, 0.62};
constexpr Rgb kCap{0.90, 0.28, 0.25};

// Applied where a colour is used rather than built into the constants, so accents such as the lamp
// glass, the flowers and the mushroom stem can keep their full colour.
Rgb soft(Rgb c)
{
    return shade(c, -0.08);
}

// The outline is half an ellipse, walked from left to right in sevenths and roughened at the six
// inner points. The two ground corners get no wobble, so the rock always stands flat on base with
// exactly the width w.
void rock(cairo_t* cr, double cx, double base, double w, double h, Rgb c, unsigned seed)
{
    Rng rng(seed);
    cairo_move_to(cr, cx - w / 2, base);
    const int n = 7;
    for (int j = 1; j < n; ++j) {
        const double t = static_cast<double>(j) / n;
        // The angle runs backwards from near pi to near 0, which makes the cosine climb from -1 to
        // 1 and the points go left to right. For j = 1 it is 6/7 pi, so x lies about 0.9 of the
        // half width left of cx.
        const double a = kPi * (1 - t);
        cairo_line_to(cr, cx + w / 2 * std::cos(a) + rng.range(-3, 3), base - h * std::sin(a) * rng.range(0.85, 1.05));
    }
    cairo_line_to(cr, cx + w / 2, base);
    cairo_close_path(cr);
    fillLit(cr, soft(c), cx - w / 2, base - h, w, h, kBackLine);
    // A crack in the upper half of the rock, placed by fractions of w and h so that it scales with
    // the rock.
    cairo_move_to(cr, cx - w * 0.15, base - h * 0.7);
    cairo_line_to(cr, cx - w * 0.05, base - h * 0.45);
    cairo_line_to(cr, cx + w * 0.1, base - h * 0.4);
    setColor(cr, shade(c, -0.35), 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The leaves are five overlapping circles from a fixed table; the seed moves only the flowers.
void bush(cairo_t* cr, double cx, double base, double r, bool flowers, unsigned seed)
{
    Rng rng(seed);
    // Each row holds x offset, y offset and radius in units of r. The outermost lobes reach 0.7 +
    // 0.6 = 1.3 r sideways and the top one 0.8 + 0.7 = 1.5 r up, which is where the box passed to
    // fillLitUnion comes from. A changed lobe needs that box changed too.
    const double lobes[][3] = {
        {-0.7, -0.45, 0.6}, {0.7, -0.45, 0.6}, {0, -0.8, 0.7}, {-0.35, -0.3, 0.6}, {0.35, -0.3, 0.6}};
    for (const auto& l : lobes) {
        circlePath(cr, cx + l[0] * r, base + l[1] * r, l[2] * r);
    }
    // All the circles are gathered into one path before this call and filled as a union, so the
    // lobes read as one mass of leaves and not as five outlined balls.
    fillLitUnion(cr, soft(kLeaf), cx - r * 1.3, base - r * 1.5, r * 2.6, r * 1.5, kBackLine);
    if (flowers) {
        for (int j = 0; j < 6; ++j) {
            const double x = cx + rng.range(-r, r);
            const double y = base - rng.range(r * 0.3, r * 1.2);
            starPath(cr, x, y, 3.2, 1.6, 5, 0);
            fillInk(cr, j % 2 ? Rgb{1, 0.9, 0.3} : Rgb{1, 0.6, 0.8}, 1.0, 0.9);
        }
    }
}

// The crown is a flowerless bush whose ground line sits at 0.42 of the height, below the trunk's
// top at 0.5, so the leaves hide the end of the trunk. The crown tops out at 0.42 + 1.5 * 0.3 =
// 0.87 of the height: a height of 124 gives a tree about 108 tall.
void roundTree(cairo_t* cr, double cx, double base, double height)
{
    roundedRect(cr, cx - 6, base - height * 0.5, 12, height * 0.5, 3);
    fillLit(cr, soft(kBark), cx - 6, base - height * 0.5, 12, height * 0.5, kBackLine);
    const double r = height * 0.3;
    bush(cr, cx, base - height * 0.42, r, false, 7);
}

void pine(cairo_t* cr, double cx, double base, double height)
{
    cairo_rectangle(cr, cx - 4, base - 16, 8, 16);
    fillLit(cr, soft(kBark), cx - 4, base - 16, 8, 16, kBackLine);
    // Three tiers from the top down, each 0.42 of the height tall but only 0.22 below the last, so
    // each lower tier covers the foot of the one above. The half widths grow 18, 27, 36 and do not
    // scale with height.
    for (int j = 0; j < 3; ++j) {
        const double top = base - height + j * height * 0.22;
        const double w = 18 + j * 9;
        cairo_move_to(cr, cx, top);
        cairo_line_to(cr, cx + w, top + height * 0.42);
        cairo_line_to(cr, cx - w, top + height * 0.42);
        cairo_close_path(cr);
        fillLit(cr, soft(shade(kLeaf, -0.15)), cx - w, top, 2 * w, height * 0.42, kBackLine);
    }
}

void mushroom(cairo_t* cr, double cx, double base, double size)
{
    roundedRect(cr, cx - size * 0.18, base - size * 0.7, size * 0.36, size * 0.7, size * 0.1);
    fillLit(cr, Rgb{0.96, 0.92, 0.82}, cx - size * 0.2, base - size * 0.7, size * 0.4, size * 0.7, kBackLine);
    cairo_move_to(cr, cx - size * 0.6, base - size * 0.62);
    // The control points at 1.25 size only pull the curve: its peak is 0.62 + 0.75 * 0.63, about
    // 1.09 size above base. That is why the box below starts at 1.1, and why a mushroom stands a
    // little taller than its size.
    cairo_curve_to(cr, cx - size * 0.6, base - size * 1.25, cx + size * 0.6, base - size * 1.25, cx + size * 0.6,
                   base - size * 0.62);
    cairo_close_path(cr);
    fillLit(cr, soft(kCap), cx - size * 0.6, base - size * 1.1, size * 1.2, size * 0.5, kBackLine);
    const double dots[][2] = {{-0.3, -0.8}, {0.15, -0.95}, {0.35, -0.72}, {-0.05, -0.7}};
    for (const auto& d : dots) {
        circlePath(cr, cx + d[0] * size, base + d[1] * size, size * 0.07);
        cairo_set_source_rgb(cr, 1, 0.97, 0.92);
        cairo_fill(cr);
    }
}

void crystals(cairo_t* cr, double cx, double base, Rgb c)
{
    // Each row is the foot's x offset, the length and the lean in radians, where a negative lean
    // tips to the left. The short shards come after the tall middle one so that they stand in
    // front of it.
    const double shards[][3] = {{-18, 40, -0.3}, {0, 66, 0.0}, {16, 48, 0.28}, {-6, 30, -0.1}, {28, 26, 0.45}};
    for (const auto& s : shards) {
        // Moving the origin to the foot before rotating makes the shard lean about its base. The
        // save and restore pair keeps one shard's lean from adding to the next.
        cairo_save(cr);
        cairo_translate(cr, cx + s[0], base);
        cairo_rotate(cr, s[2]);
        cairo_move_to(cr, -7, 0);
        cairo_line_to(cr, -7, -s[1] * 0.8);
        cairo_line_to(cr, 0, -s[1]);
        cairo_line_to(cr, 7, -s[1] * 0.8);
        cairo_line_to(cr, 7, 0);
        cairo_close_path(cr);
        fillLit(cr, soft(c), -7, -s[1], 14, s[1], kBackLine);
        cairo_move_to(cr, 0, -s[1]);
        cairo_line_to(cr, 0, 0);
        setColor(cr, shade(c, 0.5), 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void cactus(cairo_t* cr, double cx, double base)
{
    const Rgb c = soft(Rgb{0.40, 0.70, 0.36});
    // The corner radius is half the width here and in the upright arm pieces, which gives them
    // fully round ends.
    roundedRect(cr, cx - 9, base - 80, 18, 80, 9);
    fillLit(cr, c, cx - 9, base - 80, 18, 80, kBackLine);
    roundedRect(cr, cx - 30, base - 62, 10, 30, 5);
    fillLit(cr, c, cx - 30, base - 62, 10, 30, kBackLine);
    // The connecting pieces run 3 units into the trunk: this one ends at cx - 6 while the trunk
    // starts at cx - 9. Without that overlap the arms would seem to float beside it.
    roundedRect(cr, cx - 26, base - 38, 20, 9, 4.5);
    fillLit(cr, c, cx - 26, base - 38, 20, 9, kBackLine);
    roundedRect(cr, cx + 20, base - 70, 10, 26, 5);
    fillLit(cr, c, cx + 20, base - 70, 10, 26, kBackLine);
    roundedRect(cr, cx + 6, base - 50, 20, 9, 4.5);
    fillLit(cr, c, cx + 6, base - 50, 20, 9, kBackLine);
    starPath(cr, cx, base - 82, 6, 3, 5, 0);
    fillInk(cr, Rgb{1.0, 0.6, 0.75}, 1.0, 1.0);
}

void signpost(cairo_t* cr, double cx, double base)
{
    cairo_rectangle(cr, cx - 4, base - 74, 8, 74);
    fillLit(cr, soft(style::kWood), cx - 4, base - 74, 8, 74, kBackLine);
    cairo_move_to(cr, cx - 26, base - 72);
    cairo_line_to(cr, cx + 22, base - 72);
    cairo_line_to(cr, cx + 32, base - 63);
    cairo_line_to(cr, cx + 22, base - 54);
    cairo_line_to(cr, cx - 26, base - 54);
    cairo_close_path(cr);
    fillLit(cr, soft(style::kWood), cx - 26, base - 72, 58, 18, kBackLine);
    // Shaft and head are separate subpaths of one path, so a single stroke draws the whole arrow.
    // Its tip at base - 63 is level with the point of the board.
    cairo_move_to(cr, cx - 18, base - 63);
    cairo_line_to(cr, cx + 18, base - 63);
    cairo_move_to(cr, cx + 10, base - 68);
    cairo_line_to(cr, cx + 18, base - 63);
    cairo_line_to(cr, cx + 10, base - 58);
    strokeInk(cr, 2.2);
}

void column(cairo_t* cr, double cx, double base, double height, bool broken)
{
    const Rgb c = soft(style::kStone);
    cairo_rectangle(cr, cx - 22, base - 10, 44, 10);
    fillLit(cr, c, cx - 22, base - 10, 44, 10, kBackLine);
    const double top = base - height;
    cairo_move_to(cr, cx - 15, base - 10);
    cairo_line_to(cr, cx - 15, top + 10);
    // A broken column gets a jagged top edge and, further down, no capital. A whole one is cut
    // flat at top + 10, just where the 10 high capital ends.
    if (broken) {
        cairo_line_to(cr, cx - 6, top + 2);
        cairo_line_to(cr, cx + 2, top + 12);
        cairo_line_to(cr, cx + 9, top + 4);
    } else {
        cairo_line_to(cr, cx + 15, top + 10);
    }
    cairo_line_to(cr, cx + 15, top + 10);
    cairo_line_to(cr, cx + 15, base - 10);
    cairo_close_path(cr);
    fillLit(cr, c, cx - 15, top, 30, height - 10, kBackLine);
    // The grooves begin at top + 14, under the deepest notch of the broken edge at top + 12, so
    // the same lines fit both kinds of column.
    for (int j = -1; j <= 1; ++j) {
        cairo_move_to(cr, cx + j * 7, base - 12);
        cairo_line_to(cr, cx + j * 7, top + 14);
    }
    setColor(cr, shade(c, -0.3), 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    if (!broken) {
        cairo_rectangle(cr, cx - 21, top, 42, 10);
        fillLit(cr, c, cx - 21, top, 42, 10, kBackLine);
    }
}

void lantern(cairo_t* cr, double cx, double base, double height)
{
    cairo_rectangle(cr, cx - 3.5, base - height + 24, 7, height - 24);
    fillLit(cr, soft(Rgb{0.32, 0.34, 0.4}), cx - 3.5, base - height + 24, 7, height - 24, kBackLine);
    // Painted before the lamp so that the light lies behind the glass, and after the pole so that
    // it also falls on the pole's upper end.
    glow(cr, cx, base - height + 14, 26, Rgb{1.0, 0.9, 0.5}, 0.5);
    roundedRect(cr, cx - 10, base - height + 4, 20, 22, 3);
    fillInk(cr, Rgb{1.0, 0.9, 0.55}, 1.0, kBackLine);
    cairo_move_to(cr, cx - 13, base - height + 5);
    // The roof's peak is 4 above the nominal height, so a lantern needs that much extra room: with
    // base 142 and height 132 it reaches y = 6.
    cairo_line_to(cr, cx, base - height - 4);
    cairo_line_to(cr, cx + 13, base - height + 5);
    cairo_close_path(cr);
    fillLit(cr, soft(Rgb{0.32, 0.34, 0.4}), cx - 13, base - height - 4, 26, 9, kBackLine);
}

void arch(cairo_t* cr)
{
    // One closed band: up the left outside, over the crown at y = 14, down the right, then back
    // along the inner curve whose crown is at y = 46. The feet are both 26 wide, from 8 to 34 and
    // from 94 to 120.
    cairo_move_to(cr, 8, 126);
    cairo_curve_to(cr, 4, 60, 30, 14, 64, 14);
    cairo_curve_to(cr, 98, 14, 124, 60, 120, 126);
    cairo_line_to(cr, 94, 126);
    cairo_curve_to(cr, 96, 76, 84, 46, 64, 46);
    cairo_curve_to(cr, 44, 46, 32, 76, 34, 126);
    cairo_close_path(cr);
    fillLit(cr, soft(kRock), 4, 14, 120, 112, kBackLine);
    Rng rng(69);
    for (int j = 0; j < 8; ++j) {
        // Spreads eight cracks from 0.1 pi to 0.9 pi along a half ellipse that runs between the
        // outer and inner edges. At the crown it passes y = 28, inside the stone that spans 14 to
        // 46.
        const double a = kPi * (0.1 + 0.8 * j / 7.0);
        const double x = 64 - 46 * std::cos(a);
        const double y = 80 - 52 * std::sin(a);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-5, 5), y + rng.range(4, 9));
    }
    setColor(cr, shade(kRock, -0.35), 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    bush(cr, 26, 126, 10, true, 3);
}

void fence(cairo_t* cr)
{
    for (int j = 0; j < 5; ++j) {
        const double x = 10 + j * 26;
        cairo_move_to(cr, x - 6, 126);
        cairo_line_to(cr, x - 6, 84);
        cairo_line_to(cr, x, 76);
        cairo_line_to(cr, x + 6, 84);
        cairo_line_to(cr, x + 6, 126);
        cairo_close_path(cr);
        fillLit(cr, soft(style::kWood), x - 6, 76, 12, 50, kBackLine);
    }
    // The rails come after the pales so that they lie across them, and at 2 to 126 they stick out
    // past the outer pales, which span 4 to 120.
    for (double y : {92.0, 110.0}) {
        roundedRect(cr, 2, y, 124, 7, 2);
        fillLit(cr, soft(shade(style::kWood, -0.1)), 2, y, 124, 7, kBackLine);
    }
}

void logs(cairo_t* cr)
{
    // Centres of a pile of three, two and one. Neighbours are 34 apart with a radius of 15, and
    // each upper log sits midway between the two beneath it.
    const double stack[][2] = {{30, 112}, {64, 112}, {98, 112}, {47, 84}, {81, 84}, {64, 56}};
    for (const auto& s : stack) {
        circlePath(cr, s[0], s[1], 15);
        fillLit(cr, soft(Rgb{0.92, 0.78, 0.52}), s[0] - 15, s[1] - 15, 30, 30, kBackLine);
        for (double r : {9.0, 4.0}) {
            circlePath(cr, s[0], s[1], r);
            setColor(cr, shade(kBark, -0.1), 0.7);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
}

void wallPiece(cairo_t* cr)
{
    for (int row = 0; row < 3; ++row) {
        for (int j = 0; j < 4; ++j) {
            // Odd rows shift by 14, about half a stone, so the joints do not line up. Their fourth
            // stone would start at 108 and end at 136, past the limit of 126, so it is skipped and
            // the row holds three.
            const double x = 4 + j * 30 + (row % 2) * 14;
            if (x + 28 > 126) {
                continue;
            }
            roundedRect(cr, x, 126 - (row + 1) * 22, 28, 20, 4);
            fillLit(cr, soft(kRock), x, 126 - (row + 1) * 22, 28, 20, kBackLine);
        }
    }
    bush(cr, 100, 62, 12, false, 5);
}

} // namespace

void paintBigDecor(Sheet& sheet)
{
    using Paint = Sheet::Painter;
    // The position in this table decides the slot: entry 0 goes to 16 and entry 15 to 31.
    // Inserting or reordering entries moves pictures to other slots, and the loop bound below must
    // match the number of entries.
    const Paint pieces[] = {
        [](cairo_t* cr, int, int) { rock(cr, 64, 126, 100, 70, kRock, 16); },
        [](cairo_t* cr, int, int) {
            // The smaller rock starts at x = 66 while this one ends near 79, so they overlap and
            // the smaller, drawn second, stands in front.
            rock(cr, 44, 126, 70, 56, kRock, 17);
            rock(cr, 92, 126, 52, 36, shade(kRock, 0.1), 18);
        },
        [](cairo_t* cr, int, int) { bush(cr, 64, 126, 34, false, 18); },
        [](cairo_t* cr, int, int) { bush(cr, 64, 126, 30, true, 19); },
        [](cairo_t* cr, int, int) { roundTree(cr, 64, 126, 124); },
        [](cairo_t* cr, int, int) { pine(cr, 64, 126, 124); },
        [](cairo_t* cr, int, int) { mushroom(cr, 64, 126, 90); },
        [](cairo_t* cr, int, int) {
            mushroom(cr, 44, 126, 64);
            mushroom(cr, 90, 126, 42);
        },
        [](cairo_t* cr, int, int) {
            crystals(cr, 60, 126, Rgb{0.45, 0.75, 1.0});
        },
        [](cairo_t* cr, int, int) {
            crystals(cr, 60, 126, Rgb{1.0, 0.5, 0.8});
        },
        [](cairo_t* cr, int, int) { signpost(cr, 60, 126); },
        [](cairo_t* cr, int, int) { cactus(cr, 64, 126); },
        [](cairo_t* cr, int, int) { column(cr, 64, 126, 110, false); },
        [](cairo_t* cr, int, int) { column(cr, 64, 126, 70, true); },
        [](cairo_t* cr, int, int) {
            bush(cr, 36, 126, 22, true, 30);
            rock(cr, 94, 126, 50, 34, kRock, 30);
        },
        [](cairo_t* cr, int, int) {
            crystals(cr, 60, 126, Rgb{0.6, 1.0, 0.6});
        },
    };
    for (int k = 0; k < 16; ++k) {
        drawExplo(sheet, 16 + k, pieces[k]);
    }
    // These slots use centre 72 and ground 142 instead of 64 and 126. The painters ignore the two
    // integers they are given, so the coordinates have to be right for the slot as written.
    drawExplo(sheet, 66, [](cairo_t* cr, int, int) { roundTree(cr, 72, 142, 140); });
    drawExplo(sheet, 67, [](cairo_t* cr, int, int) { column(cr, 72, 142, 136, false); });
    drawExplo(sheet, 68, [](cairo_t* cr, int, int) { lantern(cr, 72, 142, 132); });
    drawExplo(sheet, 69, [](cairo_t* cr, int, int) { arch(cr); });
    drawExplo(sheet, 87, [](cairo_t* cr, int, int) { fence(cr); });
    drawExplo(sheet, 88, [](cairo_t* cr, int, int) { logs(cr); });
    drawExplo(sheet, 89, [](cairo_t* cr, int, int) { wallPiece(cr); });
}

} // namespace contentgen::elements
