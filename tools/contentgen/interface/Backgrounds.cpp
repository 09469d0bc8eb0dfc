#include "InterfaceSheets.h"
#include "Pixels.h"
#include "Rng.h"
#include "UiPaint.h"
#include "hero/GlimoFigure.h"

#include <cmath>
#include <tuple>

// The menu backgrounds. Each is a 640 x 480 scene whose left and right edges melt
// into one flat colour; the game stretches the top-left corner over the margins of
// wide screens, so the picture then sits in a frame of its own colour.
namespace contentgen::ui {

namespace {

constexpr int kW = 640;
constexpr int kH = 480;

void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, y0, kW, y1 - y0);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A fluffy cloud of overlapping puffs, flat white with a bluish belly.
void cloud(cairo_t* cr, double x, double y, double s, double alpha)
{
    const double puffs[][3] = {{0, 0, 1.0}, {0.9, -0.35, 1.2}, {1.9, 0, 0.95}, {0.95, 0.25, 1.0}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& p : puffs) {
            circlePath(cr, x + p[0] * 22 * s, y + p[1] * 22 * s + (pass == 0 ? 3 * s : 0), p[2] * 22 * s);
        }
        if (pass == 0) {
            cairo_set_source_rgba(cr, 0.72, 0.80, 0.95, alpha);
        } else {
            cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        }
        cairo_fill(cr);
    }
}

// A rolling hill line across the picture, filled down to the bottom and outlined on top.
void hill(cairo_t* cr, double base, double amplitude, double phase, double waves, Rgb colour, double outline)
{
    cairo_move_to(cr, -10, kH + 10);
    for (int x = -10; x <= kW + 10; x += 8) {
        const double t = x / double(kW);
        const double y = base - amplitude * (0.6 * std::sin(t * waves * kPi + phase) +
                                             0.4 * std::sin(t * waves * 2.3 * kPi + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kW + 10, kH + 10);
    cairo_close_path(cr);
    fillLit(cr, colour, 0, base - amplitude, kW, kH - base + amplitude, outline);
}

void tufts(cairo_t* cr, Rng& rng, double yTop, double yBottom, Rgb colour, int count)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, kW);
        const double y = rng.range(yTop, yBottom);
        setColor(cr, shade(colour, rng.range(-0.3, -0.1)), 0.8);
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + b * 4, y - 7 - (b == 0 ? 3 : 0));
        }
        cairo_stroke(cr);
    }
}

// A round bush of three lit puffs.
void bush(cairo_t* cr, double x, double y, double s, Rgb colour)
{
    const double puffs[][3] = {{-0.8, 0.1, 0.7}, {0.8, 0.1, 0.75}, {0, -0.3, 1.0}};
    auto outline = [&] {
        for (const auto& p : puffs) {
            circlePath(cr, x + p[0] * 14 * s, y + p[1] * 14 * s, p[2] * 14 * s);
        }
    };
    // Rim first and the body over it, so only the outer edge of the puffs shows a line.
    outline();
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    outline();
    fillLit(cr, colour, x - 25 * s, y - 20 * s, 50 * s, 30 * s, 0);
}

// A lollipop tree: a brown trunk under a round crown.
void tree(cairo_t* cr, double x, double y, double s)
{
    roundedRect(cr, x - 4 * s, y - 30 * s, 8 * s, 30 * s, 2 * s);
    fillLit(cr, style::kWood, x - 4 * s, y - 30 * s, 8 * s, 30 * s, 2);
    circlePath(cr, x, y - 44 * s, 22 * s);
    fillLit(cr, shade(style::kGrass, -0.05), x - 22 * s, y - 66 * s, 44 * s, 44 * s, 2);
}

void flower(cairo_t* cr, double x, double y, Rgb petal)
{
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5;
        circlePath(cr, x + 3.2 * std::cos(a), y + 3.2 * std::sin(a), 2.6);
    }
    fillLit(cr, petal, x - 6, y - 6, 12, 12, 1.2);
    circlePath(cr, x, y, 1.8);
    setColor(cr, style::kGold);
    cairo_fill(cr);
}

