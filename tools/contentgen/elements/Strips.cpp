/*
 * Names the frame sequences of the element and explosion sheets and writes them out as picture
 * strips. elementStrips and exploStrips gather icon numbers from the program's tables or from
 * plain ranges; saveStrips copies those icons from a sheet onto a canvas and saves one PNG per
 * strip. The sheet must be painted beforehand, since its pixels are copied as they are at that
 * moment. The list must belong to that sheet, because the frames are bare icon numbers.
 */
#include "ElementSheets.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <algorithm>
#include <iterator>

namespace contentgen::elements {

namespace {

using WindowsPhoneTorvelGlimo::Tables;

// The array is taken by reference so that N, and with it the strip's length, comes from the
// table's type; a pointer would lose it.
template <std::size_t N> Strip strip(const char* name, const short (&table)[N])
{
    return {name, std::vector<int>(std::begin(table), std::end(table))};
}

// Both ends are included: 12 to 20 gives nine frames. If first is above last, the strip is empty.
Strip range(const char* name, int first, int last)
{
    Strip s{name, {}};
    for (int i = first; i <= last; ++i) {
        s.frames.push_back(i);
    }
    return s;
}

// The treasure has no table: the object step turns the phase into a ping-pong over 0 ... 11.
Strip treasure()
{
    Strip s{"treasure", {}};
    // Steps 0 to 10 count up as they are; step 11 gives 11, step 12 gives 10 and step 21 gives 1,
    // so neither end is shown twice when the strip repeats.
    for (int f3 = 0; f3 < 22; ++f3) {
        s.frames.push_back(f3 % 22 <= 10 ? f3 % 11 : 11 - f3 % 11);
    }
    return s;
}

} // namespace

std::vector<Strip> elementStrips()
{
    Strip electro{"electro", {}};
    // The first frames of the electrocution are on the hero sheet.
    for (short v : Tables::table_electro) {
        // Icons 266 to 273 exist on the element sheet as shield frames, so the range check in
        // saveStrips would let such values through as wrong pictures.
        if (v <= 265) {
            electro.frames.push_back(v);
        }
    }
    return {
        treasure(),
        range("bomb", 12, 20),
        range("egg", 21, 28),
        range("goal", 29, 36),
        strip("clear", Tables::table_clear),
        electro,
        range("hanger", 48, 56),
        strip("bulldozer_left", Tables::table_bulldozer_left),
        strip("bulldozer_right", Tables::table_bulldozer_right),
        strip("bulldozer_turn2l", Tables::table_bulldozer_turn2l),
        strip("bulldozer_turn2r", Tables::table_bulldozer_turn2r),
        range("spinner", 69, 77),
        strip("poisson_left", Tables::table_poisson_left),
        strip("poisson_right", Tables::table_poisson_right),
        strip("poisson_turn2l", Tables::table_poisson_turn2l),
        strip("poisson_turn2r", Tables::table_poisson_turn2r),
        strip("oiseau_left", Tables::table_oiseau_left),
        strip("oiseau_right", Tables::table_oiseau_right),
        strip("oiseau_turn2l", Tables::table_oiseau_turn2l),
        strip("oiseau_turn2r", Tables::table_oiseau_turn2r),
        strip("guepe_left", Tables::table_guepe_left),
        strip("guepe_right", Tables::table_guepe_right),
        strip("guepe_turn2l", Tables::table_guepe_turn2l),
        strip("guepe_turn2r", Tables::table_guepe_turn2r),
        strip("creature_left", Tables::table_creature_left),
        strip("creature_right", Tables::table_creature_right),
        strip("creature_turn2", Tables::table_creature_turn2),
        strip("cle", Tables::table_cle),
        strip("cle1", Tables::table_cle1),
        strip("cle2", Tables::table_cle2),
        strip("cle3", Tables::table_cle3),
        strip("skate", Tables::table_skate),
        strip("power", Tables::table_power),
        strip("shield", Tables::table_shield),
        strip("shield_glimo", Tables::table_shield_glimo),
        strip("shieldloop", Tables::table_shieldloop),
        strip("shieldtrack", Tables::table_shieldtrack),
        strip("magicloop", Tables::table_magicloop),
        strip("magictrack", Tables::table_magictrack),
        strip("tresortrack", Tables::table_tresortrack),
        strip("glu", Tables::table_glu),
        range("glu_left", 172, 175),
        strip("pollution", Tables::table_pollution),
        strip("invertstart", Tables::table_invertstart),
        strip("invertstop", Tables::table_invertstop),
        strip("invert", Tables::table_invert),
        strip("follow1", Tables::table_follow1),
        strip("follow2", Tables::table_follow2),
        strip("dynamitef", Tables::table_dynamitef),
        strip("drinkeffect", Tables::table_drinkeffect),
        range("soul", 230, 241),
    };
}

std::vector<Strip> exploStrips()
{
    return {
        strip("explo1", Tables::table_explo1),
        strip("explo2", Tables::table_explo2),
        strip("explo3", Tables::table_explo3),
        strip("explo4", Tables::table_explo4),
        strip("explo5", Tables::table_explo5),
        strip("explo6", Tables::table_explo6),
        strip("explo7", Tables::table_explo7),
        strip("explo8", Tables::table_explo8),
        strip("sploutch1", Tables::table_sploutch1),
        strip("sploutch2", Tables::table_sploutch2),
        strip("sploutch3", Tables::table_sploutch3),
        strip("tentacule", Tables::table_tentacule),
        range("cloud", 48, 53),
    };
}

void saveStrips(const Sheet& sheet, const std::vector<Strip>& strips, const std::filesystem::path& reviewRoot)
{
    const SheetLayout& l = sheet.layout();
    const int perRow = 20;
    // A slash in the asset name would be read as a folder, so icons/element becomes icons_element
    // in the file name.
    std::string prefix = l.asset;
    std::replace(prefix.begin(), prefix.end(), '/', '_');
    for (const Strip& s : strips) {
        const int n = static_cast<int>(s.frames.size());
        // Rows round up: 22 frames take 20 columns and two rows, which is 1242 by 126 pixels with
        // a pitch of 60. An empty strip gives a canvas of 2 by 2.
        const int cols = std::min(n, perRow);
        const int rows = (n + perRow - 1) / perRow;
        Canvas out(cols * (l.pitchX + 2) + 2, rows * (l.pitchY + 2) + 2);
        cairo_t* cr = out.cr();
        cairo_set_source_rgb(cr, 0.6, 0.74, 0.9); // a sky tone, as in most regions
        cairo_paint(cr);
        for (int k = 0; k < n; ++k) {
            const int x = 2 + (k % perRow) * (l.pitchX + 2);
            const int y = 2 + (k / perRow) * (l.pitchY + 2);
            const int icon = s.frames[k];
            // An icon outside the sheet leaves its slot blank; x and y come from k, so the later
            // frames keep their places.
            if (icon < 0 || icon >= l.count) {
                continue;
            }
            // Shifting the whole sheet puts the icon's cell at (x, y), and the rectangle keeps its
            // neighbours out.
            cairo_set_source_surface(cr, sheet.canvas().surface(), x - l.cellX(icon), y - l.cellY(icon));
            cairo_rectangle(cr, x, y, l.pitchX, l.pitchY);
            cairo_fill(cr);
        }
        out.save(reviewRoot / "strips" / (prefix + "_" + s.name + ".png"));
    }
}

} // namespace contentgen::elements
