/*
 * Draws contact sheets with one cell per recipe, four to a row, showing either the waveform or the
 * spectrogram. Both functions find a cell from the index alone and expect sounds[k] to belong to
 * recipes[k], so the second list must be at least as long as the first. They share one time scale
 * through samplesPerPixel. In each cell the background and plot come first, then the caption and
 * the border on top.
 */
#include "SoundsReview.h"

#include "Canvas.h"
#include "Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace contentgen::sounds {

namespace {
constexpr int kColumns = 4;
constexpr int kCellW = 320;
constexpr int kWaveCellH = 64;
constexpr int kSpectrumCellH = 112;
constexpr int kLabelH = 15;
// One pixel column covers this much time on every sheet, so lengths compare
// across cells and between the stored and the heard sheets.
constexpr double kSecondsPerPixel = 2.4 / kCellW;
// The frequency axis is logarithmic, so its lower end must stay above zero.
constexpr double kLowHz = 60.0;
constexpr double kHighHz = 11025.0;

std::string caption(const ReviewedSound& s)
{
    char text[96];
    // The text is cut at 95 characters if a role name is very long; it can't overflow the buffer.
    std::snprintf(text, sizeof text, "%s  rms %.3f  loud %.3f  %.2f s", s.role.c_str(), s.measures.rms,
                  s.measures.loudness, s.measures.seconds);
    return text;
}

void label(cairo_t* cr, double x0, double y0, const Recipe& recipe, const ReviewedSound& s)
{
    cairo_set_source_rgb(cr, 0.16, 0.10, 0.12);
    cairo_set_font_face(cr, fontFace("DejaVuSans-Bold.ttf"));
    cairo_set_font_size(cr, 11.0);
    cairo_move_to(cr, x0 + 4, y0 + 12);
    const std::string name = std::to_string(recipe.number) + " " + recipe.name;
    cairo_show_text(cr, name.c_str());
    cairo_set_font_face(cr, fontFace("DejaVuSans.ttf"));
    cairo_set_font_size(cr, 9.0);
    const std::string right = caption(s);
    cairo_text_extents_t ext;
    // The width is measured with the font and size set just above, so those calls must come first.
    // The text is then placed to end 4 pixels before the cell's right edge.
    cairo_text_extents(cr, right.c_str(), &ext);
    cairo_move_to(cr, x0 + kCellW - 4 - ext.x_advance, y0 + 12);
    cairo_show_text(cr, right.c_str());
}

void frame(cairo_t* cr, double x0, double y0, int h)
{
    cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
    // The half-pixel offset centres the one-pixel line on whole pixels; without it cairo would
    // smear it over two.
    cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, kCellW - 1, h - 1);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

std::size_t samplesPerPixel()
{
    // The result is cut to whole samples. One pixel stands for 0.0075 s, so a rate of 22050 would
    // give 165 samples instead of 165.375.
    return static_cast<std::size_t>(kSecondsPerPixel * hearing::kRate);
}

// Dark blue through red to pale yellow: quiet to loud.
void heat(double v, double& r, double& g, double& b)
{
    // Values outside 0 to 1 are allowed and pinned to the ends. 0 gives (0, 0, 0.25), 0.5 gives
    // (0.9, 0.2, 0) and 1 gives (1, 1, 0.7). Blue drops to nothing at 0.35 and returns only above
    // about 0.56, which makes the red middle.
    v = std::clamp(v, 0.0, 1.0);
    r = std::clamp(1.8 * v, 0.0, 1.0);
    g = std::clamp(1.8 * v - 0.7, 0.0, 1.0);
    b = std::clamp(v < 0.35 ? 0.25 + v : 1.6 * v - 0.9, 0.0, 1.0);
}

} // namespace

void saveWaveformReview(const std::filesystem::path& file, const std::vector<const Recipe*>& recipes,
                        const std::vector<ReviewedSound>& sounds)
{
    // Rounds up, so a partly filled last row still gets its space: 9 recipes need 3 rows.
    const int rows = (static_cast<int>(recipes.size()) + kColumns - 1) / kColumns;
    Canvas canvas(kColumns * kCellW, rows * kWaveCellH);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
    cairo_paint(cr);
    for (std::size_t k = 0; k < recipes.size(); ++k) {
        // Cells fill row by row: index 5 lands in the second column of the second row, at x 320
        // and y 64.
        const double x0 = static_cast<double>(static_cast<int>(k) % kColumns * kCellW);
        const double y0 = static_cast<double>(static_cast<int>(k) / kColumns * kWaveCellH);
        // The zero line sits below the middle of the cell to leave room for the caption: a
        // full-scale wave reaches from about 11.5 to 62.7 of the 64 pixels.
        const double mid = y0 + kWaveCellH * 0.58;
        const double half = kWaveCellH * 0.4;
        const std::vector<float>& s = sounds[k].samples;
        if (recipes[k]->loop) {
            cairo_set_source_rgb(cr, 0.86, 0.93, 1.0);
            cairo_rectangle(cr, x0, y0, kCellW, kWaveCellH);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.2, 0.35, 0.6);
        const std::size_t perPixel = samplesPerPixel();
        for (int px = 0; px < kCellW - 4; ++px) {
            const std::size_t from = static_cast<std::size_t>(px) * perPixel;
            // Short sounds end early and leave the rest of the cell empty; long ones are cut off
            // after 316 columns, about 2.37 s.
            if (from >= s.size()) {
                break;
            }
            // Starting from zero makes each bar touch the zero line, even where all samples of the
            // column have one sign.
            float lo = 0.0f;
            float hi = 0.0f;
            for (std::size_t i = from; i < std::min(s.size(), from + perPixel); ++i) {
                lo = std::min(lo, s[i]);
                hi = std::max(hi, s[i]);
            }
            // y grows downwards, so the bar hangs from its highest sample. With hi 0.5 and lo
            // -0.25 it starts 12.8 pixels above the zero line and is 19.2 high. The one-pixel
            // minimum keeps silence visible as a line.
            cairo_rectangle(cr, x0 + 2 + px, mid - hi * half, 1.0, std::max(1.0, (hi - lo) * half));
        }
        cairo_fill(cr);
        label(cr, x0, y0, *recipes[k], sounds[k]);
        frame(cr, x0, y0, kWaveCellH);
    }
    canvas.save(file);
}

