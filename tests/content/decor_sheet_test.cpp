// The decor sheet: its grid, its inventory and the art of every icon the game draws.
#include "decor_picture.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace decortest;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

// Frames points into one of the Tables arrays and is not owned here. The name only labels failure
// messages.
struct Anim {
    const char* name;
    const short* frames;
    int count;
};
// Taking the table by array reference lets the compiler deduce N, so count follows the table's
// length by itself. A plain pointer would not compile here.
template <size_t N> Anim anim(const char* name, const short (&t)[N])
{
    return {name, t, static_cast<int>(N)};
}

// Every animation the scene and the moving objects play from this sheet.
std::vector<Anim> decorAnimations()
{
    return {
        anim("lava", Tables::table_decor_lave),
        anim("trap focus", Tables::table_decor_piege1),
        anim("trap", Tables::table_decor_piege2),
        anim("drip", Tables::table_decor_goutte),
        anim("crusher", Tables::table_decor_ecraseur),
        anim("saw", Tables::table_decor_scie),
        anim("vanishing block", Tables::table_decor_temp),
        anim("water surface", Tables::table_decor_eau1),
        anim("deep water", Tables::table_decor_eau2),
        anim("fan left", Tables::table_decor_ventillog),
        anim("fan right", Tables::table_decor_ventillod),
        anim("fan up", Tables::table_decor_ventilloh),
        anim("fan down", Tables::table_decor_ventillob),
        anim("wind left", Tables::table_decor_ventg),
        anim("wind right", Tables::table_decor_ventd),
        anim("wind up", Tables::table_decor_venth),
        anim("wind down", Tables::table_decor_ventb),
        anim("seaweed", Tables::table_marine),
        anim("spring", Tables::table_ressort),
        anim("bridge", Tables::table_bridge),
        anim("conveyor", Tables::table_chenille),
        anim("conveyor back", Tables::table_chenillei),
        anim("charger", Tables::table_charge),
        anim("splash", Tables::table_plouf),
        anim("small splash", Tables::table_tiplouf),
        anim("bubbles", Tables::table_blup),
    };
}

int inkPixels(const Sheet& s, int icon)
{
    // An alpha byte of 51 is exactly 0.2 and does not count, 52 does, so faint haze is not taken
    // for art. The result lies between 0 and 4096.
    int n = 0;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x)
            n += s.alpha(icon, x, y) > 0.2;
    }
    return n;
}

// Averages the raw byte differences of all four channels over the cell, scaled to 0 for identical
// and 1 for opposite. Alpha counts like a colour, so a shape that only fades still registers.
double meanDifference(const Sheet& s, int a, int b)
{
    double sum = 0;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            for (int c = 0; c < 4; ++c)
                sum += std::abs(s.at(a, x, y)[c] - s.at(b, x, y)[c]);
        }
    }
    return sum / (kCell * kCell * 4 * 255.0);
}

} // namespace

TEST(DecorSheet, HasTheIconGridWithOnePixelGapsAndBorder)
{
    const Sheet s = loadDecorSheet();
    // Each column takes 65 pixels and one more line closes the right border, so 10 columns need a
    // width of 651. The row count below relies on the height dividing the same way.
    ASSERT_EQ((s.pic.width() - 1) % kPitch, 0) << "width " << s.pic.width();
    ASSERT_EQ((s.pic.height() - 1) % kPitch, 0) << "height " << s.pic.height();
    const int rows = (s.pic.height() - 1) / kPitch;
    EXPECT_GE(s.columns * rows, kIcons);
    // With 10 columns and 25 icons, 3 rows pass, while 4 fail because the first 3 already hold 30.
    EXPECT_LT(s.columns * (rows - 1), kIcons) << "a whole row more than the icons need";
    int inked = 0;
    for (int y = 0; y < s.pic.height(); ++y) {
        for (int x = 0; x < s.pic.width(); ++x) {
            // Separators lie at 0, 65, 130 and so on; a crossing is counted once. Even the
            // faintest alpha is ink here, unlike in inkPixels.
            if (x % kPitch == 0 || y % kPitch == 0)
                inked += s.pic.alpha(x, y) > 0;
        }
    }
    EXPECT_EQ(inked, 0) << "pixels on the separating lines would bleed into neighbouring icons";
}

TEST(DecorSheet, InventoryListsEveryIconOnce)
{
    // Counts claims per icon because entryPerIcon lets a later line overwrite an earlier one,
    // which would hide an overlap. The range asserts come first so that no line counts past the
    // end of seen.
    std::vector<int> seen(kIcons, 0);
    for (const Entry& e : readDecorInventory()) {
        ASSERT_LE(e.first, e.last) << e.name;
        ASSERT_LT(e.last, kIcons) << e.name;
        for (int i = e.first; i <= e.last; ++i)
            ++seen[i];
    }
    for (int i = 0; i < kIcons; ++i)
        EXPECT_EQ(seen[i], 1) << "icon " << i;
}

TEST(DecorSheet, BlankIconsAreEmptyAndTheOthersAreDrawn)
{
    const Sheet s = loadDecorSheet();
    const auto per = entryPerIcon(readDecorInventory());
    for (int i = 0; i < kIcons; ++i) {
        const int ink = inkPixels(s, i);
        if (per[i].role == "blank") {
            EXPECT_EQ(ink, 0) << "icon " << i << " is listed blank but has art";
        } else {
            // Any ink from 1 to 29 pixels fails under either role.
            EXPECT_GE(ink, 30) << "icon " << i << " (" << per[i].name << ") is nearly empty";
        }
    }
}

TEST(DecorSheet, EveryIconTheGameDrawsHasArt)
{
    std::set<int> used;
    for (const Anim& a : decorAnimations()) {
        for (int k = 0; k < a.count; ++k) {
            // Negative entries name no icon, while icon 0 is kept; the terminal table below drops
            // 0 as well.
            if (a.frames[k] >= 0)
                used.insert(a.frames[k]);
        }
    }
    for (short v : Tables::world_terminal) {
        if (v > 0)
            used.insert(v);
    }
    // Cells the rules of the world give a meaning: doors, signs, bars,
    // switches, the secret marker, lightning, teleporters, key doors.
    for (int i : {138, 202, 174, 181, 182, 183, 184, 211, 214, 304, 305, 306,
                  307, 330, 333, 334, 335, 336, 379, 384, 385, 421, 440}) {
        used.insert(i);
    }
    const Sheet s = loadDecorSheet();
    const auto per = entryPerIcon(readDecorInventory());
    for (int i : used) {
        // An icon listed blank and left empty satisfies the blank-icon test, so only this check
        // notices that the game needs it.
        EXPECT_NE(per[i].role, "blank") << "icon " << i << " is drawn by the game";
        EXPECT_GE(inkPixels(s, i), 30) << "icon " << i << " is drawn by the game but empty";
    }
}

TEST(DecorSheet, AnimationFramesDiffer)
{
    const Sheet s = loadDecorSheet();
    for (const Anim& a : decorAnimations()) {
        for (int k = 0; k + 1 < a.count; ++k) {
            const int f = a.frames[k], g = a.frames[k + 1];
            // A frame repeated in a row differs from itself by 0 and would fail, so repeats are
            // skipped along with negative entries.
            if (f < 0 || g < 0 || f == g)
                continue;
            // The limit equals a byte sum of about 8356 over the cell, so 33 channel values
            // flipped from 0 to 255 pass and 32 do not.
            EXPECT_GT(meanDifference(s, f, g), 0.002) << a.name << ": frames " << f << " and " << g << " look the same";
        }
    }
}
