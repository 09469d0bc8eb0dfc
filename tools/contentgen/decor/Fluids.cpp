#include "Pixels.h"
#include "decor/Draw.h"
#include "decor/Painters.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <cmath>
#include <string>

// Lava, water, air streams, the glue drip and the splashes. Everything that
// sits side by side in the world repeats every 64 pixels so pools and streams
// of many cells look like one.
namespace contentgen::decor {
namespace {

double surfaceWave(double x, double phase, double amp)
{
    return amp * std::sin(2 * kPi * (2 * x / 64.0) + phase) +
           amp * 0.5 * std::sin(2 * kPi * (5 * x / 64.0) - 1.7 * phase);
}

// Lava: 68 is the cell, 69 ... 72 the frames played around it.
void lava(cairo_t* cr, int frame, int)
{
    const double ph = frame * 2 * kPi / 5.0;
    Image img(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const double top = 7 + surfaceWave(x, ph, 1.6);
            if (y + 0.5 < top - 1)
                continue;
            const double n = tileFbm(x + frame * 3.0, y - frame * 2.0, 64, 4, 3, 301);
            const double heat = clamp01(0.35 + 0.9 * (n - 0.5) + (y < top + 6 ? 0.4 : 0));
            Rgb c = mix(Rgb{0.78, 0.12, 0.04}, Rgb{1.0, 0.78, 0.18}, heat);
            // Glowing bubbles rise through the melt.
            for (int k = 0; k < 3; ++k) {
                const double bx = std::fmod(11 + k * 21 + hash01(k, 0, 307) * 6, 64.0);
                const double by = std::fmod(56 - frame * 6 - k * 17 + 128, 64.0);
                double dx = std::fabs(x + 0.5 - bx);
                dx = std::min(dx, 64 - dx);
                const double d = std::hypot(dx, y + 0.5 - by);
                if (by > top + 3 && d < 3.2)
                    c = d > 2.2 ? Rgb{0.72, 0.14, 0.05} : Rgb{1.0, 0.92, 0.55};
            }
            const double edge = y + 0.5 - top;
            if (edge < 1.6)
                c = style::kInk;
            else if (edge < 4.5)
                c = Rgb{1.0, 0.93, 0.55};
            img.over(x, y, c, clamp01(edge + 1));
        }
    }
    img.paint(cr);
}

// Water is see-through: the hero swims inside it.
constexpr Rgb kDeep{0.20, 0.50, 0.92};

// The scene shows neighbouring water cells at different frames, so every
// frame keeps one common picture along the cell borders and moves only
// inside: the motion fades out over the last kCalm pixels before an edge.
constexpr double kCalm = 14;

// 0 on the outermost pixels, 1 from kCalm pixels inside; p is a pixel centre.
double liveliness(double p)
{
    return smooth(0.5, kCalm, std::min(p, 64 - p));
}

// Light ripples in the water; they drift with the frame inside the cell and
// settle on the frame-0 pattern, which wraps at 64 pixels, at the borders.
double caustic(int x, int y, int frame)
{
    const double still = tileFbm(x, y, 64, 4, 2, 311);
    const double moving = tileFbm(x + frame * 5, y + frame * 3, 64, 4, 2, 311);
    const double live = liveliness(x + 0.5) * liveliness(y + 0.5);
    const double n = still + (moving - still) * live;
    return clamp01(1 - std::fabs(n - 0.5) * 10);
}

void waterBodyPixel(Image& img, int x, int y, int frame)
{
    const double c = caustic(x, y, frame);
    img.over(x, y, mix(kDeep, Rgb{0.80, 0.95, 1.0}, c * 0.8), 0.42 + 0.18 * c);
}

// 91 is the cell; 96 ... 98 are its other frames.
void deepWater(cairo_t* cr, int, int icon)
{
    const int frame = icon == WindowsPhoneTorvelGlimo::CellIcon::DeepWater ? 0 : icon - 95;
    Image img(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            waterBodyPixel(img, x, y, frame);
    }
    img.paint(cr);
}

// Height of the water line: it bobs with the frame in the middle of the cell
// and keeps the frame-0 line at the side edges.
double waterLine(int x, int frame)
{
    const double still = surfaceWave(x + 0.5, 0, 1.3);
    const double moving = surfaceWave(x + 0.5, frame * 2 * kPi / 4.0, 1.3);
    return 17 + still + (moving - still) * liveliness(x + 0.5);
}

// The body under the line is the deep water's, so a surface cell also joins
// the deep water below it.
void surface(cairo_t* cr, int frame, int)
{
    Image img(64, 64);
    for (int x = 0; x < 64; ++x) {
        const double top = waterLine(x, frame);
        for (int y = 0; y < 64; ++y) {
            const double e = y + 0.5 - top;
            if (e < -0.5)
                continue;
            if (e < 1.5) {
                img.over(x, y, Rgb{0.95, 0.99, 1.0}, clamp01(e + 0.5) * 0.95);
            } else if (e < 3) {
                img.over(x, y, Rgb{0.55, 0.80, 1.0}, 0.6);
            } else {
                waterBodyPixel(img, x, y, frame);
            }
        }
    }
    img.paint(cr);
}

// Air streams: light curling lines drifting in the blowing direction, 16
// pixels per frame, so four frames make one 64-pixel period.
void wind(cairo_t* cr, int frame, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -32, -32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 3; ++k) {
        const double y = 12 + k * 20;
        for (int rep = -1; rep <= 1; ++rep) {
            // Streaks drawn for the canonical right-blowing stream.
            const double x0 = std::fmod(k * 23 + frame * 16, 64.0) + rep * 64 - 8;
            // A dark edge under each white streak keeps the stream visible over
            // snow and bright sky as well as over night and caves.
            for (const bool edge : {true, false}) {
                cairo_move_to(cr, x0, y);
                cairo_curve_to(cr, x0 + 8, y - 4, x0 + 16, y + 4, x0 + 26, y);
                if (edge)
                    cairo_set_source_rgba(cr, 0.08, 0.14, 0.30, 0.5);
                else
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
                cairo_set_line_width(cr, edge ? 5.0 : 2.5);
                cairo_stroke(cr);
                cairo_move_to(cr, x0 + 30, y + 4);
                cairo_line_to(cr, x0 + 38, y + 4);
                if (edge)
                    cairo_set_source_rgba(cr, 0.08, 0.14, 0.30, 0.4);
                else
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
                cairo_set_line_width(cr, edge ? 3.5 : 1.5);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
}
void windRight(cairo_t* cr, int frame, int)
{
    wind(cr, frame, 0);
}
void windLeft(cairo_t* cr, int frame, int)
{
    wind(cr, frame, kPi);
}
void windUp(cairo_t* cr, int frame, int)
{
    wind(cr, frame, -kPi / 2);
}
void windDown(cairo_t* cr, int frame, int)
{
    wind(cr, frame, kPi / 2);
}

constexpr Rgb kGlue{0.55, 0.85, 0.25};

// The glue drip hangs from the ceiling (the game lifts it 9 pixels, so the
// ceiling is at y = 9): 410 is a bud, 404 a long strand about to land.
void drip(cairo_t* cr, int frame, int icon)
{
    const int stage = WindowsPhoneTorvelGlimo::CellIcon::DropIdle - icon; // 0 bud ... 6 longest
    const double ceil = WindowsPhoneTorvelGlimo::CellDrawLift(WindowsPhoneTorvelGlimo::CellIcon::Drop);
    const double len = stage <= 2 ? 3 + stage * 4 : 12 + (stage - 2) * 11;
    const double r = 3 + std::min(stage, 3) * 1.2;
    (void)frame;
    cairo_move_to(cr, 32 - 7, ceil);
    cairo_curve_to(cr, 32 - 3, ceil + 2, 32 - 1.5, ceil + len * 0.5, 32 - 1.5, ceil + len);
    cairo_line_to(cr, 32 + 1.5, ceil + len);
    cairo_curve_to(cr, 32 + 1.5, ceil + len * 0.5, 32 + 3, ceil + 2, 32 + 7, ceil);
    cairo_close_path(cr);
    fillInk(cr, kGlue, 1.0, 1.5, Caps::Keep);
    circlePath(cr, 32, ceil + len + r * 0.6, r);
    fillInk(cr, kGlue, 1.0, 1.5, Caps::Keep);
    circlePath(cr, 32 - r * 0.35, ceil + len + r * 0.3, r * 0.3);
    setColor(cr, Rgb{0.9, 1.0, 0.75});
    cairo_fill(cr);
}

void splashDrops(cairo_t* cr, double spread, double height, double alpha, double size)
{
    for (int k = -2; k <= 2; ++k) {
        const double x = 32 + k * spread;
        const double y = 56 - height * (1 - 0.18 * k * k);
        ellipsePath(cr, x, y, 2.4 * size, 3.4 * size);
        setColor(cr, Rgb{0.85, 0.95, 1.0}, alpha);
        cairo_fill_preserve(cr);
        setColor(cr, Rgb{0.15, 0.40, 0.80}, alpha);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The crown of water where it broke.
    cairo_move_to(cr, 32 - 4 * spread, 60);
    cairo_curve_to(cr, 32 - 2 * spread, 60 - height * 0.5, 32 + 2 * spread, 60 - height * 0.5, 32 + 4 * spread, 60);
    setColor(cr, Rgb{0.80, 0.93, 1.0}, alpha * 0.8);
    cairo_set_line_width(cr, 3 * size);
    cairo_stroke(cr);
}

void splash(cairo_t* cr, int frame, int)
{
    const double t = (frame + 1) / 4.0;
    splashDrops(cr, 4 + 5 * t, 8 + 22 * t, 1.0 - 0.15 * frame, 1.0);
}

void splashSmall(cairo_t* cr, int, int)
{
    splashDrops(cr, 4, 10, 0.9, 0.7);
}

void bubbles(cairo_t* cr, int frame, int)
{
    for (int k = 0; k < 3; ++k) {
        const double x = 22 + k * 10 + std::sin(frame * 1.6 + k * 2.0) * 4;
        const double y = 50 - k * 16 - frame * 2;
        const double r = 3 + k * 1.5;
        circlePath(cr, x, y, r);
        setColor(cr, Rgb{0.80, 0.95, 1.0}, 0.35);
        cairo_fill_preserve(cr);
        setColor(cr, Rgb{0.95, 1.0, 1.0}, 0.95);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        circlePath(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
        setColor(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    }
}

} // namespace

Painter fluidPainter(const std::string& name)
{
    if (name == "lava")
        return lava;
    if (name == "deepwater")
        return deepWater;
    if (name == "surface")
        return surface;
    if (name == "windleft")
        return windLeft;
    if (name == "windright")
        return windRight;
    if (name == "windup")
        return windUp;
    if (name == "winddown")
        return windDown;
    if (name == "drip")
        return drip;
    if (name == "splash")
        return splash;
    if (name == "splashsmall")
        return splashSmall;
    if (name == "bubble")
        return bubbles;
    return nullptr;
}

} // namespace contentgen::decor
