#include "InterfaceSheets.h"
#include "UiPaint.h"

namespace contentgen::ui {

namespace {

constexpr int kWidth = 124;
constexpr int kHeight = 22;

SheetLayout gaugeLayout()
{
    // One gauge per row: the empty one, then the red, blue and yellow fills.
    SheetLayout l;
    l.asset = "icons/jauge";
    l.cellW = l.pitchX = kWidth;
    l.cellH = l.pitchY = kHeight;
    l.gap = 0;
    l.columns = 1;
    l.count = 4;
    return l;
}

// The frame: a light rounded rim; the fill rows repeat it so a cut fill keeps its left end.
void paintFrame(cairo_t* cr)
{
    roundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, 9);
    fillLit(cr, {0.86, 0.88, 0.94}, 1, 1, kWidth - 2, kHeight - 2, 2.0);
    roundedRect(cr, 4, 4, kWidth - 8, kHeight - 8, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, kHeight - 4);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.10, 0.11, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.26, 0.28, 0.38);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The bar inside the trough, from its left end to past the right end of a full gauge.
void paintFill(cairo_t* cr, Rgb colour)
{
    paintFrame(cr);
    roundedRect(cr, 5, 5, kWidth - 10, kHeight - 10, 5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, kHeight - 5);
    addLitStops(p, colour, 0.55, 0.45, -0.35);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A shine line along the top of the bar.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_move_to(cr, 9, 7.6);
    cairo_line_to(cr, kWidth - 12, 7.6);
    cairo_stroke(cr);
}

} // namespace

void makeGauges(const Output& out)
{
    Sheet sheet(gaugeLayout());
    sheet.draw(0, [](cairo_t* cr, int, int) { paintFrame(cr); });
    const Rgb fills[] = {{0.94, 0.22, 0.18}, {0.22, 0.55, 0.98}, {1.0, 0.82, 0.12}};
    for (int mode = 1; mode <= 3; ++mode) {
        sheet.draw(mode, [&](cairo_t* cr, int, int) { paintFill(cr, fills[mode - 1]); });
    }
    checkAgainstInventory(sheet, out);
    sheet.save(out.content);
    sheet.saveReview(out.review);
}

} // namespace contentgen::ui