void meadowDetails(cairo_t* cr, Rng& rng, double groundTop)
{
    const Rgb petals[] = {{1.0, 0.45, 0.55}, {1.0, 1.0, 1.0}, {0.65, 0.55, 1.0}, {1.0, 0.80, 0.25}};
    for (int i = 0; i < 22; ++i) {
        flower(cr, rng.range(20, kW - 20), rng.range(groundTop, kH - 6), petals[rng.below(4)]);
    }
}

// Melts the left and right edges into the margin colour; the top-left corner ends up flat.
// The game fills the margins of a wide window with that colour, so the outermost
// kFlatEdge columns are pure margin and the scene comes in along a smooth curve
// over kEdgeFade pixels: a linear ramp would still show a crease where it ends.
constexpr double kFlatEdge = 16;
constexpr double kEdgeFade = 150;

void frameEdges(cairo_t* cr, Rgb margin)
{
    constexpr int kStops = 16;
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 0 : kW;
        const double x1 = side == 0 ? kEdgeFade : kW - kEdgeFade;
        cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, margin.r, margin.g, margin.b, 1);
        for (int k = 0; k <= kStops; ++k) {
            const double t = (kFlatEdge + k * (kEdgeFade - kFlatEdge) / kStops) / kEdgeFade;
            const double cover = 1 - smooth(0, 1, k / double(kStops));
            cairo_pattern_add_color_stop_rgba(p, t, margin.r, margin.g, margin.b, cover);
        }
        cairo_set_source(cr, p);
        cairo_rectangle(cr, std::min(x0, x1), 0, kEdgeFade, kH);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void stars(cairo_t* cr, Rng& rng, int count, double maxY)
{
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, kW);
        const double y = rng.range(0, maxY);
        const double r = rng.range(0.6, 1.8);
        circlePath(cr, x, y, r);
        cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.5, 1.0));
        cairo_fill(cr);
    }
}

void glimoWaving(cairo_t* cr, double x, double y, double scale)
{
    hero::GlimoPose pose;
    pose.yaw = 0;
    pose.mouth = hero::Mouth::Grin;
    pose.eyes = hero::Eyes::Happy;
    pose.nearArm.angle = 140;
    pose.nearArm.hand = hero::Hand::Open;
    pose.farArm.angle = 30;
    cairo_save(cr);
    cairo_translate(cr, x - pose.x * scale, y - pose.y * scale);
    cairo_scale(cr, scale, scale);
    hero::drawGlimo(cr, pose);
    cairo_restore(cr);
}

// Glimo after a lost mission: slumped in the rain under a cloud of his own,
// cap pulled down, eyes lowered, a tear on his cheek.
void glimoSad(cairo_t* cr, double x, double y, double scale)
{
    hero::GlimoPose pose;
    pose.yaw = 0;
    pose.squash = 0.1;
    pose.mouth = hero::Mouth::Frown;
    pose.mouthSize = 1.1;
    pose.brows = -1;
    pose.lids = 0.3;
    pose.lookY = 0.7;
    pose.capTilt = -14;
    pose.blush = false;
    pose.nearArm.angle = 6;
    pose.farArm.angle = 6;
    pose.nearLeg.angle = 4;
    pose.farLeg.angle = -4;
    // His shadow on the wet ground.
    ellipsePath(cr, x, y + 18 * scale, 16 * scale, 2.2 * scale);
    cairo_set_source_rgba(cr, 0.10, 0.14, 0.24, 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x - pose.x * scale, y - pose.y * scale);
    cairo_scale(cr, scale, scale);
    hero::drawGlimo(cr, pose);
    cairo_restore(cr);
    // A tear running from under the near eye.
    const double tx = x + 7.0 * scale, ty = y + 9.0 * scale;
    cairo_move_to(cr, tx, ty - 2.6 * scale);
    cairo_curve_to(cr, tx + 1.8 * scale, ty, tx + 1.6 * scale, ty + 1.6 * scale, tx, ty + 1.6 * scale);
    cairo_curve_to(cr, tx - 1.6 * scale, ty + 1.6 * scale, tx - 1.8 * scale, ty, tx, ty - 2.6 * scale);
    cairo_set_source_rgba(cr, 0.55, 0.80, 1.0, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.15, 0.30, 0.55, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The little grey cloud that follows him, raining on him alone.
    const double cy = y - 30 * scale;
    for (const auto& [dx, dy, r] : {std::tuple{-9.0, 1.0, 6.0}, {0.0, -2.0, 8.0}, {9.0, 1.0, 6.5}, {0.0, 3.0, 6.0}}) {
        circlePath(cr, x + dx * scale, cy + dy * scale, r * scale);
    }
    cairo_set_source_rgba(cr, 0.42, 0.46, 0.55, 0.96);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.7 * scale);
    cairo_set_source_rgba(cr, 0.70, 0.85, 1.0, 0.85);
    for (int i = 0; i < 7; ++i) {
        const double dx = (i - 3) * 3.2 * scale;
        const double dy = (i % 2) * 4.0;
        cairo_move_to(cr, x + dx, cy + (9 + dy) * scale);
        cairo_line_to(cr, x + dx + 1.0 * scale, cy + (13 + dy) * scale);
    }
    cairo_stroke(cr);
}

