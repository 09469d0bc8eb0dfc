#include "decor/Ground.h"

#include "Pixels.h"
#include "decor/Materials.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace contentgen::decor {
namespace {

using WindowsPhoneTorvelGlimo::Tables;

constexpr int kRing = 16;          // the neighbouring quarters considered around the cell
constexpr int kN = 64 + 2 * kRing; // size of the working grid
constexpr double kCorner = 6.0;    // radius of the rounded outer corners

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, sep)) {
        out.push_back(part);
    }
    return out;
}

// One-dimensional squared distance transform (Felzenszwalb and Huttenlocher).
void edt1(const std::vector<double>& f, std::vector<double>& d)
{
    const int n = static_cast<int>(f.size());
    std::vector<int> v(n);
    std::vector<double> z(n + 1);
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    auto cross = [&](int q, int p) { return ((f[q] + q * q) - (f[p] + p * p)) / (2.0 * q - 2.0 * p); };
    for (int q = 1; q < n; ++q) {
        double s = cross(q, v[k]);
        while (s <= z[k]) {
            --k;
            s = cross(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        d[q] = (q - v[k]) * (q - v[k]) + f[v[k]];
    }
}

// Distance from every pixel to the nearest pixel where `target` is true.
std::vector<double> distanceTo(const std::vector<bool>& target)
{
    const double inf = 1e12;
    std::vector<double> g(kN * kN);
    std::vector<double> f(kN), d(kN);
    for (int x = 0; x < kN; ++x) {
        for (int y = 0; y < kN; ++y)
            f[y] = target[y * kN + x] ? 0 : inf;
        edt1(f, d);
        for (int y = 0; y < kN; ++y)
            g[y * kN + x] = d[y];
    }
    for (int y = 0; y < kN; ++y) {
        for (int x = 0; x < kN; ++x)
            f[x] = g[y * kN + x];
        edt1(f, d);
        for (int x = 0; x < kN; ++x)
            g[y * kN + x] = std::sqrt(d[x]);
    }
    return g;
}

// Quarter (qx, qy) of the cell or of its neighbourhood: a neighbour continues
// the tile's own edge quarter unless that side is an exposed edge.
bool ringSolid(const GroundTile& s, int qx, int qy)
{
    if (qx >= 0 && qx < 4 && qy >= 0 && qy < 4)
        return s.solid[qy][qx];
    const bool outX = qx < 0 || qx > 3;
    const bool outY = qy < 0 || qy > 3;
    if (outX && ((qx < 0 && s.left) || (qx > 3 && s.right)))
        return false;
    if (outY && ((qy < 0 && s.top) || (qy > 3 && s.bottom)))
        return false;
    return s.solid[std::clamp(qy, 0, 3)][std::clamp(qx, 0, 3)];
}

double wave(double x, double a1, int k1, double a2, int k2, double phase)
{
    return a1 * std::sin(2 * kPi * k1 * x / 64.0 + phase) + a2 * std::sin(2 * kPi * k2 * x / 64.0 + 2.1 * phase);
}

struct TrimLook {
    Rgb color;
    double depth; // mean depth below the top edge
    double waveA; // how ragged its lower edge is
};

bool trimLook(Trim t, TrimLook& out)
{
    switch (t) {
    case Trim::Grass:
        out = {style::kGrass, 11, 3.0};
        return true;
    case Trim::Moss:
        out = {Rgb{0.30, 0.55, 0.25}, 7, 2.5};
        return true;
    case Trim::Leaves:
        out = {Rgb{0.90, 0.55, 0.18}, 9, 3.0};
        return true;
    case Trim::Stones:
        out = {style::kStone, 9, 2.5};
        return true;
    case Trim::Sand:
        out = {Rgb{1.0, 0.90, 0.62}, 5, 1.5};
        return true;
    case Trim::Ice:
        out = {Rgb{0.92, 0.98, 1.0}, 4, 1.0};
        return true;
    case Trim::Snow:
        out = {Rgb{0.99, 0.99, 1.0}, 8, 2.0};
        return true;
    case Trim::Glaze:
        out = {Rgb{1.0, 0.96, 0.98}, 12, 4.0};
        return true;
    case Trim::None:
        break;
    }
    return false;
}

void paintExtra(cairo_t* cr, const GroundTile& s);

} // namespace

GroundTile groundTile(const std::string& name, int icon)
{
    const auto parts = split(name, '.');
    if (parts.size() < 2) {
        throw std::runtime_error("ground name '" + name + "' needs material.sides");
    }
    GroundTile s;
    s.material = parts[0];
    material(s.material); // fails early on a misspelt material
    const std::string& sides = parts[1];
    s.extra = parts.size() > 2 ? parts[2] : "";
    for (int qy = 0; qy < 4; ++qy) {
        for (int qx = 0; qx < 4; ++qx)
            s.solid[qy][qx] = Tables::IsQuartSolid(icon, qx, qy);
    }
    if (sides == "shape" || sides == "under") {
        // A partial block: its thinner side is an outer end, its top is walkable
        // unless it hangs under other ground.
        auto count = [&](bool column, int k) {
            int n = 0;
            for (int i = 0; i < 4; ++i)
                n += column ? s.solid[i][k] : s.solid[k][i];
            return n;
        };
        s.top = sides == "shape";
        if (s.top) {
            s.left = count(true, 0) < count(true, 3);
            s.right = count(true, 3) < count(true, 0);
        } else {
            // Hanging under other ground a piece joins its neighbours at the
            // sides, unless it tapers to a single quarter there: an island's end.
            s.left = count(true, 0) == 1 && count(true, 3) > 1;
            s.right = count(true, 3) == 1 && count(true, 0) > 1;
        }
        s.bottom = count(false, 3) < count(false, 0);
    } else if (sides != "none") {
        for (char c : sides) {
            switch (c) {
            case 't':
                s.top = true;
                break;
            case 'b':
                s.bottom = true;
                break;
            case 'l':
                s.left = true;
                break;
            case 'r':
                s.right = true;
                break;
            default:
                throw std::runtime_error("ground name '" + name + "': unknown side '" + std::string(1, c) + "'");
            }
        }
    }
    if (icon == 107 || icon == 108 || icon == 109 || icon == 157) {
        s.offsetY = 7; // the scene lifts these so their snow cap rises over the cell above
    }
    return s;
}

void paintGround(cairo_t* cr, const GroundTile& s)
{
    const Material& m = material(s.material);
    Trim trim = m.trim;
    if (s.extra == "stones")
        trim = Trim::Stones;
    if (s.extra == "moss")
        trim = Trim::Moss;

    // Coverage of the block on the working grid, outer corners rounded.
    std::vector<double> cover(kN * kN);
    for (int y = 0; y < kN; ++y) {
        for (int x = 0; x < kN; ++x) {
            const int qx = (x - kRing + 16) / 16 - 1;
            const int qy = (y - kRing + 16) / 16 - 1;
            cover[y * kN + x] = ringSolid(s, qx, qy) ? 1.0 : 0.0;
        }
    }
    for (int b = -1; b <= 5; ++b) {
        for (int a = -1; a <= 5; ++a) {
            for (int sy = -1; sy <= 1; sy += 2) {
                for (int sx = -1; sx <= 1; sx += 2) {
                    // The quarter on the (sx, sy) side of the lattice point (a, b).
                    const int cqx = sx > 0 ? a : a - 1;
                    const int cqy = sy > 0 ? b : b - 1;
                    if (!ringSolid(s, cqx, cqy))
                        continue;
                    const int hqx = sx > 0 ? a - 1 : a; // the horizontal neighbour across the point
                    const int vqy = sy > 0 ? b - 1 : b;
                    if (ringSolid(s, hqx, cqy) || ringSolid(s, cqx, vqy))
                        continue;
                    const double vx = a * 16.0 + kRing, vy = b * 16.0 + kRing;
                    const double cx = vx + sx * kCorner, cy = vy + sy * kCorner;
                    const int x0 = std::max(0, static_cast<int>(vx) - 8), x1 = std::min(kN, static_cast<int>(vx) + 8);
                    const int y0 = std::max(0, static_cast<int>(vy) - 8), y1 = std::min(kN, static_cast<int>(vy) + 8);
                    for (int y = y0; y < y1; ++y) {
                        for (int x = x0; x < x1; ++x) {
                            const double px = x + 0.5, py = y + 0.5;
                            if ((px - vx) * sx < 0 || (py - vy) * sy < 0)
                                continue;
                            if ((px - vx) * sx >= kCorner || (py - vy) * sy >= kCorner)
                                continue;
                            const double d = std::hypot(px - cx, py - cy);
                            cover[y * kN + x] = std::min(cover[y * kN + x], clamp01(kCorner - d + 0.5));
                        }
                    }
                }
            }
        }
    }
    std::vector<bool> outside(kN * kN);
    for (int i = 0; i < kN * kN; ++i)
        outside[i] = cover[i] < 0.5;
    const std::vector<double> din = distanceTo(outside);
    auto dAt = [&](int x, int y) { return din[std::clamp(y, 0, kN - 1) * kN + std::clamp(x, 0, kN - 1)]; };

    // How far each pixel lies below the nearest top edge in its column, and
    // how far above the next ground (for caps that rise over the top).
    std::vector<int> below(kN * kN), above(kN * kN);
    for (int x = 0; x < kN; ++x) {
        int run = 1000;
        for (int y = 0; y < kN; ++y) {
            run = outside[y * kN + x] ? 0 : run + 1;
            below[y * kN + x] = run;
        }
        run = 1000;
        for (int y = kN - 1; y >= 0; --y) {
            run = outside[y * kN + x] ? run + 1 : 0;
            above[y * kN + x] = run;
        }
    }

    TrimLook tl{};
    const bool hasTrim = trimLook(trim, tl);
    const double lx = style::kLightX, ly = style::kLightY;
    Image img(64, 64);
    for (int iy = 0; iy < 64; ++iy) {
        for (int ix = 0; ix < 64; ++ix) {
            const int gx = ix + kRing;
            const int gy = iy - s.offsetY + kRing;
            const int wx = ix, wy = iy - s.offsetY; // position in the cell's own frame
            const int i = gy * kN + gx;
            const double a = cover[i];
            if (a <= 0) {
                // Snow heaped over the top edge of a lifted tile.
                if (trim == Trim::Snow && s.offsetY > 0 && above[i] <= s.offsetY) {
                    const double capH = 5.5 + wave(wx, 1.2, 2, 0.6, 5, 0.7);
                    const double t = above[i];
                    if (t <= capH) {
                        const double edge = clamp01(capH - t + 0.5);
                        const bool rim = t > capH - 1.6;
                        img.over(ix, iy, rim ? style::kInk : shade(tl.color, 0.1), edge);
                    }
                }
                continue;
            }
            Rgb c = sample(m, wx, wy);
            const double dep = below[i];
            if (hasTrim && dep < 1000) {
                const double depth = tl.depth + wave(wx, tl.waveA, 3, tl.waveA * 0.5, 7, 0.3);
                if (dep <= depth) {
                    Rgb t = tl.color;
                    if (trim == Trim::Glaze) {
                        // Icing: a bright wet line along the top and a pink shadow where it ends.
                        t = shade(t, dep < 2.5 ? 0.0 : -0.06 * (dep / depth));
                        if (dep >= 2.5 && dep < 4 && (wx / 6) % 3 != 2)
                            t = Rgb{1, 1, 1};
                    } else if (trim == Trim::Grass || trim == Trim::Moss) {
                        t = shade(t, (tileFbm(wx, wy, 64, 8, 2, 211) - 0.5) * 0.3 + (dep < 3 ? 0.25 : 0.0));
                    } else if (trim == Trim::Stones) {
                        t = shade(sample(material("stone"), wx, wy), 0.15);
                    }
                    if (dep > depth - 1.5)
                        t = trim == Trim::Glaze ? m.rim : shade(t, -0.45); // the ragged lower line
                    c = t;
                }
            }
            // Inner bevel: edges facing the light are brighter, the others darker.
            const double d = din[i];
            if (d < 7) {
                const double gxv = dAt(gx + 1, gy) - dAt(gx - 1, gy);
                const double gyv = dAt(gx, gy + 1) - dAt(gx, gy - 1);
                const double len = std::hypot(gxv, gyv);
                if (len > 0) {
                    const double facing = (-gxv * lx - gyv * ly) / len; // outward normal toward the light
                    const double w = (1 - d / 7.0) * m.bevel;
                    c = facing > 0 ? shade(c, w * facing) : shade(c, w * facing * 1.3);
                }
            }
            if (m.rimAlpha > 0 && d < 5.5)
                c = mix(c, m.rim, m.rimAlpha * clamp01(5.5 - d));
            const double ink = clamp01(2.7 - d);
            c = mix(c, style::kInk, ink);
            img.over(ix, iy, a < 1 ? style::kInk : c, a);
        }
    }
    img.paint(cr);
    if (!s.extra.empty()) {
        cairo_save(cr);
        cairo_translate(cr, 0, s.offsetY);
        paintExtra(cr, s);
        cairo_restore(cr);
    }
}

namespace {

void dot(cairo_t* cr, double x, double y, double r, Rgb c)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    setColor(cr, style::kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void flower(cairo_t* cr, double x, double y, Rgb petal)
{
    for (int k = 0; k < 5; ++k) {
        const double an = k * 2 * kPi / 5;
        dot(cr, x + 3.2 * std::cos(an), y + 3.2 * std::sin(an), 2.2, petal);
    }
    dot(cr, x, y, 1.8, style::kGold);
}

void paintExtra(cairo_t* cr, const GroundTile& s)
{
    const std::string& e = s.extra;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (e == "flowers") {
        flower(cr, 14, 6, Rgb{1.0, 0.45, 0.55});
        flower(cr, 44, 5, Rgb{0.95, 0.95, 1.0});
        flower(cr, 30, 8, Rgb{0.55, 0.65, 1.0});
    } else if (e == "rock") {
        cairo_move_to(cr, 30, 26);
        cairo_curve_to(cr, 32, 16, 50, 14, 54, 24);
        cairo_curve_to(cr, 57, 32, 40, 36, 30, 26);
        fillLit(cr, style::kStone, 30, 14, 26, 22);
    } else if (e == "plate") {
        // A floor plate set into the steel top (also the trap's shut frame).
        roundedRect(cr, 8, 4, 48, 10, 2);
        setColor(cr, shade(style::kMetal, 0.1));
        cairo_fill_preserve(cr);
        setColor(cr, style::kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (e == "stones" || e == "moss") {
        // Carried by the trim of the top edge.
    } else {
        throw std::runtime_error("unknown ground feature '" + e + "'");
    }
}

} // namespace
} // namespace contentgen::decor
