/*
 * Paints two single-picture sheets, the name logo and a cog with see-through windows. The logo is
 * laid out first, by measuring each letter to find where the next one starts, and only then
 * painted, with the hero's figure placed after the last letter. The cog is built up in layers, and
 * its windows are erased from what is already there, so the order of its steps matters. Each sheet
 * is checked against the inventory before it is saved.
 */
#include "Font.h"
#include "InterfaceSheets.h"
#include "UiPaint.h"
#include "hero/GlimoFigure.h"

#include <cmath>

namespace contentgen::ui {

SheetLayout pictureLayout(const std::string& asset, int w, int h)
{
    SheetLayout l;
    l.asset = asset;
    l.cellW = l.pitchX = w;
    l.cellH = l.pitchY = h;
    l.gap = 0;
    l.columns = 1;
    l.count = 1;
    return l;
}

namespace {

struct Letter {
    std::string text;
    double x, y;  // left end of the baseline
    double size;  // font size
    double angle; // degrees
    Rgb colour;
};

// One chunky letter: a drop shadow, a thick ink rim, a lit fill and a white shine.
void chunkyLetter(cairo_t* cr, const Letter& l)
{
    cairo_set_font_face(cr, fontFace("DejaVuSans-Bold.ttf"));
    cairo_set_font_size(cr, l.size);
    // Rebuilds the rotated outline at an offset, so shadow, rim and shine share one shape. The
    // restore undoes the transform but keeps the path, which cairo does not save with the state.
    auto path = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, l.x + dx, l.y + dy);
        cairo_rotate(cr, l.angle * kPi / 180);
        cairo_move_to(cr, 0, 0);
        cairo_text_path(cr, l.text.c_str());
        cairo_restore(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path(3, 5);
    setColor(cr, style::kInk, 0.35);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    path(0, 0);
    setColor(cr, style::kInk);
    // The stroke is centred on the outline, so 5 of its 10 units show outside; the lit fill then
    // covers the inner half.
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    double x1, y1, x2, y2;
    // Must come before the fill, which consumes the path. The box ignores the stroke width and
    // also sizes the shine below.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y1, 0, y2);
    addLitStops(p, l.colour, 0.55, 0.5, -0.25);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Shine: the upper part of the letter in see-through white.
    cairo_save(cr);
    path(0, 0);
    // The clip keeps the shine rectangle inside the letter, and the restore below lifts it again
    // for the next letter.
    cairo_clip(cr);
    cairo_rectangle(cr, x1, y1, x2 - x1, (y2 - y1) * 0.38);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Measures how far the pen moves after the text, without drawing; it leaves the font and size set
// on the context.
double advanceOf(cairo_t* cr, const std::string& text, double size)
{
    cairo_set_font_face(cr, fontFace("DejaVuSans-Bold.ttf"));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

} // namespace

// "Torvel" in green, "Glimo" in orange with the hero's face as its last letter.
void paintTitle(cairo_t* cr)
{
    const double base = 128;
    std::vector<Letter> letters;
    double x = 8;
    const std::string torvel = "Torvel";
    for (std::size_t i = 0; i < torvel.size(); ++i) {
        const std::string t(1, torvel[i]);
        const double bounce = (i % 2 == 0 ? -4 : 3);
        // Even letters sit higher and lean left, odd ones lower and lean right: the baselines
        // alternate between 128 - 6 - 4 = 118 and 125.
        letters.push_back({t, x, base - 6 + bounce, 72, (i % 2 == 0 ? -5.0 : 4.0), {0.30, 0.72, 0.28}});
        // Taking 2 off the advance pulls the letters together, so that their thick rims close up.
        x += advanceOf(cr, t, 72) - 2;
    }
    x += 18;
    const std::string glimo = "Glim";
    for (std::size_t i = 0; i < glimo.size(); ++i) {
        const std::string t(1, glimo[i]);
        const double bounce = (i % 2 == 0 ? -6 : 4);
        letters.push_back({t, x, base + bounce, 112, (i % 2 == 0 ? -4.0 : 5.0), {1.0, 0.60, 0.14}});
        x += advanceOf(cr, t, 112) - 4;
    }
    for (const Letter& l : letters) {
        chunkyLetter(cr, l);
    }
    // The o: Glimo himself, round as the letter, grinning at the player.
    hero::GlimoPose pose;
    pose.yaw = 0;
    pose.mouth = hero::Mouth::Grin;
    // Without limbs only the round body is left to stand for the letter.
    pose.nearArm.show = pose.farArm.show = false;
    pose.nearLeg.show = pose.farLeg.show = false;
    cairo_save(cr);
    const double scale = 2.7;
    const double cx = x + 40;
    const double cy = base - 36;
    // Cancels the pose's own position after scaling, so the pose's point (x, y) lands exactly on
    // (cx, cy).
    cairo_translate(cr, cx - pose.x * scale, cy - pose.y * scale);
    cairo_scale(cr, scale, scale);
    hero::drawGlimo(cr, pose);
    cairo_restore(cr);
}

namespace {

void paintGear(cairo_t* cr)
{
    const double c = 113;
    // Even-odd filling turns the inner circles of the cog and the hub into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Shadow, then the cog itself, then the raised hub.
    cairo_save(cr);
    cairo_translate(cr, 3, 4);
    // A hole of 0 makes the shadow solid.
    gearPath(cr, c, c, 108, 86, 0, 12, 0.0);
    cairo_restore(cr);
    setColor(cr, style::kInk, 0.3);
    cairo_fill(cr);
    gearPath(cr, c, c, 106, 84, 22, 12, 0.0);
    fillLit(cr, style::kMetal, 6, 6, 214, 214, 4);
    cairo_set_line_width(cr, 10);
    circlePath(cr, c, c, 62);
    setColor(cr, shade(style::kMetal, -0.3), 0.5);
    cairo_stroke(cr);
    // Spokes between the rim and the hub, cut as windows.
    for (int k = 0; k < 5; ++k) {
        const double a = -kPi / 2 + k * 2 * kPi / 5;
        cairo_save(cr);
        // All five windows gather in one path, the first pointing straight up and the others 72
        // degrees apart.
        cairo_translate(cr, c, c);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 34, -13);
        cairo_arc(cr, 0, 0, 56, -0.42, 0.42);
        cairo_line_to(cr, 34, 13);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    // Clearing erases cog and shadow alike down to transparency. The operator must go back to OVER
    // before the stroke, or the ink outline would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circlePath(cr, c, c, 34);
    circlePath(cr, c, c, 14);
    fillLit(cr, shade(style::kMetal, 0.2), c - 34, c - 34, 68, 68, 3.5);
}

} // namespace

void makeTitle(const Output& out)
{
    Sheet title(pictureLayout("backgrounds/torvelglimo", 640, 160));
    title.draw(0, [](cairo_t* cr, int, int) { paintTitle(cr); });
    // A mismatch throws here, before this sheet is written.
    checkAgainstInventory(title, out);
    title.save(out.content);
    title.saveReview(out.review);

    Sheet gear(pictureLayout("backgrounds/gear", 226, 226));
    gear.draw(0, [](cairo_t* cr, int, int) { paintGear(cr); });
    checkAgainstInventory(gear, out);
    gear.save(out.content);
    gear.saveReview(out.review);
}

} // namespace contentgen::ui