const Rgb kDayTop{0.36, 0.66, 0.98};
const Rgb kDayBottom{0.72, 0.90, 1.0};

void paintWait(cairo_t* cr)
{
    Rng rng(11);
    verticalGradient(cr, 0, kH, kDayTop, kDayBottom);
    cloud(cr, 90, 250, 1.1, 0.9);
    cloud(cr, 480, 225, 0.8, 0.85);
    hill(cr, 360, 30, 0.5, 2.0, shade(style::kGrass, 0.25), 2);
    tree(cr, 120, 352, 0.7);
    tree(cr, 540, 345, 0.8);
    hill(cr, 400, 22, 2.2, 3.0, style::kGrass, 2.5);
    bush(cr, 200, 418, 1.3, shade(style::kGrass, -0.1));
    tufts(cr, rng, 400, 470, style::kGrass, 60);
    meadowDetails(cr, rng, 425);
    frameEdges(cr, kDayTop);
    glimoWaving(cr, 320, 318, 2.6);
    // Nothing else is drawn on the loading screen, so it carries the name itself.
    cairo_save(cr);
    cairo_translate(cr, 48, 22);
    cairo_scale(cr, 0.85, 0.85);
    paintTitle(cr);
    cairo_restore(cr);
}

void paintInit(cairo_t* cr)
{
    Rng rng(12);
    verticalGradient(cr, 0, kH, kDayTop, kDayBottom);
    cloud(cr, 60, 200, 0.9, 0.9);
    cloud(cr, 250, 180, 0.6, 0.8);
    cloud(cr, 520, 250, 0.7, 0.85);
    hill(cr, 330, 40, 1.2, 1.6, shade(style::kGrass, 0.35), 2);
    tree(cr, 110, 318, 0.8);
    tree(cr, 520, 300, 0.65);
    tree(cr, 560, 308, 0.55);
    hill(cr, 390, 30, 0.1, 2.4, shade(style::kGrass, 0.12), 2);
    bush(cr, 60, 392, 1.5, shade(style::kGrass, -0.1));
    bush(cr, 596, 396, 1.3, shade(style::kGrass, -0.1));
    hill(cr, 440, 16, 2.9, 3.2, style::kGrass, 2.5);
    tufts(cr, rng, 420, 478, style::kGrass, 50);
    meadowDetails(cr, rng, 440);
    frameEdges(cr, kDayTop);
}

void paintPause(cairo_t* cr)
{
    Rng rng(13);
    const Rgb top{0.16, 0.12, 0.34};
    verticalGradient(cr, 0, kH, top, {0.62, 0.38, 0.62});
    // A big pale moon behind the hero's spot, the stars around it.
    circlePath(cr, 338, 150, 92);
    cairo_set_source_rgba(cr, 1.0, 0.96, 0.84, 0.18);
    cairo_fill(cr);
    stars(cr, rng, 90, 300);
    circlePath(cr, 338, 150, 70);
    setColor(cr, {0.86, 0.80, 0.82});
    cairo_fill(cr);
    hill(cr, 330, 26, 0.8, 1.8, {0.30, 0.24, 0.48}, 2);
    hill(cr, 380, 18, 2.0, 2.6, {0.22, 0.18, 0.38}, 2);
    // The button row sits on a calm dark band.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 370, 0, 440);
    cairo_pattern_add_color_stop_rgba(band, 0, 0.10, 0.08, 0.20, 0.0);
    cairo_pattern_add_color_stop_rgba(band, 1, 0.10, 0.08, 0.20, 0.85);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, 0, 370, kW, kH - 370);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    frameEdges(cr, top);
}

