#include "interface_png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

using InterfaceTest::Picture;

namespace {

// The grids the drawing service cuts the sheets with: icon n at column n % (width / pitch).
struct Grid {
    const char* asset;
    int cellW, cellH;
    int icons; // the highest icon the game draws, plus one
};

const Grid grids[] = {
    {"icons/text", 32, 32, 128},
    {"icons/button", 40, 40, 109},
    {"icons/pad", 140, 140, 24},
    {"icons/jauge", 124, 22, 4},
    {"backgrounds/torvelglimo", 640, 160, 1},
    {"backgrounds/gear", 226, 226, 1},
    {"backgrounds/wait", 640, 480, 1},
    {"backgrounds/init", 640, 480, 1},
    {"backgrounds/pause", 640, 480, 1},
    {"backgrounds/lost", 640, 480, 1},
    {"backgrounds/win", 640, 480, 1},
    {"backgrounds/setup", 640, 480, 1},
};

const Grid* findGrid(const std::string& asset)
{
    for (const Grid& g : grids) {
        if (asset == g.asset) {
            return &g;
        }
    }
    return nullptr;
}

int cellX(const Grid& g, const Picture& p, int icon)
{
    return TestSupport::IconGrid{g.cellW, g.cellH, 0}.x(p, icon);
}

int cellY(const Grid& g, const Picture& p, int icon)
{
    return TestSupport::IconGrid{g.cellW, g.cellH, 0}.y(p, icon);
}

} // namespace

TEST(InterfaceSheets, EverySheetHoldsWholeCellsForEveryIconTheGameDraws)
{
    for (const Grid& g : grids) {
        const Picture p(g.asset);
        EXPECT_EQ(p.width() % g.cellW, 0) << g.asset << ": columns must be whole";
        EXPECT_EQ(p.height() % g.cellH, 0) << g.asset << ": rows must be whole";
        const int columns = p.width() / g.cellW;
        ASSERT_GT(columns, 0) << g.asset;
        const int rows = (g.icons + columns - 1) / columns;
        EXPECT_GE(p.height(), rows * g.cellH) << g.asset << " lacks room for icon " << g.icons - 1;
    }
}

TEST(InterfaceSheets, GaugeSheetHasTheFourRowsThePartDrawingReads)
{
    const Picture gauge("icons/jauge");
    ASSERT_GE(gauge.width(), 124);
    ASSERT_GE(gauge.height(), 4 * 22);
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_GT(gauge.ink(0, mode * 22, 124, 22, 200), 124 * 22 / 2) << "row " << mode << " is mostly opaque";
    }
    // A fill is cut at filledWidth + 6 and laid over the empty gauge: its left end and its
    // frame must match the empty row, and inside the trough it must differ.
    for (int mode = 1; mode < 4; ++mode) {
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 22; ++y) {
                const std::uint8_t* empty = gauge.at(x, y);
                const std::uint8_t* fill = gauge.at(x, mode * 22 + y);
                ASSERT_TRUE(std::equal(empty, empty + 4, fill)) << "mode " << mode << " at (" << x << "," << y << ")";
            }
        }
        const std::uint8_t* empty = gauge.at(60, 11);
        const std::uint8_t* fill = gauge.at(60, mode * 22 + 11);
        const int difference =
            std::abs(empty[0] - fill[0]) + std::abs(empty[1] - fill[1]) + std::abs(empty[2] - fill[2]);
        EXPECT_GT(difference, 120) << "mode " << mode << " fill is hard to tell from the empty trough";
    }
}

TEST(InterfaceSheets, InventoriedIconsAreDrawnAndBlankOnesStayEmpty)
{
    const auto entries = InterfaceTest::readInventory();
    ASSERT_FALSE(entries.empty());
    std::map<std::string, std::set<int>> listed;
    std::map<std::string, Picture> pictures;
    for (const auto& e : entries) {
        // The inventory lists every family of art; these are the interface's sheets.
        const Grid* grid = findGrid(e.sheet);
        if (grid == nullptr) {
            continue;
        }
        const Grid& g = *grid;
        auto it = pictures.try_emplace(e.sheet, e.sheet).first;
        const Picture& p = it->second;
        for (int icon = e.first; icon <= e.last; ++icon) {
            EXPECT_TRUE(listed[e.sheet].insert(icon).second) << e.sheet << " icon " << icon << " listed twice";
            const int ink = p.ink(cellX(g, p, icon), cellY(g, p, icon), g.cellW, g.cellH, 24);
            if (e.role == "blank") {
                EXPECT_EQ(ink, 0) << e.sheet << " icon " << icon << " (" << e.name << ") should be empty";
            } else {
                EXPECT_GT(ink, 4) << e.sheet << " icon " << icon << " (" << e.name << ") is blank";
            }
        }
    }
    // Every icon the game draws has a line saying what it shows.
    for (const Grid& g : grids) {
        for (int icon = 0; icon < g.icons; ++icon) {
            EXPECT_TRUE(listed[g.asset].count(icon)) << g.asset << " icon " << icon << " is not inventoried";
        }
    }
}

TEST(InterfaceSheets, MenuBackgroundsAreOpaqueWithAFlatCornerForTheMargins)
{
    for (const char* name : {"wait", "init", "pause", "lost", "win", "setup"}) {
        const Picture p(std::string("backgrounds/") + name);
        EXPECT_EQ(p.ink(0, 0, p.width(), p.height(), 254), p.width() * p.height()) << name << " has holes";
        // The margins are filled by stretching the top-left 10 x 10 pixels; a few more around
        // them must match too, or filtering would bleed a seam into the margins.
        const std::uint8_t* corner = p.at(0, 0);
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 14; ++x) {
                const std::uint8_t* px = p.at(x, y);
                ASSERT_TRUE(std::equal(corner, corner + 4, px))
                    << name << " corner differs at (" << x << "," << y << ")";
            }
        }
    }
}

TEST(InterfaceSheets, MenuBackgroundsMeltIntoTheMarginColourAtTheSides)
{
    auto diff = [](const std::uint8_t* a, const std::uint8_t* b) {
        return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
    };
    for (const char* name : {"wait", "init", "pause", "lost", "win", "setup"}) {
        const Picture p(std::string("backgrounds/") + name);
        const std::uint8_t* corner = p.at(0, 0);
        // The outermost columns are the margin's own colour from top to bottom,
        // so a wide window shows no edge where the picture begins.
        for (int y = 0; y < p.height(); ++y) {
            for (const int x : {0, 1, 2, p.width() - 3, p.width() - 2, p.width() - 1}) {
                ASSERT_LE(diff(corner, p.at(x, y)), 3) << name << " edge differs at (" << x << "," << y << ")";
            }
        }
        // The scene comes in gradually: no column near the sides steps far
        // from its outer neighbour.
        for (int step = 0; step < 40; ++step) {
            for (const auto& [outer, inner] :
                 {std::pair{step, step + 1}, std::pair{p.width() - 1 - step, p.width() - 2 - step}}) {
                double total = 0;
                for (int y = 0; y < p.height(); ++y)
                    total += diff(p.at(outer, y), p.at(inner, y));
                EXPECT_LE(total / p.height(), 2.5) << name << ": sharp change between columns " << outer << " and "
                                                   << inner << ": " << total / p.height();
            }
        }
    }
}
