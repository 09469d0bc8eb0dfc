/*
 * Computes ground textures one pixel at a time from the coordinates and fixed seeds. The texture
 * functions combine tileFbm for soft variation, hash01 for one choice per plank or stone, and
 * cells() for irregular stones, cracks and facets. Later steps overwrite earlier ones, so their
 * order decides what lies on top. The table in all() ties each function to a name and material()
 * searches it; sample() wraps the coordinates before it calls the function.
 */
#include "decor/Materials.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace contentgen::decor {
namespace {

constexpr double kP = 64.0;

// Wrapped distance on the 64-pixel torus.
double wrapDist(double ax, double ay, double bx, double by)
{
    // Per axis the shorter way round counts: x 1 and x 62 are 61 apart directly but 3 across the
    // seam. The difference must not exceed 64, or kP - dx turns negative and wins the min.
    double dx = std::fabs(ax - bx);
    double dy = std::fabs(ay - by);
    dx = std::min(dx, kP - dx);
    dy = std::min(dy, kP - dy);
    return std::sqrt(dx * dx + dy * dy);
}

// Cells of a jittered grid repeating every 64 pixels: nearest and second
// nearest distance and the index of the nearest point.
struct Cells {
    double d1, d2;
    int id;
};
// Each of the n by n grid squares holds one point, which stays in its square for a jitter up to 1.
// The gap d2 - d1 falls to zero on the border between two points, and callers use that for joints
// and cracks. With n = 1 there is no second point and d2 stays at 1e9.
Cells cells(int x, int y, int n, std::uint32_t seed, double jitter)
{
    Cells c{1e9, 1e9, 0};
    const double step = kP / n;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const double px = (i + 0.5 + (hash01(i, j, seed) - 0.5) * jitter) * step;
            // The shifted seed gives y its own random value; with the same seed the points would
            // sit on the diagonals of their squares.
            const double py = (j + 0.5 + (hash01(i, j, seed + 7) - 0.5) * jitter) * step;
            const double d = wrapDist(x + 0.5, y + 0.5, px, py);
            if (d < c.d1) {
                c.d2 = c.d1;
                c.d1 = d;
                c.id = j * n + i;
            } else if (d < c.d2) {
                c.d2 = d;
            }
        }
    }
    return c;
}

Rgb vary(Rgb c, double v)
{
    return shade(c, v);
}

Rgb earth(int x, int y)
{
    const Rgb base = style::kEarth;
    const double n = tileFbm(x, y, kP, 4, 3, 11);
    Rgb c = vary(base, (n - 0.5) * 0.35);
    // Pebbles sunk in the earth.
    const Cells p = cells(x, y, 3, 19, 0.9);
    // The radius depends on the pebble's index, so all its pixels agree on it: 3.2 to 4.7 pixels
    // for hash01 from 0 to 1.
    if (p.d1 < 3.2 + 1.5 * hash01(p.id, 0, 23)) {
        const Rgb stone = mix(style::kStone, base, 0.35);
        c = p.d1 < 1.6 ? shade(stone, 0.25) : stone;
    }
    return c;
}

Rgb wood(int x, int y)
{
    const int plank = ((y % 64) + 64) % 64 / 16;
    const int inPlank = ((y % 16) + 16) % 16;
    // Staggers the plank joints: planks 0 to 3 get x 9, 36, 63 and 26 (90 wrapped).
    const int seamX = (plank * 27 + 9) % 64;
    const Rgb base = vary(style::kWood, (hash01(plank, 0, 31) - 0.5) * 0.18);
    const double grain = std::sin((y + tileFbm(x, y, kP, 4, 2, 37) * 9.0) * 2 * kPi / 5.3);
    Rgb c = vary(base, grain * 0.07);
    // These edge rows replace the grain. Its 5.3-pixel wave does not fit into 64 a whole number of
    // times, and the jump between y 63 and y 0 falls under them.
    if (inPlank == 0) {
        c = shade(base, -0.45);
    } else if (inPlank == 1) {
        c = shade(base, 0.18);
    } else if (inPlank == 15) {
        c = shade(base, -0.2);
    }
    if (((x - seamX) % 64 + 64) % 64 == 0 && inPlank != 0) {
        c = shade(base, -0.45);
    }
    const int nailX = (seamX + 4) % 64;
    // A 3 by 3 nail head with a bright middle pixel. x is compared as given, so it must already be
    // wrapped.
    if (std::abs(x - nailX) <= 1 && std::abs(inPlank - 8) <= 1) {
        c = (x == nailX && inPlank == 8) ? shade(style::kMetal, 0.4) : shade(style::kMetal, -0.3);
    }
    return c;
}