void paintLost(cairo_t* cr)
{
    Rng rng(14);
    const Rgb top{0.30, 0.36, 0.48};
    verticalGradient(cr, 0, kH, top, {0.58, 0.64, 0.72});
    cloud(cr, 70, 90, 1.5, 0.55);
    cloud(cr, 290, 70, 1.8, 0.5);
    cloud(cr, 500, 100, 1.3, 0.55);
    // Rain, slanting with the wind.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 160; ++i) {
        const double x = rng.range(-40, kW);
        const double y = rng.range(80, 460);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 5, y + 14);
        cairo_set_source_rgba(cr, 0.85, 0.92, 1.0, rng.range(0.25, 0.55));
        cairo_stroke(cr);
    }
    hill(cr, 400, 24, 1.0, 2.0, {0.38, 0.52, 0.36}, 2);
    hill(cr, 445, 12, 2.5, 3.0, {0.30, 0.44, 0.30}, 2.5);
    // Puddles.
    for (double x : {150.0, 420.0}) {
        ellipsePath(cr, x, 462, 50, 7);
        cairo_set_source_rgba(cr, 0.55, 0.66, 0.85, 0.8);
        cairo_fill(cr);
    }
    glimoSad(cr, 320, 300, 4.6);
    frameEdges(cr, top);
}

void paintWin(cairo_t* cr)
{
    Rng rng(15);
    const Rgb top{1.0, 0.70, 0.25};
    verticalGradient(cr, 0, kH, top, {1.0, 0.92, 0.55});
    // Rays from behind the hero.
    const double cx = 338, cy = 238;
    for (int k = 0; k < 16; ++k) {
        const double a = k * kPi / 8;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 700, a, a + kPi / 16);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.28);
        cairo_fill(cr);
    }
    hill(cr, 430, 30, 1.4, 1.2, style::kGrass, 2.5);
    // Confetti in the hero's colours and the gold of the treasure.
    const Rgb colours[] = {style::kGlimoCap, style::kGlimoShoe, style::kGold, {0.92, 0.24, 0.20}, {0.58, 0.36, 0.86}};
    for (int i = 0; i < 140; ++i) {
        const double x = rng.range(0, kW);
        const double y = rng.range(0, 420);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, kPi));
        cairo_rectangle(cr, -4, -2, 8, 4);
        cairo_restore(cr);
        setColor(cr, colours[rng.below(5)], 0.9);
        cairo_fill(cr);
    }
    frameEdges(cr, top);
}

void paintSetup(cairo_t* cr)
{
    const Rgb top{0.14, 0.30, 0.56};
    verticalGradient(cr, 0, kH, top, {0.22, 0.42, 0.70});
    // Blueprint grid.
    cairo_set_line_width(cr, 1);
    for (int x = 0; x <= kW; x += 20) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, kH);
    }
    for (int y = 0; y <= kH; y += 20) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, kW, y + 0.5);
    }
    cairo_set_source_rgba(cr, 0.8, 0.9, 1.0, 0.12);
    cairo_stroke(cr);
    // Drawn cogs in chalk lines.
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.85, 0.93, 1.0, 0.22);
    gearPath(cr, 560, 90, 56, 44, 14, 10, 0.1);
    cairo_stroke(cr);
    gearPath(cr, 60, 120, 40, 31, 10, 8, 0.3);
    cairo_stroke(cr);
    frameEdges(cr, top);
}

} // namespace

void makeBackgrounds(const Output& out)
{
    const struct {
        const char* name;
        void (*paint)(cairo_t*);
    } scenes[] = {{"wait", paintWait}, {"init", paintInit}, {"pause", paintPause},
                  {"lost", paintLost}, {"win", paintWin},   {"setup", paintSetup}};
    for (const auto& scene : scenes) {
        Sheet sheet(pictureLayout(std::string("backgrounds/") + scene.name, kW, kH));
        sheet.draw(0, [&](cairo_t* cr, int, int) { scene.paint(cr); });
        checkAgainstInventory(sheet, out);
        sheet.save(out.content);
        sheet.saveReview(out.review);
    }
}

} // namespace contentgen::ui
