// Decor tiles look like what they are to the physics: a solid quarter is
// covered, an open one is see-through.
#include "decor_picture.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace decortest;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

// Mean opacity of quarter (qx, qy) as the scene shows it over the cell:
// lifted icons are measured where they land, over the rows the icon has.
double quarterOpacity(const Sheet& s, int icon, int qx, int qy)
{
    const int lift = liftOf(icon);
    double sum = 0;
    int n = 0;
    for (int y = qy * 16; y < qy * 16 + 16; ++y) {
        const int iy = y + lift;
        if (iy >= kCell)
            continue;
        for (int x = qx * 16; x < qx * 16 + 16; ++x) {
            sum += s.alpha(icon, x, iy);
            ++n;
        }
    }
    return n ? sum / n : 0;
}

bool hasSolidQuarter(int icon)
{
    for (int q = 0; q < 16; ++q) {
        if (Tables::IsQuartSolid(icon, q % 4, q / 4))
            return true;
    }
    return false;
}

} // namespace

TEST(DecorSolidity, QuartersOfSolidIconsMatchTheirFlags)
{
    const Sheet s = loadDecorSheet();
    const auto per = entryPerIcon(readDecorInventory());
    int measured = 0;
    std::ostringstream faults;
    for (int icon = 0; icon < kIcons; ++icon) {
        const std::string& role = per[icon].role;
        // Effects and water frames are never placed as cells, the secret marker only shows with a cheat.
        if (role != "ground" && role != "door" && role != "device" && role != "hazard")
            continue;
        if (!hasSolidQuarter(icon))
            continue;
        ++measured;
        for (int qy = 0; qy < 4; ++qy) {
            for (int qx = 0; qx < 4; ++qx) {
                const bool solid = Tables::IsQuartSolid(icon, qx, qy);
                const double a = quarterOpacity(s, icon, qx, qy);
                if (solid ? a < 0.8 : a > 0.35) {
                    faults << "icon " << icon << " (" << per[icon].name << ") quarter " << qx << "," << qy
                           << (solid ? " solid" : " open") << " opacity " << a << "\n";
                }
            }
        }
    }
    EXPECT_GT(measured, 200) << "the ground icons were not found";
    EXPECT_TRUE(faults.str().empty()) << faults.str();
}

TEST(DecorSolidity, OpenCellsTheHeroPassesThroughStayMostlyBackground)
{
    struct Case {
        int icon;
        double most; // highest mean opacity over the cell
        const char* what;
    };
    const Case cases[] = {
        {110, 0.25, "air stream"}, {118, 0.25, "air stream"}, {138, 0.3, "bar"},     {202, 0.3, "vine"},
        {305, 0.5, "lightning"},   {317, 0.5, "crusher"},     {323, 0.5, "crusher"}, {378, 0.5, "saw"},
        {384, 0.4, "switch"},      {404, 0.3, "drip"},        {410, 0.3, "drip"},    {174, 0.5, "hub sign"},
        {184, 0.5, "way back"},    {22, 0.3, "grass tuft"},   {60, 0.3, "chain"},
    };
    const Sheet s = loadDecorSheet();
    for (const Case& c : cases) {
        double sum = 0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x)
                sum += s.alpha(c.icon, x, y);
        }
        EXPECT_LT(sum / (kCell * kCell), c.most) << c.what << " " << c.icon;
    }
}