void saveSpectrogramReview(const std::filesystem::path& file, const std::vector<const Recipe*>& recipes,
                           const std::vector<ReviewedSound>& sounds)
{
    constexpr std::size_t kFft = 512;
    const int rows = (static_cast<int>(recipes.size()) + kColumns - 1) / kColumns;
    Canvas canvas(kColumns * kCellW, rows * kSpectrumCellH);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
    cairo_paint(cr);
    const int plotH = kSpectrumCellH - kLabelH - 2;
    for (std::size_t k = 0; k < recipes.size(); ++k) {
        const double x0 = static_cast<double>(static_cast<int>(k) % kColumns * kCellW);
        const double y0 = static_cast<double>(static_cast<int>(k) / kColumns * kSpectrumCellH);
        const double top = y0 + kLabelH;
        cairo_set_source_rgb(cr, 0.06, 0.06, 0.18);
        cairo_rectangle(cr, x0 + 2, top, kCellW - 4, plotH);
        cairo_fill(cr);
        // The hop between frames is one pixel's worth of samples, so frame px belongs to column px
        // and the time scale matches the waveform sheet.
        const auto frames = hearing::powerFrames(sounds[k].samples, kFft, samplesPerPixel());
        // Written straight into the picture: a rectangle per pixel would be slow.
        cairo_surface_flush(canvas.surface());
        // The flush before this makes sure the dark background has reached the buffer before its
        // pixels are overwritten.
        unsigned char* data = cairo_image_surface_get_data(canvas.surface());
        const int stride = cairo_image_surface_get_stride(canvas.surface());
        for (std::size_t px = 0; px < frames.size() && px < static_cast<std::size_t>(kCellW - 4); ++px) {
            for (int py = 0; py < plotH; ++py) {
                // Row py covers a slice of the log-frequency axis; take its loudest bin.
                const double f0 = kLowHz * std::pow(kHighHz / kLowHz, static_cast<double>(plotH - 1 - py) / plotH);
                // Row 0 is the top and ends at 11025 Hz; the bottom row, 94, starts at 60 Hz. Each
                // row spans about 5.6% in frequency.
                const double f1 = kLowHz * std::pow(kHighHz / kLowHz, static_cast<double>(plotH - py) / plotH);
                const auto b0 = static_cast<std::size_t>(f0 * kFft / hearing::kRate);
                // Low rows are narrower than one bin and would otherwise cover none; this gives
                // them at least one, so neighbouring rows may show the same bin.
                const auto b1 = std::max(b0 + 1, static_cast<std::size_t>(f1 * kFft / hearing::kRate));
                double power = 0.0;
                for (std::size_t b = b0; b < b1 && b < frames[px].size(); ++b) {
                    power = std::max(power, frames[px][b]);
                }
                // 0 dB is a full-scale sine through the window; the sheet shows 70 dB below it.
                const double db = 10.0 * std::log10(power / (kFft * kFft / 16.0) + 1e-12);
                double r, g, b;
                // Maps -70 dB to 0, -35 dB to 0.5 and 0 dB to 1. The tiny term added above keeps
                // silence from taking the logarithm of zero; it comes out at -120 dB and is pinned
                // to the darkest colour.
                heat((db + 70.0) / 70.0, r, g, b);
                const int x = static_cast<int>(x0) + 2 + static_cast<int>(px);
                const int y = static_cast<int>(top) + py;
                // The stride counts bytes, so it is added before the cast, while x counts whole
                // 32-bit pixels and is added after it.
                auto* pixel = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
                *pixel = 0xFF000000u | static_cast<std::uint32_t>(std::lround(r * 255.0)) << 16 |
                         static_cast<std::uint32_t>(std::lround(g * 255.0)) << 8 |
                         static_cast<std::uint32_t>(std::lround(b * 255.0));
            }
        }
        // Tells cairo that the pixels changed behind its back, so the guides and caption are drawn
        // over the new content.
        cairo_surface_mark_dirty(canvas.surface());
        // Guides at 250 Hz, 1 kHz and 4 kHz.
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.25);
        for (double hz : {250.0, 1000.0, 4000.0}) {
            // The inverse of the row formula above. 1 kHz lies about 54% up the axis, which puts
            // its line roughly 44 pixels below the top of the plot.
            const double y = top + plotH - plotH * std::log(hz / kLowHz) / std::log(kHighHz / kLowHz);
            cairo_rectangle(cr, x0 + 2, std::round(y), kCellW - 4, 1.0);
        }
        cairo_fill(cr);
        label(cr, x0, y0, *recipes[k], sounds[k]);
        frame(cr, x0, y0, kSpectrumCellH);
    }
    canvas.save(file);
}

} // namespace contentgen::sounds
