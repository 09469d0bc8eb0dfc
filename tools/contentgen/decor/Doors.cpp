/*
 * Draws the doors and signs of the decor sheet, each in a 64 x 64 cell with y running downwards.
 * doorPainter turns an inventory name into a painter, which is then called with a frame and an
 * icon number. World doors, hub signs and treasure doors work out their number from the icon, key
 * doors go by the frame, and the others ignore both. archPath, post and slab supply the shared
 * shapes. Details are painted back to front, and each fill or stroke must use up its path before
 * the next shape begins.
 */
#include "decor/Draw.h"
#include "decor/Painters.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <cmath>
#include <string>

// Doors and signs. World doors are open archways the hero walks into; the
// mission, key and treasure doors are slabs in the middle two quarter
// columns, exactly where the game makes them solid.
namespace contentgen::decor {
namespace {

// The portal's middle colour on a door not yet won, and the colour of its number.
const Rgb kPortal{0.30, 0.35, 0.75};
const Rgb kArch{0.66, 0.62, 0.70};

namespace Cell = WindowsPhoneTorvelGlimo::CellIcon;
using WindowsPhoneTorvelGlimo::WorldOfDoor;

// The half circle's radius is half the width, so it meets both sides without a corner. For x 4 ...
// 60 and top 2 the radius is 28 and the straight sides end at y = 30. The bottom must lie at or
// below that height.
void archPath(cairo_t* cr, double x0, double x1, double top, double bottom)
{
    const double r = (x1 - x0) / 2;
    cairo_move_to(cr, x0, bottom);
    cairo_line_to(cr, x0, top + r);
    cairo_arc(cr, x0 + r, top + r, r, kPi, 2 * kPi);
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
}

// Paints the frame, the portal, the swirl and the number plate in that order, with two stars added
// when won. The portal arch is inset 9 pixels at the sides and the top but shares the bottom edge,
// so the door stands open at the floor.
void worldDoor(cairo_t* cr, int icon, bool won)
{
    const Rgb frame = won ? style::kGold : kArch;
    archPath(cr, 4, 60, 2, 64);
    fillLit(cr, frame, 4, 2, 56, 62);
    archPath(cr, 13, 51, 11, 64);
    // The lower corners lie about 30.6 pixels from the centre, just outside the gradient, and take
    // its last colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 40, 2, 32, 40, 30);
    const Rgb in = won ? Rgb{0.95, 0.65, 0.25} : kPortal;
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.92, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(p, 1, in.r * 0.5, in.g * 0.5, in.b * 0.5);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go here.
    cairo_pattern_destroy(p);
    strokeInk(cr, 1.8, Caps::Keep);
    // A swirl inside the portal.
    cairo_new_path(cr);
    for (int k = 0; k < 40; ++k) {
        // Dividing by 39 brings the last of the 40 points to t = 1. Angle and radius grow
        // together, which gives a spiral of 1.75 turns out to 14 pixels.
        const double t = k / 39.0;
        const double a = t * 3.5 * kPi;
        cairo_line_to(cr, 32 + std::cos(a) * t * 14, 42 + std::sin(a) * t * 14);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Number plate on the keystone.
    circlePath(cr, 32, 12, 10);
    fillInk(cr, won ? Rgb{1.0, 0.95, 0.6} : Rgb{0.98, 0.96, 0.90}, 1.0, style::kOutline, Caps::Keep);
    // Two digits need the smaller size to fit the plate, which is 20 pixels across.
    label(cr, std::to_string(WorldOfDoor(icon)), 32, 12.5, WorldOfDoor(icon) >= 10 ? 10 : 13,
          won ? Rgb{0.85, 0.45, 0.1} : kPortal);
    if (won) {
        // One star on each side of the number plate, at x = 12 and x = 52.
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 32 + s * 20, 6);
            for (int k = 0; k < 10; ++k) {
                const double a = -kPi / 2 + k * kPi / 5;
                const double r = k % 2 ? 2.2 : 5;
                cairo_line_to(cr, 32 + s * 20 + r * std::cos(a), 8 + r * std::sin(a));
            }
            cairo_close_path(cr);
            fillInk(cr, Rgb{1.0, 0.95, 0.4}, 1.0, 1.2, Caps::Keep);
        }
    }
}
// Adapts worldDoor to the painter signature; whether the door is won follows from the inventory
// name, not from the icon number.
void worldDoorPainter(cairo_t* cr, int, int icon)
{
    worldDoor(cr, icon, false);
}
void worldDoorWon(cairo_t* cr, int, int icon)
{
    worldDoor(cr, icon, true);
}

// A post 6 pixels wide, centred on x and reaching the cell's bottom. Callers draw it before the
// board, which covers its upper end.
void post(cairo_t* cr, double x, double top)
{
    cairo_rectangle(cr, x - 3, top, 6, 64 - top);
    fillLit(cr, style::kWood, x - 3, top, 6, 64 - top, 1.6);
}

// The sign of mission door n of a hub; walking into it enters the mission.
void hubSign(cairo_t* cr, int, int icon)
{
    // indexOf counts from 0 and the doors from 1.
    const int n = 1 + Cell::DoorSigns.indexOf(icon);
    post(cr, 32, 30);
    roundedRect(cr, 10, 8, 44, 28, 5);
    fillLit(cr, Rgb{0.98, 0.90, 0.62}, 10, 8, 44, 28);
    label(cr, std::to_string(n), 32, 22.5, 19, Rgb{0.85, 0.35, 0.20});
}

// A slab in the middle two quarter columns (x 16 ... 48), full height.
void slab(cairo_t* cr, Rgb c)
{
    // The 2-pixel outline is centred on the edge, so a slab drawn from 17 to 47 covers 16 ... 48
    // with its ink.
    roundedRect(cr, 17, 1, 30, 63, 4);
    fillLit(cr, c, 17, 1, 30, 63);
}

void closedDoor(cairo_t* cr, int, int)
{
    slab(cr, style::kWood);
    // Metal bands at y 12 ... 17 and 50 ... 55; the plank lines below run from 18 to 48 to stay
    // between them.
    for (int y : {12, 50}) {
        cairo_rectangle(cr, 17, y, 30, 5);
        fillLit(cr, style::kMetal, 17, y, 30, 5, 1.4);
    }
    for (int x : {24, 32, 40}) {
        cairo_move_to(cr, x, 18);
        cairo_line_to(cr, x, 48);
    }
    // The three lines are one path, so a single stroke paints them all.
    setColor(cr, shade(style::kWood, -0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRect(cr, 26, 27, 12, 12, 2);
    fillLit(cr, style::kGold, 26, 27, 12, 12, 1.4);
    circlePath(cr, 32, 32, 1.8);
    setColor(cr, style::kInk);
    cairo_fill(cr);
}

void goldDoor(cairo_t* cr, int, int)
{
    slab(cr, style::kGold);
    // This clears the current path, which is harmless here because slab has already used its own
    // up.
    fiveStarPath(cr, 32, 28, 10);
    fillInk(cr, Rgb{1.0, 0.98, 0.75}, 1.0, 1.5, Caps::Keep);
    roundedRect(cr, 21, 44, 22, 14, 3);
    fillLit(cr, shade(style::kGold, -0.2), 21, 44, 22, 14, 1.4);
}

// The way back to the main map: a round green sign with a little house.
void wayBack(cairo_t* cr, int, int)
{
    post(cr, 32, 36);
    circlePath(cr, 32, 24, 18);
    // The box is the circle's bounding square, so the light runs across the whole disc.
    fillLit(cr, Rgb{0.35, 0.75, 0.40}, 14, 6, 36, 36);
    // Roof and walls form one outline, so no ink line separates them. The eaves reach x 20 and 44,
    // 4 pixels beyond the walls.
    cairo_move_to(cr, 20, 26);
    cairo_line_to(cr, 32, 14);
    cairo_line_to(cr, 44, 26);
    cairo_line_to(cr, 40, 26);
    cairo_line_to(cr, 40, 35);
    cairo_line_to(cr, 24, 35);
    cairo_line_to(cr, 24, 26);
    cairo_close_path(cr);
    fillInk(cr, Rgb{1, 1, 1}, 1.0, 1.4, Caps::Keep);
    cairo_rectangle(cr, 29, 28, 6, 7);
    setColor(cr, Rgb{0.85, 0.35, 0.2});
    cairo_fill(cr);
}

// Key doors 1, 2, 3 in the colours of the keys that open them.
void keyDoor(cairo_t* cr, int frame, int)
{
    const Rgb colors[3] = {Rgb{0.90, 0.25, 0.22}, Rgb{0.30, 0.75, 0.30}, Rgb{0.25, 0.45, 0.90}};
    // The modulo keeps the index inside the three colours.
    const Rgb c = colors[frame % 3];
    slab(cr, c);
    roundedRect(cr, 22, 6, 20, 52, 3);
    setColor(cr, shade(c, 0.25));
    cairo_fill(cr);
    circlePath(cr, 32, 27, 5);
    fillInk(cr, style::kInk, 1.0, 1.0, Caps::Keep);
    // The slot starts inside the circle above, so both merge into one keyhole.
    cairo_move_to(cr, 30, 28);
    cairo_line_to(cr, 28.5, 40);
    cairo_line_to(cr, 35.5, 40);
    cairo_line_to(cr, 34, 28);
    cairo_close_path(cr);
    setColor(cr, style::kInk);
    cairo_fill(cr);
    // One dot more than the frame number, so the doors differ by more than colour: frame 2 has
    // dots at y = 47, 52 and 57.
    for (int k = 0; k <= frame; ++k) {
        circlePath(cr, 32, 47 + k * 5, 1.8);
        setColor(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    }
}

// Treasure door n: it opens once n treasures are found, so it shows n.
void treasureDoor(cairo_t* cr, int, int icon)
{
    const int n = 1 + Cell::TreasureDoors.indexOf(icon);
    slab(cr, Rgb{0.45, 0.35, 0.60});
    cairo_move_to(cr, 32, 8);
    cairo_line_to(cr, 41, 16);
    cairo_line_to(cr, 32, 28);
    cairo_line_to(cr, 23, 16);
    cairo_close_path(cr);
    fillInk(cr, Rgb{0.40, 0.95, 0.85}, 1.0, 1.5, Caps::Keep);
    // A facet line across the gem's widest points; fillInk has used up the gem's path, so only
    // this line is stroked.
    cairo_move_to(cr, 23, 16);
    cairo_line_to(cr, 41, 16);
    setColor(cr, Rgb{0.85, 1.0, 0.98});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, 19, 34, 26, 20, 4);
    fillInk(cr, Rgb{0.98, 0.96, 0.90}, 1.0, 1.5, Caps::Keep);
    label(cr, std::to_string(n), 32, 44.5, n >= 10 ? 12 : 15, Rgb{0.45, 0.35, 0.60});
}

} // namespace

// Names must match exactly. Null tells findPainter to ask the next family, so a new door needs a
// line here as well as its painter.
Painter doorPainter(const std::string& name)
{
    if (name == "worlddoor")
        return worldDoorPainter;
    if (name == "worlddoorwon")
        return worldDoorWon;
    if (name == "hubsign")
        return hubSign;
    if (name == "closeddoor")
        return closedDoor;
    if (name == "golddoor")
        return goldDoor;
    if (name == "wayback")
        return wayBack;
    if (name == "keydoor")
        return keyDoor;
    if (name == "treasuredoor")
        return treasureDoor;
    return nullptr;
}

} // namespace contentgen::decor
