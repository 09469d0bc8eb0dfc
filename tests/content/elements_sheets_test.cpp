#include "elements_png.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using ElementsTest::Grid;
using ElementsTest::Png;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

constexpr Grid kElementGrid{60, 60, 0};
constexpr Grid kExploGrid{144, 144, 0};
constexpr int kElementIcons = 289;
constexpr int kExploIcons = 100;

template <std::size_t N> void addTable(std::set<int>& icons, const short (&table)[N])
{
    for (short v : table) {
        if (v >= 0) {
            icons.insert(v);
        }
    }
}

void addRange(std::set<int>& icons, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        icons.insert(i);
    }
}

// Every icon the game draws from the element sheet: the animation tables,
// the object types with a fixed icon or a computed cycle, the head-up display,
// the travel icons and the hero's frames that live on this sheet.
std::set<int> elementIconsInUse()
{
    std::set<int> icons;
    addTable(icons, Tables::table_bulldozer_left);
    addTable(icons, Tables::table_bulldozer_right);
    addTable(icons, Tables::table_bulldozer_turn2l);
    addTable(icons, Tables::table_bulldozer_turn2r);
    addTable(icons, Tables::table_poisson_left);
    addTable(icons, Tables::table_poisson_right);
    addTable(icons, Tables::table_poisson_turn2l);
    addTable(icons, Tables::table_poisson_turn2r);
    addTable(icons, Tables::table_oiseau_left);
    addTable(icons, Tables::table_oiseau_right);
    addTable(icons, Tables::table_oiseau_turn2l);
    addTable(icons, Tables::table_oiseau_turn2r);
    addTable(icons, Tables::table_guepe_left);
    addTable(icons, Tables::table_guepe_right);
    addTable(icons, Tables::table_guepe_turn2l);
    addTable(icons, Tables::table_guepe_turn2r);
    addTable(icons, Tables::table_creature_left);
    addTable(icons, Tables::table_creature_right);
    addTable(icons, Tables::table_creature_turn2);
    addTable(icons, Tables::table_cle);
    addTable(icons, Tables::table_cle1);
    addTable(icons, Tables::table_cle2);
    addTable(icons, Tables::table_cle3);
    addTable(icons, Tables::table_skate);
    addTable(icons, Tables::table_glu);
    addTable(icons, Tables::table_clear);
    addTable(icons, Tables::table_shield);
    addTable(icons, Tables::table_shield_glimo);
    addTable(icons, Tables::table_shieldloop);
    addTable(icons, Tables::table_shieldtrack);
    addTable(icons, Tables::table_magicloop);
    addTable(icons, Tables::table_magictrack);
    addTable(icons, Tables::table_tresortrack);
    addTable(icons, Tables::table_power);
    addTable(icons, Tables::table_pollution);
    addTable(icons, Tables::table_invertstart);
    addTable(icons, Tables::table_invertstop);
    addTable(icons, Tables::table_invert);
    addTable(icons, Tables::table_follow1);
    addTable(icons, Tables::table_follow2);
    addTable(icons, Tables::table_dynamitef);
    addTable(icons, Tables::table_drinkeffect);
    for (short v : Tables::table_electro) {
        if (v >= 0 && v <= 265) { // the frames above 265 are on the hero sheet
            icons.insert(v);
        }
    }
    addRange(icons, 0, 11);    // treasure cycle
    addRange(icons, 12, 20);   // walking bomb
    addRange(icons, 21, 28);   // egg
    addRange(icons, 29, 36);   // goal
    addRange(icons, 37, 38);   // the setup slider's ends
    addRange(icons, 48, 56);   // hanging creature
    addRange(icons, 69, 77);   // spinning creature
    addRange(icons, 172, 175); // the glued hero facing left
    addRange(icons, 230, 241); // the hero's soul flying up
    for (int icon : {68, 89, 167, 176, 177, 178, 208, 214, 221, 228, 252}) {
        icons.insert(icon);
    }
    return icons;
}

std::set<int> exploIconsInUse()
{
    std::set<int> icons;
    addTable(icons, Tables::table_explo1);
    addTable(icons, Tables::table_explo2);
    addTable(icons, Tables::table_explo3);
    addTable(icons, Tables::table_explo4);
    addTable(icons, Tables::table_explo5);
    addTable(icons, Tables::table_explo6);
    addTable(icons, Tables::table_explo7);
    addTable(icons, Tables::table_explo8);
    addTable(icons, Tables::table_sploutch1);
    addTable(icons, Tables::table_sploutch2);
    addTable(icons, Tables::table_sploutch3);
    addTable(icons, Tables::table_tentacule);
    addRange(icons, 48, 53); // the electric cloud round the hero
    return icons;
}

