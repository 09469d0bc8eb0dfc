#include "SoundsReview.h"

#include "Canvas.h"
#include "Font.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace contentgen::sounds {

namespace {
constexpr int kColumns = 4;
constexpr int kCellW = 320;
constexpr int kCellH = 64;
// One pixel column covers this much time, so lengths compare across cells.
constexpr double kSecondsPerPixel = 1.6 / kCellW;
} // namespace

void saveWaveformReview(const std::filesystem::path& file, const std::vector<const Recipe*>& recipes,
                        const std::vector<std::vector<float>>& waves)
{
    const int rows = (static_cast<int>(recipes.size()) + kColumns - 1) / kColumns;
    Canvas canvas(kColumns * kCellW, rows * kCellH);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
    cairo_paint(cr);
    for (std::size_t k = 0; k < recipes.size(); ++k) {
        const double x0 = static_cast<double>(static_cast<int>(k) % kColumns * kCellW);
        const double y0 = static_cast<double>(static_cast<int>(k) / kColumns * kCellH);
        const double mid = y0 + kCellH * 0.55;
        const double half = kCellH * 0.4;
        const std::vector<float>& s = waves[k];
        if (recipes[k]->loop) {
            cairo_set_source_rgb(cr, 0.86, 0.93, 1.0);
            cairo_rectangle(cr, x0, y0, kCellW, kCellH);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.2, 0.35, 0.6);
        const std::size_t perPixel = static_cast<std::size_t>(kSecondsPerPixel * 22050.0);
        for (int px = 0; px < kCellW - 4; ++px) {
            const std::size_t from = static_cast<std::size_t>(px) * perPixel;
            if (from >= s.size()) {
                break;
            }
            float lo = 0.0f;
            float hi = 0.0f;
            for (std::size_t i = from; i < std::min(s.size(), from + perPixel); ++i) {
                lo = std::min(lo, s[i]);
                hi = std::max(hi, s[i]);
            }
            cairo_rectangle(cr, x0 + 2 + px, mid - hi * half, 1.0, std::max(1.0, (hi - lo) * half));
        }
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.16, 0.10, 0.12);
        cairo_set_font_face(cr, fontFace("DejaVuSans-Bold.ttf"));
        cairo_set_font_size(cr, 11.0);
        cairo_move_to(cr, x0 + 4, y0 + 12);
        const std::string label = std::to_string(recipes[k]->number) + " " + recipes[k]->name;
        cairo_show_text(cr, label.c_str());
        cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
        cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, kCellW - 1, kCellH - 1);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    canvas.save(file);
}

} // namespace contentgen::sounds
