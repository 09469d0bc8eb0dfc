#include "InterfaceSheets.h"
#include "UiPaint.h"
#include "hero/GlimoFigure.h"

#include <cmath>

namespace contentgen::ui {

namespace {

SheetLayout buttonLayout()
{
    SheetLayout l;
    l.asset = "icons/button";
    l.cellW = l.cellH = l.pitchX = l.pitchY = 40;
    l.gap = 0;
    l.columns = 16;
    l.count = 112;
    return l;
}

// The decoy: a wind-up doll of the hero, so the counter reads as "little Glimos".
void paintDecoy(cairo_t* cr)
{
    // The key first: it sticks out of the doll's back, a shaft and a two-looped bow.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        setColor(cr, pass == 0 ? style::kInk : style::kGold);
        cairo_set_line_width(cr, pass == 0 ? 5.0 : 2.4);
        cairo_move_to(cr, 24, 21);
        cairo_line_to(cr, 32, 17);
        cairo_stroke(cr);
        for (double a : {-0.9, 0.5}) {
            circlePath(cr, 34.5 + 3.4 * std::cos(a), 16 + 3.4 * std::sin(a) - 1, 3.1);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);

    hero::GlimoPose pose;
    pose.yaw = 0;
    pose.x = 30;
    pose.y = 34;
    pose.mouth = hero::Mouth::Grin;
    pose.nearArm.angle = -40;
    pose.farArm.angle = 40;
    cairo_save(cr);
    // The hero's 60-pixel cell, shrunk into this 40-pixel one with the feet on the bottom edge.
    cairo_translate(cr, -1, -4);
    cairo_scale(cr, 40.0 / 60.0 * 1.08, 40.0 / 60.0 * 1.08);
    hero::drawGlimo(cr, pose);
    cairo_restore(cr);
}

} // namespace

void makeButtons(const Output& out)
{
    Sheet sheet(buttonLayout());
    sheet.draw(108, [](cairo_t* cr, int, int) { paintDecoy(cr); });
    checkAgainstInventory(sheet, out);
    sheet.save(out.content);
    sheet.saveReview(out.review);
}

} // namespace contentgen::ui
