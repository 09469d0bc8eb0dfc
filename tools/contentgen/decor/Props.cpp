/*
 * Draws the props as cairo paths in a 64 by 64 cell with y running down, so 64 is the ground for
 * standing things and 0 the ceiling for hanging ones. propPainter() turns a name into a painter,
 * and some painters share helpers such as blade() and flowerHead(). Shapes go from back to front,
 * since later ones cover earlier ones. Only the seaweed reads the frame number. Changes to the
 * coordinate system sit between cairo_save and cairo_restore, so they do not reach the next
 * painter.
 */
#include "decor/Draw.h"
#include "decor/Painters.h"

#include <cmath>
#include <string>

// Decorations that stand in front of the background but are never solid:
// plants, signs, hanging things, the seaweed of the large decor layer and
// the marker of a secret passage.
namespace contentgen::decor {
namespace {

const Rgb kLeaf = style::kGrass;
const Rgb kLeafDark = shade(style::kGrass, -0.3);

// A leaf with a base five pixels wide and its tip at (x + lean, bottom - h); a negative lean bends
// it to the left. One curve runs up and the other back down, and they meet only at the tip.
void blade(cairo_t* cr, double x, double bottom, double h, double lean, Rgb c)
{
    cairo_move_to(cr, x - 2.5, bottom);
    cairo_curve_to(cr, x - 1, bottom - h * 0.6, x + lean * 0.6, bottom - h * 0.9, x + lean, bottom - h);
    cairo_curve_to(cr, x + lean * 0.4, bottom - h * 0.7, x + 2, bottom - h * 0.4, x + 2.5, bottom);
    cairo_close_path(cr);
    fillInk(cr, c, 1.0, 1.3, Caps::Keep);
}

// Petal centres lie 3.3 pixels from the middle and about 3.9 from their neighbours; with a radius
// of 2.6 they overlap into a ring. The gold centre comes last to cover the inner ink lines.
void flowerHead(cairo_t* cr, double x, double y, Rgb petal)
{
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5;
        circlePath(cr, x + 3.3 * std::cos(a), y + 3.3 * std::sin(a), 2.6);
        fillInk(cr, petal, 1.0, 1.0, Caps::Keep);
    }
    circlePath(cr, x, y, 2);
    fillInk(cr, style::kGold, 1.0, 0.8, Caps::Keep);
}

void tuft(cairo_t* cr, int, int)
{
    blade(cr, 22, 64, 14, -5, kLeafDark);
    blade(cr, 28, 64, 20, 2, kLeaf);
    blade(cr, 36, 64, 16, 6, kLeaf);
    blade(cr, 42, 64, 11, 5, kLeafDark);
    flowerHead(cr, 26, 44, Rgb{1.0, 0.55, 0.65});
    flowerHead(cr, 40, 50, Rgb{1.0, 1.0, 1.0});
}

void bush(cairo_t* cr, int, int)
{
    const double blobs[5][3] = {{18, 50, 12}, {46, 50, 12}, {32, 42, 15}, {22, 38, 9}, {42, 37, 9}};
    // All outlines come first. The fills then cover the inner halves of the strokes and the
    // overlaps, which leaves a single ink line, two pixels wide, round the whole bush.
    for (const auto& b : blobs) {
        circlePath(cr, b[0], b[1], b[2]);
        setColor(cr, style::kInk);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (const auto& b : blobs) {
        circlePath(cr, b[0], b[1], b[2]);
        fillLit(cr, kLeaf, b[0] - b[2], b[1] - b[2], 2 * b[2], 2 * b[2], 0);
    }
    for (int k = 0; k < 3; ++k) {
        circlePath(cr, 22 + k * 10, 44 - (k % 2) * 6, 2.2);
        setColor(cr, Rgb{0.95, 0.30, 0.35});
        cairo_fill(cr);
    }
}

void flowers(cairo_t* cr, int, int)
{
    const Rgb petals[4] = {Rgb{1.0, 0.5, 0.6}, Rgb{0.6, 0.7, 1.0}, Rgb{1.0, 0.85, 0.3}, Rgb{1, 1, 1}};
    for (int k = 0; k < 4; ++k) {
        const double x = 12 + k * 13;
        const double top = 40 + (k % 2) * 8;
        cairo_move_to(cr, x, 64);
        cairo_curve_to(cr, x - 2, 56, x + 2, top + 8, x, top);
        setColor(cr, kLeafDark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        flowerHead(cr, x, top, petals[k]);
    }
}

// s scales the measures about the point (x, 64), so a smaller mushroom still stands on the ground.
// At 0.7 the cap is 18.2 pixels wide instead of 26.
void mushroom(cairo_t* cr, double x, double s, Rgb cap)
{
    cairo_rectangle(cr, x - 4 * s, 64 - 14 * s, 8 * s, 14 * s);
    fillInk(cr, Rgb{0.98, 0.94, 0.84}, 1.0, 1.4, Caps::Keep);
    cairo_move_to(cr, x - 13 * s, 64 - 12 * s);
    cairo_curve_to(cr, x - 12 * s, 64 - 30 * s, x + 12 * s, 64 - 30 * s, x + 13 * s, 64 - 12 * s);
    cairo_close_path(cr);
    fillLit(cr, cap, x - 13 * s, 64 - 30 * s, 26 * s, 18 * s);
    for (int k = -1; k <= 1; ++k) {
        // k == 0 counts as 1, which lifts the middle spot above the outer two.
        circlePath(cr, x + k * 6 * s, 64 - (19 + (k == 0) * 5) * s, 2.2 * s);
        setColor(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    }
}
void mushrooms(cairo_t* cr, int, int)
{
    mushroom(cr, 24, 1.0, Rgb{0.92, 0.25, 0.22});
    mushroom(cr, 46, 0.7, Rgb{0.95, 0.60, 0.20});
}

void reeds(cairo_t* cr, int, int)
{
    for (int k = 0; k < 5; ++k) {
        const double x = 14 + k * 9;
        // Leans run -6, -3, 0, 3, 6 from left to right, so the clump fans out; heights cycle
        // through 34, 42 and 50.
        blade(cr, x, 64, 34 + (k % 3) * 8, (k - 2) * 3.0, k % 2 ? kLeafDark : kLeaf);
    }
    for (int k = 0; k < 2; ++k) {
        roundedRect(cr, 22 + k * 18 - 3, 20 + k * 6, 6, 14, 3);
        fillInk(cr, Rgb{0.55, 0.35, 0.20}, 1.0, 1.3, Caps::Keep);
    }
}

void sign(cairo_t* cr, bool right)
{
    // The post is centred on x 32, so it looks the same either way and stays outside the
    // mirroring.
    cairo_rectangle(cr, 29, 30, 6, 34);
    fillLit(cr, style::kWood, 29, 30, 6, 34, 1.6);
    cairo_save(cr);
    if (!right) {
        // Together these map x to 64 - x: the board's point moves from 56 to 8. Scaling alone
        // would put the sign left of the cell.
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 8, 14);
    cairo_line_to(cr, 44, 14);
    cairo_line_to(cr, 56, 25);
    cairo_line_to(cr, 44, 36);
    cairo_line_to(cr, 8, 36);
    cairo_close_path(cr);
    fillLit(cr, shade(style::kWood, 0.15), 8, 14, 48, 22);
    cairo_move_to(cr, 16, 25);
    cairo_line_to(cr, 38, 25);
    cairo_move_to(cr, 32, 19);
    cairo_line_to(cr, 39, 25);
    cairo_line_to(cr, 32, 31);
    setColor(cr, Rgb{1, 1, 1});
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}
void signRight(cairo_t* cr, int, int)
{
    sign(cr, true);
}
void signLeft(cairo_t* cr, int, int)
{
    sign(cr, false);
}

// The rails run across the cell so a row of fences is one fence.
void fence(cairo_t* cr, int, int)
{
    for (int y : {40, 52}) {
        cairo_rectangle(cr, -2, y, 68, 5);
        fillLit(cr, style::kWood, 0, y, 64, 5, 1.4);
    }
    // Posts 32 apart keep an even spacing across cells: the one after 48 is at 64 + 16 = 80.
    for (int x : {16, 48}) {
        cairo_move_to(cr, x - 4, 64);
        cairo_line_to(cr, x - 4, 34);
        cairo_line_to(cr, x, 29);
        cairo_line_to(cr, x + 4, 34);
        cairo_line_to(cr, x + 4, 64);
        cairo_close_path(cr);
        fillLit(cr, shade(style::kWood, 0.1), x - 4, 29, 8, 35, 1.6);
    }
}

void crystals(cairo_t* cr, int, int)
{
    // Per shard: foot x, height up to the shoulder, width, and tilt in radians, where positive
    // leans right.
    const double shards[4][4] = {{20, 18, 8, -0.3}, {32, 32, 10, 0.0}, {44, 22, 8, 0.35}, {27, 14, 6, -0.1}};
    glow(cr, 32, 50, 26, Rgb{0.8, 0.6, 1.0}, 0.35);
    for (const auto& s : shards) {
        cairo_save(cr);
        // Moving the origin to the foot first makes the shard turn about its foot rather than the
        // cell corner.
        cairo_translate(cr, s[0], 64);
        cairo_rotate(cr, s[3]);
        cairo_move_to(cr, -s[2] / 2, 0);
        cairo_line_to(cr, -s[2] / 2, -s[1]);
        cairo_line_to(cr, 0, -s[1] - s[2] * 0.7);
        cairo_line_to(cr, s[2] / 2, -s[1]);
        cairo_line_to(cr, s[2] / 2, 0);
        cairo_close_path(cr);
        fillLit(cr, Rgb{0.70, 0.55, 0.98}, -s[2] / 2, -s[1] - s[2], s[2], s[1] + s[2], 1.6);
        cairo_restore(cr);
    }
}

void cactus(cairo_t* cr, int, int)
{
    const Rgb c{0.35, 0.65, 0.35};
    roundedRect(cr, 26, 22, 12, 42, 6);
    fillLit(cr, c, 26, 22, 12, 42);
    // Each arm starts one pixel inside the trunk, at 27 and 37 against edges at 26 and 38, so no
    // gap shows at the join.
    cairo_move_to(cr, 27, 44);
    cairo_curve_to(cr, 16, 44, 16, 40, 16, 32);
    cairo_line_to(cr, 22, 32);
    cairo_curve_to(cr, 22, 38, 24, 38, 27, 38);
    cairo_close_path(cr);
    fillLit(cr, c, 16, 32, 11, 12, 1.6);
    cairo_move_to(cr, 37, 48);
    cairo_curve_to(cr, 48, 48, 48, 44, 48, 36);
    cairo_line_to(cr, 42, 36);
    cairo_curve_to(cr, 42, 42, 40, 42, 37, 42);
    cairo_close_path(cr);
    fillLit(cr, c, 37, 36, 11, 12, 1.6);
    circlePath(cr, 32, 21, 3);
    fillInk(cr, Rgb{1.0, 0.5, 0.6}, 1.0, 1.2, Caps::Keep);
}

void vines(cairo_t* cr, int, int)
{
    for (int k = 0; k < 3; ++k) {
        const double x = 14 + k * 18;
        const double len = 30 + (k % 2) * 18;
        cairo_move_to(cr, x, -1);
        cairo_curve_to(cr, x + 5, len * 0.4, x - 5, len * 0.7, x, len);
        strokeOutlined(cr, kLeafDark, 2.2, 4);
        for (int j = 1; j <= 3; ++j) {
            // Dividing by 3.5 keeps the third leaf short of the tip: with len 30 the leaves are at
            // about 8.6, 17.1 and 25.7.
            const double y = len * j / 3.5;
            ellipsePath(cr, x + (j % 2 ? 4 : -4), y, 4, 2.6);
            fillInk(cr, kLeaf, 1.0, 1.1, Caps::Keep);
        }
    }
}

void icicles(cairo_t* cr, int, int)
{
    // Middle x and length of each icicle. They are 10 wide at the top and 12 apart, which leaves
    // gaps of two pixels.
    const double list[5][2] = {{8, 18}, {20, 30}, {32, 14}, {44, 26}, {56, 16}};
    for (const auto& i : list) {
        cairo_move_to(cr, i[0] - 5, 0);
        cairo_line_to(cr, i[0], i[1]);
        cairo_line_to(cr, i[0] + 5, 0);
        cairo_close_path(cr);
        fillLit(cr, style::kIce, i[0] - 5, 0, 10, i[1], 1.4);
    }
}

// The chain runs through the whole cell so a column of them is one chain.
void chain(cairo_t* cr, int, int)
{
    for (int k = 0; k < 4; ++k) {
        // Links are 20 high but 16 apart, so each overlaps the next by four. The even count keeps
        // wide and narrow links alternating from cell to cell: 56 is followed by 64 + 8 = 72.
        const double y = 8 + k * 16;
        if (k % 2 == 0) {
            ellipsePath(cr, 32, y, 5, 10);
        } else {
            ellipsePath(cr, 32, y, 2, 10);
        }
        strokeOutlined(cr, style::kMetal, 2.5, 5);
    }
}

// Seaweed swaying: table_marine plays 203 ... 208 and back.
void seaweed(cairo_t* cr, int frame, int)
{
    // Frames 0 to 5 give -1, -0.6, -0.2, 0.2, 0.6 and 1.
    const double sway = (frame - 2.5) / 2.5; // -1 ... 1
    for (int k = 0; k < 3; ++k) {
        const double x = 16 + k * 16;
        const double h = 40 + (k % 2) * 16;
        // The roots stay at x - 4 and x + 4 and only the upper part moves. The outermost tips, at
        // x 8 in frame 0 and x 60 in frame 5, stay inside the cell.
        const double lean = sway * (8 + k * 2);
        cairo_move_to(cr, x - 4, 64);
        cairo_curve_to(cr, x - 4 + lean * 0.3, 64 - h * 0.4, x - 4 + lean * 0.8, 64 - h * 0.7, x + lean, 64 - h);
        cairo_curve_to(cr, x + 4 + lean * 0.8, 64 - h * 0.7, x + 4 + lean * 0.3, 64 - h * 0.4, x + 4, 64);
        cairo_close_path(cr);
        fillLit(cr, k == 1 ? Rgb{0.30, 0.65, 0.40} : Rgb{0.25, 0.55, 0.45}, x - 4, 64 - h, 8, h, 1.5);
    }
}

// Shown only when the secret-passage cheat is on.
void secret(cairo_t* cr, int, int)
{
    roundedRect(cr, 3, 3, 58, 58, 6);
    setColor(cr, Rgb{1.0, 0.9, 0.3}, 0.25);
    cairo_fill_preserve(cr);
    const double dash[2] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, Rgb{1.0, 0.85, 0.2});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dash pattern is context state and no save surrounds it, so it has to be cleared before
    // the label and later painters draw.
    cairo_set_dash(cr, nullptr, 0, 0);
    label(cr, "?", 32, 32, 30, Rgb{1.0, 0.9, 0.3});
}

} // namespace

// Names are compared exactly, including case; null tells the caller that no prop has this name.
Painter propPainter(const std::string& name)
{
    if (name == "tuft")
        return tuft;
    if (name == "bush")
        return bush;
    if (name == "flowers")
        return flowers;
    if (name == "mushrooms")
        return mushrooms;
    if (name == "reeds")
        return reeds;
    if (name == "signright")
        return signRight;
    if (name == "signleft")
        return signLeft;
    if (name == "fence")
        return fence;
    if (name == "crystals")
        return crystals;
    if (name == "cactus")
        return cactus;
    if (name == "vines")
        return vines;
    if (name == "icicles")
        return icicles;
    if (name == "chain")
        return chain;
    if (name == "seaweed")
        return seaweed;
    if (name == "secret")
        return secret;
    return nullptr;
}

} // namespace contentgen::decor
