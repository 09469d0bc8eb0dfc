/*
 * Computes pictures in floating point and hands them to cairo. An Image holds straight alpha,
 * which over blends into and paint converts to cairo's premultiplied 32-bit pixels. The noise
 * comes in layers: hash01 gives the lattice values, periodicNoise blends four of them and
 * periodicFbm sums octaves of that. No state is kept between calls, so equal arguments give equal
 * noise.
 */
#include "Pixels.h"

#include <cmath>

namespace contentgen {

void Image::over(int x, int y, Rgb c, double a)
{
    // Pixels outside the picture are skipped, so a shape may run over the edge.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) {
        return;
    }
    Rgba& d = at(x, y);
    const double outA = a + d.a * (1 - a);
    if (outA <= 0) {
        return;
    }
    // Dividing by outA brings the colour back to straight alpha: 0.5 over 0.5 gives outA 0.75,
    // with the new colour weighing 2/3 and the old 1/3.
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Image::paint(cairo_t* cr, double x, double y) const
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0)); };
    for (int j = 0; j < h_; ++j) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + j * stride);
        for (int i = 0; i < w_; ++i) {
            const Rgba& p = at(i, j);
            const std::uint32_t a = byte(p.a);
            // Uses the rounded alpha, so that a colour channel up to 1 can't exceed the alpha
            // byte, as premultiplied pixels require.
            const double pa = a / 255.0;
            row[i] = (a << 24) | (byte(p.r * pa) << 16) | (byte(p.g * pa) << 8) | byte(p.b * pa);
        }
    }
    // The pixels were written directly to memory, so cairo must be told before it uses the
    // surface.
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

double hash01(int x, int y, std::uint32_t seed)
{
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // Keeps 24 bits and divides by 2^24, so 1 is never reached.
    return (h & 0xFFFFFF) / 16777216.0;
}

double periodicNoise(double x, double y, double periodX, double periodY, int cellsX, int cellsY, std::uint32_t seed)
{
    const double fx = x / periodX * cellsX;
    const double fy = y / periodY * cellsY;
    const double x0 = std::floor(fx);
    const double y0 = std::floor(fy);
    const double tx = fx - x0;
    const double ty = fy - y0;
    // The second modulo handles negative cells: with n = 4, -1 becomes 3. Cell 4 becomes 0, which
    // joins the right edge to the left.
    auto wrap = [](double v, int n) { return static_cast<int>(((static_cast<long>(v) % n) + n) % n); };
    const int ix0 = wrap(x0, cellsX), ix1 = wrap(x0 + 1, cellsX), iy0 = wrap(y0, cellsY), iy1 = wrap(y0 + 1, cellsY);
    const double sx = tx * tx * (3 - 2 * tx);
    const double sy = ty * ty * (3 - 2 * ty);
    const double a = hash01(ix0, iy0, seed) + (hash01(ix1, iy0, seed) - hash01(ix0, iy0, seed)) * sx;
    const double b = hash01(ix0, iy1, seed) + (hash01(ix1, iy1, seed) - hash01(ix0, iy1, seed)) * sx;
    return a + (b - a) * sy;
}

double periodicFbm(double x, double y, double periodX, double periodY, int cellsX, int cellsY, int octaves,
                   std::uint32_t seed, std::uint32_t seedStep)
{
    double sum = 0, weight = 0, amp = 1;
    for (int o = 0; o < octaves; ++o) {
        // Doubling keeps a whole number of cells per period, so every octave tiles.
        sum += amp * periodicNoise(x, y, periodX, periodY, cellsX << o, cellsY << o, seed + seedStep * o);
        weight += amp;
        amp *= 0.5;
    }
    // Brings the sum back to 0 ... 1; three octaves weigh 1.75. At least one octave is needed, or
    // the weight is 0.
    return sum / weight;
}

} // namespace contentgen
