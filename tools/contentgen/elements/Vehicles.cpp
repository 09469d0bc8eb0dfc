#include "hero/Vehicles.h"
#include "ElementSheets.h"

namespace contentgen::elements {

namespace {

// A parked vehicle is the very one the hero rides, with nobody aboard, so it
// looks the same before and after he climbs in.
hero::GlimoPose nobody()
{
    hero::GlimoPose p;
    p.alpha = 0;
    return p;
}

template <typename Draw> void parked(Sheet& sheet, int icon, Draw draw)
{
    sheet.draw(icon, [&](cairo_t* cr, int, int) { draw(cr, nobody(), hero::Ride{}); });
}

} // namespace

void paintVehicles(Sheet& sheet)
{
    parked(sheet, 68, hero::drawHelicopter);
    parked(sheet, 89, hero::drawJeep);
    parked(sheet, 167, hero::drawTank);
    parked(sheet, 208, hero::drawHovercraft);
    // 129 nose down, 135 nose up: the board rocks on its wheels where it lies.
    for (int k = 0; k < 7; ++k) {
        sheet.draw(129 + k, [&](cairo_t* cr, int, int) { hero::drawSkateboard(cr, 30, 50, (k - 3) * 4.0, 1.0); });
    }
}

} // namespace contentgen::elements