Rgb brick(int x, int y)
{
    const Rgb mortar{0.86, 0.80, 0.70};
    const int row = ((y % 64) + 64) % 64 / 16;
    // Odd rows shift by half a brick. For x 50, y 20: row 1, bx = 66 % 64 = 2, so id is 4 and the
    // pixel is the first one past the mortar.
    const int off = (row % 2) * 16;
    const int bx = (((x + off) % 64) + 64) % 64;
    const int id = row * 4 + bx / 32;
    const int ix = bx % 32;
    const int iy = ((y % 16) + 16) % 16;
    if (iy < 2 || ix < 2) {
        return mortar;
    }
    const Rgb base = vary(Rgb{0.78, 0.36, 0.26}, (hash01(id, 1, 41) - 0.5) * 0.25);
    Rgb c = vary(base, (tileFbm(x, y, kP, 8, 2, 43) - 0.5) * 0.2);
    if (iy == 2)
        c = shade(c, 0.2);
    if (iy == 15)
        c = shade(c, -0.15);
    return c;
}

Rgb stoneLike(int x, int y, Rgb base, std::uint32_t seed)
{
    const Cells s = cells(x, y, 4, seed, 0.8);
    const double edge = s.d2 - s.d1;
    Rgb c = vary(base, (hash01(s.id, 3, seed) - 0.5) * 0.22 + (tileFbm(x, y, kP, 8, 2, seed + 5) - 0.5) * 0.16);
    if (edge < 1.6) {
        return shade(base, -0.42);
    }
    if (edge < 3.0) {
        c = shade(c, 0.12); // the lit rim of each cobble
    }
    return c;
}

Rgb stone(int x, int y)
{
    return stoneLike(x, y, style::kStone, 53);
}

Rgb metal(int x, int y)
{
    const int px = ((x % 32) + 32) % 32;
    const int py = ((y % 32) + 32) % 32;
    const Rgb base = style::kMetal;
    Rgb c = vary(base, 0.12 - (px + py) / 64.0 * 0.28);
    if (px == 0 || py == 0)
        return shade(base, -0.5);
    if (px == 1 || py == 1)
        return shade(base, 0.35);
    // One rivet per quarter of the plate, equally far from its edges: 5 from the low side, 31 - 26
    // = 5 from the high side.
    const int rx = px < 16 ? 5 : 26;
    const int ry = py < 16 ? 5 : 26;
    const double d = std::hypot(px - rx, py - ry);
    if (d < 2.6)
        c = d < 1.2 ? shade(base, 0.5) : shade(base, -0.35);
    return c;
}

Rgb ice(int x, int y)
{
    const double n = tileFbm(x, y, kP, 4, 3, 61);
    Rgb c = vary(style::kIce, (n - 0.5) * 0.25);
    // Two streaks per period, 32 apart and bent by the noise. As 64 is a multiple of 32, they meet
    // again where x + y wraps.
    const double streak = std::fmod(((x + y) % 64 + 64) % 64 + n * 6.0, 32.0);
    if (streak < 3.0)
        c = shade(c, 0.45);
    const Cells k = cells(x, y, 2, 67, 1.0);
    if (k.d2 - k.d1 < 1.0)
        c = shade(c, -0.18);
    return c;
}

Rgb snow(int x, int y)
{
    const double n = tileFbm(x, y, kP, 4, 3, 71);
    Rgb c = mix(Rgb{0.93, 0.96, 1.0}, Rgb{0.74, 0.82, 0.95}, n * 0.9);
    if (hash01(x & 63, y & 63, 73) > 0.985)
        c = Rgb{1, 1, 1};
    return c;
}

Rgb sand(int x, int y)
{
    const Rgb base{0.93, 0.78, 0.46};
    const double n = tileFbm(x, y, kP, 4, 3, 79);
    // Both waves fit the period, 16 four times and 64 once, so the ripples join at the tile edges.
    const double ripple = std::sin((y + std::sin(x * 2 * kPi / 64.0) * 3.0 + n * 6) * 2 * kPi / 16.0);
    Rgb c = vary(base, ripple * 0.08 + (n - 0.5) * 0.16);
    if (hash01(x & 63, y & 63, 83) > 0.97)
        c = shade(base, -0.25);
    return c;
}