struct SheetCase {
    const char* asset;
    Grid grid;
    int icons;
};

void PrintTo(const SheetCase& c, std::ostream* os)
{
    *os << c.asset;
}

class ElementSheets : public testing::TestWithParam<SheetCase> {};

TEST_P(ElementSheets, HoldsEveryIconOnWholeCells)
{
    const SheetCase& c = GetParam();
    const Png png(c.asset);
    // The drawing service derives the column count from the width, so a
    // width that is not a whole number of cells shifts every later row.
    EXPECT_EQ(png.width() % c.grid.pitchX, 0) << c.asset;
    EXPECT_EQ(png.height() % c.grid.pitchY, 0) << c.asset;
    ASSERT_GT(c.grid.columns(png), 0);
    const int rows = png.height() / c.grid.pitchY;
    EXPECT_GE(rows * c.grid.columns(png), c.icons) << c.asset;
    EXPECT_LT((rows - 1) * c.grid.columns(png), c.icons) << c.asset << ": a whole row of nothing at the bottom";
}

INSTANTIATE_TEST_SUITE_P(Sheets, ElementSheets,
                         testing::Values(SheetCase{"icons/element", kElementGrid, kElementIcons},
                                         SheetCase{"icons/explo", kExploGrid, kExploIcons}),
                         [](const auto& testInfo) { return std::string(testInfo.index == 0 ? "Element" : "Explo"); });

TEST(ElementSheet, EveryIconTheGameDrawsHasInk)
{
    const Png png("icons/element");
    std::vector<int> blank;
    for (int icon : elementIconsInUse()) {
        ASSERT_LT(icon, kElementIcons) << "a table names an icon beyond the sheet";
        if (png.ink(kElementGrid.x(png, icon), kElementGrid.y(png, icon), 60, 60, 24) < 60) {
            blank.push_back(icon);
        }
    }
    EXPECT_TRUE(blank.empty()) << "blank icons, first " << (blank.empty() ? -1 : blank.front()) << " of "
                               << blank.size();
}

TEST(ExploSheet, EveryIconTheGameDrawsHasInk)
{
    const Png png("icons/explo");
    std::vector<int> blank;
    for (int icon : exploIconsInUse()) {
        ASSERT_LT(icon, kExploIcons);
        const int h = Tables::table_explo_size[icon];
        if (png.ink(kExploGrid.x(png, icon), kExploGrid.y(png, icon), std::max(h, 128), h, 24) < 60) {
            blank.push_back(icon);
        }
    }
    EXPECT_TRUE(blank.empty()) << "blank icons, first " << (blank.empty() ? -1 : blank.front()) << " of "
                               << blank.size();
}

// The drawing service cuts each explosion icon at its own size; ink beyond
// it would never show, or worse, show up when a size is corrected.
TEST(ExploSheet, InkStaysWithinEachIconsSize)
{
    const Png png("icons/explo");
    for (int icon = 0; icon < kExploIcons; ++icon) {
        const int h = Tables::table_explo_size[icon];
        const int w = std::max(h, 128);
        const int x = kExploGrid.x(png, icon);
        const int y = kExploGrid.y(png, icon);
        const int outside = png.ink(x + w, y, 144 - w, 144, 0) + png.ink(x, y + h, w, 144 - h, 0);
        EXPECT_EQ(outside, 0) << "icon " << icon << " (" << w << " x " << h << ")";
    }
}

// Icons must not lean on each other: a frame whose ink runs to all four
// borders of its cell has almost surely been cut by the cell and lost a piece.
TEST(ElementSheet, CreaturesAndItemsAreNotCutByTheirCell)
{
    const Png png("icons/element");
    for (int icon : elementIconsInUse()) {
        const int x = kElementGrid.x(png, icon);
        const int y = kElementGrid.y(png, icon);
        const int borders = (png.ink(x, y, 60, 1, 128) > 0) + (png.ink(x, y + 59, 60, 1, 128) > 0) +
                            (png.ink(x, y, 1, 60, 128) > 0) + (png.ink(x + 59, y, 1, 60, 128) > 0);
        EXPECT_LT(borders, 4) << "icon " << icon;
    }
}

} // namespace