Rgb marble(int x, int y)
{
    const Rgb base{0.93, 0.89, 0.80};
    const int px = ((x % 32) + 32) % 32;
    const int py = ((y % 32) + 32) % 32;
    const double n = tileFbm(x, y, kP, 4, 4, 89);
    const double vein = std::fabs(std::sin((x * 2 * kPi / 64.0) + n * 7.0));
    Rgb c = vary(base, (n - 0.5) * 0.1);
    if (vein < 0.06)
        c = mix(c, Rgb{0.62, 0.58, 0.66}, 0.6);
    if (px == 0 || py == 0)
        return shade(base, -0.32);
    if (px == 1 || py == 1)
        return shade(base, 0.4);
    return c;
}

Rgb crystal(int x, int y)
{
    const Rgb base{0.55, 0.40, 0.78};
    const Cells s = cells(x, y, 3, 97, 0.9);
    const double facet = hash01(s.id, 5, 97);
    Rgb c = vary(base, (facet - 0.5) * 0.45);
    if (s.d2 - s.d1 < 1.4)
        return shade(base, 0.5);
    if (s.d1 < 2.5 && facet > 0.6)
        c = shade(c, 0.35);
    return c;
}

Rgb moss(int x, int y)
{
    const Rgb rock{0.52, 0.56, 0.50};
    Rgb c = stoneLike(x, y, rock, 101);
    // Many small patches, so the 64-pixel repeat does not show as a pattern.
    const double m = tileFbm(x, y, kP, 8, 3, 103);
    if (m > 0.6) {
        // The blend grows with m above the threshold, which softens the patch edges; 0.85 lets
        // some rock show through.
        c = mix(c, Rgb{0.34, 0.56, 0.28}, 0.85 * smooth(0.6, 0.68, m));
    }
    return c;
}

Rgb candy(int x, int y)
{
    // Soft diagonal stripes: the two colours blend over most of the period, so the
    // surface reads as rock candy rather than as a warning pattern.
    const double t = (((x + y) % 64 + 64) % 64) * 2 * kPi / 16.0;
    const Rgb pink{0.95, 0.60, 0.75};
    const Rgb cream{0.99, 0.80, 0.87};
    Rgb c = mix(pink, cream, 0.5 + 0.5 * std::sin(t));
    // Sugar sparkles.
    if (hash01(x & 63, y & 63, 227) > 0.985)
        c = shade(c, 0.45);
    return c;
}

// Built on first use and kept until the program ends, so references handed out by material() stay
// valid. Several base colours repeat literals from the texture functions; a change to one does not
// reach the other.
const std::vector<Material>& all()
{
    static const std::vector<Material> list = {
        {"earth", style::kEarth, Trim::Grass, 0.28, earth},
        {"wood", style::kWood, Trim::None, 0.3, wood},
        {"brick", Rgb{0.78, 0.36, 0.26}, Trim::None, 0.25, brick},
        {"stone", style::kStone, Trim::None, 0.3, stone},
        {"metal", style::kMetal, Trim::None, 0.35, metal},
        {"ice", style::kIce, Trim::Ice, 0.35, ice},
        {"snow", Rgb{0.95, 0.97, 1.0}, Trim::Snow, 0.2, snow},
        {"sand", Rgb{0.93, 0.78, 0.46}, Trim::Sand, 0.25, sand},
        {"marble", Rgb{0.93, 0.89, 0.80}, Trim::None, 0.25, marble},
        {"crystal", Rgb{0.55, 0.40, 0.78}, Trim::None, 0.35, crystal},
        {"moss", Rgb{0.52, 0.56, 0.50}, Trim::Moss, 0.3, moss},
        {"candy", Rgb{0.98, 0.52, 0.70}, Trim::Glaze, 0.5, candy, Rgb{0.78, 0.22, 0.45}, 0.85},
    };
    return list;
}

} // namespace

const Material& material(const std::string& name)
{
    for (const Material& m : all()) {
        if (m.name == name) {
            return m;
        }
    }
    throw std::runtime_error("unknown decor material '" + name + "'");
}

} // namespace contentgen::decor
