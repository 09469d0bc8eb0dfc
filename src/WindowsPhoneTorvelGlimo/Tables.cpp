/*
 * Holds the game's constant data, mainly icon sequences indexed by animation phase, together with
 * the lookups for tables that need more than an index. The solidity grid is expanded at compile
 * time from runs of icons and read through IsQuartSolid. GlimoIcon and FindDecorAction walk
 * variable-length records and check bounds before using each one, while TrainingTableOf picks a
 * table by mission. The training tables are the writable ones here: Init renumbers their text ids
 * once, and a second call changes nothing.
 */
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include "WindowsPhoneTorvelGlimo/MyResource.h"

#include <iterator>

namespace WindowsPhoneTorvelGlimo {

namespace {

// Wraps the array because a function cannot return a bare array by value. The zero initialiser
// leaves icons that no run mentions not solid.
struct QuartGrid {
    short values[Tables::MAXQUART * 16] = {};
};

// Expands each run of icons into one 4 by 4 block of flags per icon, stored row by row. For icon
// 3, qx 2, qy 1 the flag goes to 3 * 16 + 1 * 4 + 2 = 54 and comes from rows[7].
constexpr QuartGrid BuildDecorQuart()
{
    QuartGrid grid;
    for (const Tables::DecorQuartRun& run : Tables::decor_quart_runs) {
        // The last icon is included. Where runs overlap, the later one wins, because it writes
        // zeros as well as ones.
        for (int icon = run.first; icon <= run.last; icon++) {
            for (int qy = 0; qy < 4; qy++) {
                for (int qx = 0; qx < 4; qx++) {
                    // Rows are five characters apart in the text but only four are read, so
                    // positions 4, 9 and 14 are skipped as separators.
                    grid.values[icon * 16 + qy * 4 + qx] = run.rows[qy * 5 + qx] == '#' ? 1 : 0;
                }
            }
        }
    }
    return grid;
}

// Evaluated by the compiler, so a run with an icon beyond MAXQUART would index outside the array
// and stop the build instead of corrupting memory at run time.
constexpr QuartGrid kDecorQuart = BuildDecorQuart();

// Writes consecutive text ids, starting at first, into the id field of every record.
void NumberTrainingRecords(short* table, int size, int first)
{
    // Six shorts per record, with the text id in the last one.
    constexpr int recordLength = 6;
    int id = first;
    // Only the first field of a record is compared with -1, so a -1 further in, as in many fifth
    // fields, does not end the table. The length test also stops the walk before an incomplete
    // record.
    for (int i = 0; i + recordLength <= size && table[i] != -1; i += recordLength) {
        table[i + recordLength - 1] = static_cast<short>(id++);
    }
}

} // namespace

// A reference to the grid's own array, so the data exists once and the array type keeps its length
// for callers.
const short (&Tables::table_decor_quart)[Tables::MAXQUART * 16] = kDecorQuart.values;

// Tells whether one cell of an icon's 4 by 4 grid is solid, using the index formula that
// BuildDecorQuart writes with; the two must change together.
bool Tables::IsQuartSolid(int icon, int qx, int qy)
{
    // Icons and cells outside the grid count as not solid, so a caller may pass an icon of -1
    // without testing it first.
    if (icon < 0 || icon >= MAXQUART || qx < 0 || qx > 3 || qy < 0 || qy > 3) {
        return false;
    }
    return table_decor_quart[icon * 16 + qy * 4 + qx] == 1;
}

// Walking, swimming and surfing steps, indexed by the animation phase.
const short Tables::table_vitesse_march[4] = {2, 4, 6, 8};
// The speed rises to 10 at phase 3 and falls again, and the last entry, 4, leads back to the 2 at
// the start.
const short Tables::table_vitesse_nage[7] = {2, 1, 5, 10, 8, 6, 4};
const short Tables::table_vitesse_surf[6] = {0, 2, 5, 8, 3, 0};

// Animated decor icons, one per frame; -1 draws nothing.
const short Tables::table_decor_lave[8] = {68, 69, 70, 71, 72, 71, 70, 69};
// Has the same icons as table_decor_piege2 but holds 374 for long stretches, so 347 shows in just
// 3 of the 16 frames.
const short Tables::table_decor_piege1[16] = {374, 374, 373, 347, 373, 374, 374, 374,
                                              373, 347, 347, 373, 374, 374, 374, 374};
const short Tables::table_decor_piege2[4] = {374, 373, 347, 373};
const short Tables::table_decor_goutte[48] = {
    410, 409, 410, -1,  -1,  -1,  -1,  -1,  -1,  410, 409, 408, 409, 410, -1, -1, -1, -1,  -1,  -1,  -1, -1, -1, -1,
    410, 409, 408, 407, 406, 405, 404, 405, 406, 407, 408, 409, 410, -1,  -1, -1, -1, 410, 409, 410, -1, -1, -1, -1};
// The end icons are held, 317 for two frames and 323 for three, while those between last one frame
// each.
const short Tables::table_decor_ecraseur[10] = {317, 317, 318, 319, 320, 321, 322, 323, 323, 323};
const short Tables::table_decor_scie[6] = {378, 379, 380, 381, 382, 383};
// Ends in two blank frames, so the icon disappears briefly before the sequence can start again.
const short Tables::table_decor_temp[20] = {328, 328, 327, 327, 326, 326, 325, 325, 324, 324,
                                            325, 325, 326, 326, 327, 329, 328, 328, -1,  -1};
// Goes up to 95 and back only as far as 93. Returning to entry 0 then shows 92 once; a closing 92
// would hold it for two frames.
const short Tables::table_decor_eau1[6] = {92, 93, 94, 95, 94, 93};
const short Tables::table_decor_eau2[6] = {91, 96, 97, 98, 97, 96};
const short Tables::table_decor_ventillog[3] = {126, 127, 128};
const short Tables::table_decor_ventillod[3] = {129, 130, 131};
const short Tables::table_decor_ventilloh[3] = {132, 133, 134};
const short Tables::table_decor_ventillob[3] = {135, 136, 137};
const short Tables::table_decor_ventg[4] = {110, 111, 112, 113};
const short Tables::table_decor_ventd[4] = {114, 115, 116, 117};
const short Tables::table_decor_venth[4] = {118, 119, 120, 121};
const short Tables::table_decor_ventb[4] = {122, 123, 124, 125};
// Unlike the water loops above, this one both starts and ends on its lowest icon, so repeating it
// shows 203 twice in a row.
const short Tables::table_marine[11] = {203, 204, 205, 206, 207, 208, 207, 206, 205, 204, 203};
const short Tables::table_ressort[8] = {209, 210, 211, 212, 213, 212, 211, 210};

// Screen shakes: records (key, step count, step count pairs (dx, dy)) ended by 0.
// Read through FindDecorAction only.
const short Tables::table_decor_action[519] = {
    1,  32, -4, 4,  4,  -3, -4, 2,  4,  5, -4, -1, 4,  2,  -4, -4, 4,  -3, -3, 2,  3,  2,   -3, -5,  3,  4,  -3, 5,
    3,  -2, -3, 5,  3,  4,  -2, -2, 2,  4, -2, -2, 2,  -2, -2, -4, 2,  2,  -2, -2, 2,  -3,  -1, -3,  1,  -2, -1, -1,
    1,  2,  -1, -2, 1,  -1, -1, 1,  1,  2, 2,  32, -4, 0,  4,  0,  -4, 0,  4,  0,  -4, 0,   4,  0,   -4, 0,  4,  0,
    -3, 0,  3,  0,  -3, 0,  3,  0,  -3, 0, 3,  0,  -3, 0,  3,  0,  -2, 0,  2,  0,  -2, 0,   2,  0,   -2, 0,  2,  0,
    -2, 0,  2,  0,  -1, 0,  1,  0,  -1, 0, 1,  0,  -1, 0,  1,  0,  -1, 0,  1,  0,  5,  192, 0,  -32, 0,  32, 0,  -16,
    0,  6,  0,  -8, 0,  8,  0,  -4, 0,  4, 0,  -2, 0,  2,  -7, 0,  -6, 0,  -5, 0,  -4, 0,   -2, 0,   0,  0,  2,  0,
    4,  0,  5,  0,  6,  0,  7,  0,  7,  0, 6,  0,  5,  0,  4,  0,  2,  0,  0,  0,  -2, 0,   -4, 0,   -5, 0,  -6, 0,
    -7, 0,  -7, 0,  -6, 0,  -5, 0,  -4, 0, -2, 0,  0,  0,  2,  0,  4,  0,  5,  0,  6,  0,   7,  0,   7,  0,  6,  0,
    5,  0,  4,  0,  2,  0,  0,  0,  -2, 0, -4, 0,  -5, 0,  -6, 0,  -7, 0,  -7, 0,  -6, 0,   -5, 0,   -4, 0,  -2, 0,
    0,  0,  2,  0,  4,  0,  5,  0,  6,  0, 7,  0,  7,  0,  6,  0,  5,  0,  4,  0,  2,  0,   0,  0,   -2, 0,  -4, 0,
    -5, 0,  -6, 0,  -7, 0,  -7, 0,  -6, 0, -5, 0,  -4, 0,  -2, 0,  0,  0,  2,  0,  4,  0,   5,  0,   6,  0,  7,  0,
    7,  0,  6,  0,  5,  0,  4,  0,  2,  0, 0,  0,  -2, 0,  -4, 0,  -5, 0,  -6, 0,  -7, 0,   -7, 0,   -6, 0,  -5, 0,
    -4, 0,  -2, 0,  0,  0,  2,  0,  4,  0, 5,  0,  6,  0,  7,  0,  7,  0,  6,  0,  5,  0,   4,  0,   2,  0,  0,  0,
    -2, 0,  -4, 0,  -5, 0,  -6, 0,  -7, 0, -7, 0,  -6, 0,  -5, 0,  -4, 0,  -2, 0,  0,  0,   2,  0,   4,  0,  5,  0,
    6,  0,  7,  0,  7,  0,  6,  0,  5,  0, 4,  0,  2,  0,  0,  0,  -2, 0,  -4, 0,  -5, 0,   -6, 0,   -7, 0,  -7, 0,
    -6, 0,  -5, 0,  -4, 0,  -2, 0,  0,  0, 2,  0,  4,  0,  5,  0,  6,  0,  7,  0,  7,  0,   6,  0,   5,  0,  4,  0,
    2,  0,  0,  0,  -2, 0,  -4, 0,  -5, 0, -6, 0,  -7, 0,  -7, 0,  -6, 0,  -5, 0,  -4, 0,   -2, 0,   0,  0,  2,  0,
    4,  0,  5,  0,  6,  0,  7,  0,  7,  0, 6,  0,  5,  0,  4,  0,  2,  0,  0,  0,  -2, 0,   -4, 0,   -5, 0,  -6, 0,
    -7, 0,  -7, 0,  -6, 0,  -5, 0,  -4, 0, -2, 0,  -1, 0,  0};

// Overlays drawn over the hero.
const short Tables::table_shield_glimo[16] = {144, 145, 146, 147, 148, 149, 150, 151,
                                              266, 267, 268, 269, 270, 271, 272, 273};
// The same five icons as table_drinkeffect, and the ones that open table_shieldtrack.
const short Tables::table_shieldloop[5] = {274, 275, 276, 277, 278};
const short Tables::table_magicloop[5] = {152, 153, 154, 155, 156};
const short Tables::table_drinkeffect[5] = {274, 275, 276, 277, 278};
const short Tables::table_drinkoffset[3] = {0, 7, 22};

// Patrolling creatures: a loop per facing and the turns toward each side.
const short Tables::table_bulldozer_left[8] = {66, 66, 67, 67, 66, 66, 65, 65};
const short Tables::table_bulldozer_right[8] = {58, 58, 57, 57, 58, 58, 59, 59};
// Starts on 58, the first icon of the right loop, and ends on 66, the first of the left loop, so
// the turn joins both without a jump. The turn to the right is the exact reverse; a change to one
// calls for the mirrored change in the other.
const short Tables::table_bulldozer_turn2l[22] = {58, 59, 59, 59, 60, 60, 60, 61, 61, 62, 62,
                                                  63, 63, 64, 64, 64, 65, 65, 65, 66, 66, 66};
const short Tables::table_bulldozer_turn2r[22] = {66, 66, 66, 65, 65, 65, 64, 64, 64, 63, 63,
                                                  62, 62, 61, 61, 60, 60, 60, 59, 59, 59, 58};
const short Tables::table_poisson_left[8] = {82, 82, 81, 81, 82, 82, 83, 83};
const short Tables::table_poisson_right[8] = {79, 79, 78, 78, 79, 79, 80, 80};
// Three passes of 16 entries: across to the left, back to the right, and across again. The turn to
// the right below uses the same two passes in the opposite order, so it also ends facing its new
// side.
const short Tables::table_poisson_turn2l[48] = {79, 79, 80, 80, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 83, 83,
                                                82, 82, 83, 83, 88, 88, 87, 87, 86, 86, 85, 85, 84, 84, 79, 79,
                                                79, 79, 80, 80, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 83, 83};
const short Tables::table_poisson_turn2r[48] = {82, 82, 83, 83, 88, 88, 87, 87, 86, 86, 85, 85, 84, 84, 79, 79,
                                                79, 79, 80, 80, 84, 84, 85, 85, 86, 86, 87, 87, 88, 88, 83, 83,
                                                82, 82, 83, 83, 88, 88, 87, 87, 86, 86, 85, 85, 84, 84, 79, 79};
const short Tables::table_oiseau_left[8] = {98, 99, 100, 101, 102, 103, 104, 105};
const short Tables::table_oiseau_right[8] = {90, 91, 92, 93, 94, 95, 96, 97};
// The closing pair repeats 105, the last icon of the left loop, so entry 0 of that loop, 98,
// follows just as it does when the loop wraps. The turn to the right does the same with 97.
const short Tables::table_oiseau_turn2l[10] = {106, 107, 108, 109, 110, 111, 112, 113, 105, 105};
const short Tables::table_oiseau_turn2r[10] = {114, 115, 116, 117, 118, 119, 120, 121, 97, 97};
const short Tables::table_guepe_left[6] = {195, 196, 197, 198, 197, 196};
const short Tables::table_guepe_right[6] = {199, 200, 201, 202, 201, 200};
// The turn to the right plays these five icons backwards.
const short Tables::table_guepe_turn2l[5] = {207, 206, 205, 204, 203};
const short Tables::table_guepe_turn2r[5] = {203, 204, 205, 206, 207};
// Both facings share one sequence, so the creature looks the same whichever way it moves.
const short Tables::table_creature_left[8] = {247, 248, 249, 250, 251, 250, 249, 248};
const short Tables::table_creature_right[8] = {247, 248, 249, 250, 251, 250, 249, 248};
const short Tables::table_glimoh_left[8] = {66, 67, 68, 67, 66, 69, 70, 69};
const short Tables::table_glimoh_right[8] = {61, 62, 63, 62, 61, 64, 65, 64};
// Icons 71 to 75 run forwards here and backwards in the turn to the right. Both turns then share
// the stretch from 271 to 273, framed by 275 on this side and by 274 on the other.
const short Tables::table_glimoh_turn2l[26] = {71,  71,  72,  72,  73,  73,  74,  74,  75,  75,  68,  68,  275,
                                               275, 271, 271, 271, 271, 272, 272, 273, 273, 273, 273, 275, 275};
const short Tables::table_glimoh_turn2r[26] = {75,  75,  74,  74,  73,  73,  72,  72,  71,  71,  63,  63,  274,
                                               274, 271, 271, 271, 271, 272, 272, 273, 273, 273, 273, 274, 274};
const short Tables::table_glimot_left[8] = {249, 249, 250, 250, 249, 249, 248, 248};
const short Tables::table_glimot_right[8] = {238, 238, 237, 237, 238, 238, 239, 239};
// The steps from 238 to 249 make the turn itself, with 251 shown briefly before it and 252 after
// it. The turn to the right is the exact reverse.
const short Tables::table_glimot_turn2l[24] = {238, 238, 251, 251, 238, 238, 238, 239, 240, 241, 242, 243,
                                               244, 245, 246, 247, 248, 249, 249, 249, 252, 252, 249, 249};
const short Tables::table_glimot_turn2r[24] = {249, 249, 252, 252, 249, 249, 249, 248, 247, 246, 245, 244,
                                               243, 242, 241, 240, 239, 238, 238, 238, 251, 251, 238, 238};

// Explosions and splashes (explosion sheet).
const short Tables::table_explo1[39] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 3, 4, 4, 3, 4, 3, 3,  4,  4,  5, 5,
                                        4, 5, 6, 5, 6, 6, 5, 5, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11};
// The -1 entries fall at uneven intervals, which makes the burst flicker irregularly.
const short Tables::table_explo2[20] = {12, -1, 13, 14, -1, 15, 13, -1, 14, 15, 12, -1, 13, 15, 14, 14, -1, 14, 15, 13};
const short Tables::table_explo3[20] = {32, 32, 34, 34, 32, 32, 34, 34, 32, 32, 34, 34, 32, 32, 35, 35, 32, 32, 35, 35};
const short Tables::table_explo4[9] = {12, 13, 14, 15, 7, 8, 9, 10, 11};
// The icons of table_explo6 with a blank after each one, so it blinks and takes 12 phases instead
// of 6.
const short Tables::table_explo5[12] = {54, -1, 55, -1, 56, -1, 57, -1, 58, -1, 59, -1};
const short Tables::table_explo6[6] = {54, 55, 56, 57, 58, 59};
// The same five icons that close table_explo1 and table_explo4, without what leads up to them.
const short Tables::table_explo8[5] = {7, 8, 9, 10, 11};
const short Tables::table_sploutch1[10] = {90, 91, 92, 93, 94, 95, 96, 97, 98, 99};
// The sequence of table_sploutch1 after three blank entries; table_sploutch3 has eight. Started at
// the same phase, the three splashes therefore appear one after another.
const short Tables::table_sploutch2[13] = {-1, -1, -1, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};
const short Tables::table_sploutch3[18] = {-1, -1, -1, -1, -1, -1, -1, -1, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};

// Other object animations.
const short Tables::table_tentacule[45] = {86, 85, 84, 83, 84, 85, 86, -1, 86, 85, 84, 83, 82, 81, 80,
                                           79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 70, 70, 70, 71, 72,
                                           73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, -1};
// Alternates 365 and 366 for 16 entries, steps up to 372, holds -1 for 112 entries, then retraces
// the steps down. It closes on 364, an icon the opening does not use.
const short Tables::table_bridge[157] = {
    365, 366, 365, 366, 365, 366, 365, 366, 365, 366, 365, 366, 365, 366, 365, 366, 367, 367, 368, 368, 369, 369, 370,
    370, 371, 371, 372, 372, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
    -1,  -1,  372, 372, 371, 371, 370, 370, 369, 369, 368, 368, 367, 367, 366, 366, 365, 365, 364};
const short Tables::table_pollution[8] = {179, 180, 181, 182, 183, 184, 185, 186};
const short Tables::table_invertstart[8] = {179, 180, 181, 182, 183, 184, 185, 186};
// The reverse of table_invertstart, so the effect leaves by the same icons through which it
// arrived.
const short Tables::table_invertstop[8] = {186, 185, 184, 183, 182, 181, 180, 179};
// Passes through 188 to 194 once upwards and once downwards, resting on 187 for three entries
// before each pass.
const short Tables::table_invert[20] = {187, 187, 187, 188, 189, 190, 191, 192, 193, 194,
                                        187, 187, 187, 194, 193, 192, 191, 190, 189, 188};
const short Tables::table_plouf[7] = {99, 100, 101, 102, 101, 100, 99};
const short Tables::table_tiplouf[3] = {244, 99, 244};
const short Tables::table_blup[20] = {103, 104, 105, 106, 104, 103, 106, 105, 103, 104,
                                      103, 105, 106, 103, 105, 106, 103, 104, 106, 105};
const short Tables::table_follow1[26] = {256, 256, 256, 257, 257, 258, 259, 260, 261, 262, 263, 264, 264,
                                         265, 265, 265, 264, 264, 263, 262, 261, 260, 259, 258, 257, 257};
// Every second icon from 256 to 264, a shorter and coarser version of the rise in table_follow1.
const short Tables::table_follow2[5] = {256, 258, 260, 262, 264};
const short Tables::table_cle[12] = {122, 123, 124, 125, 126, 127, 128, 127, 126, 125, 124, 123};
const short Tables::table_cle1[12] = {209, 210, 211, 212, 213, 214, 215, 214, 213, 212, 211, 210};
// Like its neighbours, it swings over seven icons in 12 entries, but it starts partway up at 220,
// where table_cle1 starts at its lowest icon and table_cle3 at its highest. At equal phases the
// three are therefore at different points of their swing.
const short Tables::table_cle2[12] = {220, 221, 222, 221, 220, 219, 218, 217, 216, 217, 218, 219};
const short Tables::table_cle3[12] = {229, 228, 227, 226, 225, 224, 223, 224, 225, 226, 227, 228};
const short Tables::table_skate[34] = {129, 129, 129, 129, 130, 130, 130, 131, 131, 132, 132, 133,
                                       133, 134, 134, 134, 135, 135, 135, 135, 134, 134, 134, 133,
                                       133, 132, 132, 131, 131, 131, 130, 130, 130, 130};
const short Tables::table_glu[25] = {168, 168, 169, 169, 170, 170, 171, 171, 170, 170, 169, 169, 168,
                                     168, 169, 169, 169, 168, 168, 169, 169, 170, 170, 169, 168};
// Switches between 40 and 41, passes through 42 to 45 for three entries each, then alternates
// pairs of 46 and 47 to the end.
const short Tables::table_clear[70] = {40, 40, 40, 40, 41, 41, 41, 41, 40, 40, 40, 40, 40, 40, 40, 41, 41, 41,
                                       40, 40, 40, 40, 40, 40, 40, 41, 41, 41, 40, 40, 42, 42, 42, 43, 43, 43,
                                       44, 44, 44, 45, 45, 45, 46, 46, 47, 47, 46, 46, 47, 47, 46, 46, 47, 47,
                                       46, 46, 47, 47, 46, 46, 47, 47, 46, 46, 47, 47, 46, 46, 47, 47};
// Thirty entries alternating 266 and 267, followed by a copy of the first 60 entries of
// table_clear. An edit to that sequence does not carry over to this one.
const short Tables::table_electro[90] = {
    266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266, 267, 266,
    267, 266, 267, 266, 267, 266, 267, 40,  40,  40,  40,  41,  41,  41,  41,  40,  40,  40,  40,  40,  40,  40,  41,
    41,  41,  40,  40,  40,  40,  40,  40,  40,  41,  41,  41,  40,  40,  42,  42,  42,  43,  43,  43,  44,  44,  44,
    45,  45,  45,  46,  46,  47,  47,  46,  46,  47,  47,  46,  46,  47,  47,  46,  46,  47,  47,  46,  46};
const short Tables::table_chenille[6] = {311, 312, 313, 314, 315, 316};
const short Tables::table_chenillei[6] = {316, 315, 314, 313, 312, 311};
// Holds the same values as table_shield_glimo, in a separate copy.
const short Tables::table_shield[16] = {144, 145, 146, 147, 148, 149, 150, 151, 266, 267, 268, 269, 270, 271, 272, 273};
const short Tables::table_power[8] = {136, 137, 138, 139, 140, 141, 142, 143};
const short Tables::table_charge[6] = {238, 239, 240, 241, 242, 243};
// Plays 152 to 156 twice and 157 to 160 twice, then 161 to 166 once, so it is a sequence with an
// end rather than an even loop.
const short Tables::table_magictrack[24] = {152, 153, 154, 155, 156, 152, 153, 154, 155, 156, 157, 158,
                                            159, 160, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166};
// Two passes over the icons of table_shieldloop, then 279 to 288 once.
const short Tables::table_shieldtrack[20] = {274, 275, 276, 277, 278, 274, 275, 276, 277, 278,
                                             279, 280, 281, 282, 283, 284, 285, 286, 287, 288};
const short Tables::table_tresortrack[11] = {166, 165, 164, 163, 162, 161, 162, 163, 164, 165, 166};

// Drawn height in pixels of every icon of the explosion sheet.
const short Tables::table_explo_size[100] = {
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,
    128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128,
    64,  64,  64,  64,  64,  64,  144, 144, 144, 128, 64,  64,  64,  64,  64,  64,  64,  64,  64,  64,
    64,  64,  64,  64,  64,  64,  64,  128, 128, 128, 64,  64,  64,  64,  64,  64,  64,  64,  64,  64};

// The two icons of the door to world w are entries 2w and 2w + 1.
const short Tables::world_terminal[30] = {0,   0,   158, 166, 159, 167, 160, 168, 161, 169, 162, 170, 163, 171, 164,
                                          172, 165, 173, 309, 310, 411, 416, 412, 417, 413, 418, 414, 419, 415, 420};
// The text ids are written here already; Init writes them again so that the
// tables stay right however they were changed before start-up.
short Tables::table_training1[133] = {
    1,  3,  78, 100, -1, 1000, 4,  4,  78, 100, 0,  1001, 6,  6,  78, 100, 1,  1002, 9,  9,  78, 100, -1, 1003,
    12, 14, 78, 100, 1,  1004, 16, 16, 78, 100, -1, 1005, 20, 21, 78, 100, -1, 1006, 23, 24, 78, 100, -1, 1007,
    27, 27, 78, 100, -1, 1008, 28, 28, 78, 100, -1, 1009, 30, 31, 78, 100, -1, 1010, 36, 36, 78, 100, -1, 1011,
    39, 39, 78, 100, -1, 1012, 44, 44, 78, 100, -1, 1013, 46, 46, 78, 100, -1, 1014, 53, 53, 78, 100, -1, 1015,
    56, 56, 78, 100, -1, 1016, 62, 64, 78, 100, -1, 1017, 65, 66, 78, 100, -1, 1018, 69, 74, 78, 100, -1, 1019,
    80, 85, 78, 100, 1,  1020, 87, 93, 78, 100, -1, 1021, -1};
// Five records of six and the closing -1 make 31 entries. The declared length and the one passed
// in Init must both follow when a record is added.
short Tables::table_training2[31] = {9,  15,   0,  100, -1, 2000, 16, 16,   0,  100, -1, 2001, 19, 21,   0, 100,
                                     -1, 2002, 24, 31,  0,  100,  -1, 2003, 33, 40,  0,  100,  -1, 2004, -1};
// Records may share their first four fields: the first two differ only in the fifth field, -2
// against -3, and in the text id.
short Tables::table_training3[67] = {16, 24, 94, 98, -2, 3000, 16, 24, 94, 98, -3, 3001, 22, 25, 92, 92, -3, 3002,
                                     22, 31, 92, 95, -2, 3003, 32, 43, 92, 92, -2, 3004, 32, 43, 84, 92, -3, 3005,
                                     44, 48, 78, 80, -2, 3006, 28, 31, 70, 70, -1, 3007, 44, 54, 78, 80, -3, 3008,
                                     63, 65, 78, 80, -1, 3009, 77, 81, 78, 80, -3, 3010, -1};
// The -1 near the end is the fifth field of the last record; the one after 4004 closes the table.
short Tables::table_training4[31] = {7,  14,   0,  100, -4, 4000, 7,  19,   0,  100, -5, 4001, 20, 22,   0, 100,
                                     -4, 4002, 20, 22,  0,  100,  -5, 4003, 27, 28,  95, 100,  -1, 4004, -1};

// Gives the records of each training table consecutive text ids from that mission's first resource
// id. The texts must therefore be numbered in record order: inserting a record shifts the id of
// each one after it. In table_training1, the 22 records receive the first id up to the first id
// plus 21.
void Tables::Init()
{
    // Kept across calls, so later calls return at once and leave the tables untouched.
    static bool initialized = false;
    if (initialized) {
        return;
    }
    initialized = true;
    NumberTrainingRecords(table_training1, 133, MyResource::TX_TRAINING101);
    NumberTrainingRecords(table_training2, 31, MyResource::TX_TRAINING201);
    NumberTrainingRecords(table_training3, 67, MyResource::TX_TRAINING301);
    NumberTrainingRecords(table_training4, 31, MyResource::TX_TRAINING401);
}

// Looks the action up in the built-in table; the length comes from the array itself, so it follows
// when records are added.
int Tables::GlimoIcon(int action, int phase)
{
    return GlimoIcon(table_glimo, sizeof(table_glimo) / sizeof(table_glimo[0]), action, phase);
}

// Walks records of the form action, count, hold, then count icons, until an action of 0 or the end
// of the table. With a hold of 0 the icons loop. Otherwise phases beyond the hold stay on one
// frame: with count 8 and hold 5, phases 0 to 5 show frames 0 to 5, and each later phase shows
// frame 5.
int Tables::GlimoIcon(const short* table, std::size_t size, int action, int phase)
{
    // Returned for an action that is not in the table as well as for a damaged record, so callers
    // get an icon number in either case.
    constexpr int noRecordIcon = 2;
    std::size_t i = 0;
    // The three header fields must fit before they are read. A step may carry i past the end of
    // the table, and this test then ends the walk.
    while (i + 3 <= size && table[i] != 0) {
        const int count = table[i + 1];
        if (table[i] == action) {
            // Rejects a record whose icons would run past the table, and a count of 0, which would
            // make the remainder below divide by zero.
            if (count <= 0 || i + 3 + static_cast<std::size_t>(count) > size) {
                return noRecordIcon;
            }
            const int hold = table[i + 2];
            int frame = 0;
            if (hold != 0 && phase > hold) {
                // A hold at or beyond the count stops on the last icon instead: with count 4 and
                // hold 10, phase 11 shows frame 3.
                frame = hold < count ? hold : count - 1;
            } else {
                // Adding count before the second remainder keeps negative phases in range: with
                // count 4, phase -1 gives (-1 + 4) % 4 = 3.
                frame = ((phase % count) + count) % count;
            }
            return table[i + 3 + frame];
        }
        // A pair of -1 filler entries reads as a record of count -1: a step of two.
        const int step = count + 3;
        // A count of -3 or less would leave the walk in place or move it backwards, so the search
        // gives up and the fallback icon is returned.
        if (step <= 0) {
            break;
        }
        i += static_cast<std::size_t>(step);
    }
    return noRecordIcon;
}

// Pairs the mission's table with its length, so callers need not know the array sizes. Missions
// outside the training range get a value-initialised result.
Tables::TrainingTable Tables::TrainingTableOf(int mission)
{
    // The entries stand in mission order, because the mission number minus the first training
    // mission is used directly as the index.
    static const TrainingTable tables[] = {{table_training1, std::size(table_training1)},
                                           {table_training2, std::size(table_training2)},
                                           {table_training3, std::size(table_training3)},
                                           {table_training4, std::size(table_training4)}};
    // Breaks the build if the range of training missions grows or shrinks without a matching entry
    // above.
    static_assert(std::size(tables) == kLastTrainingMission - kFirstTrainingMission + 1);
    if (!IsTrainingMission(mission)) {
        return {};
    }
    return tables[mission - kFirstTrainingMission];
}

Tables::DecorActionRecord Tables::FindDecorAction(int action)
{
    return FindDecorAction(table_decor_action, sizeof(table_decor_action) / sizeof(table_decor_action[0]), action);
}

// Each record spans 2 + 2 * steps entries, and the walk jumps from key to key. In the built-in
// table, key 1 with 32 steps fills 0 to 65, key 2 starts at 66, and key 5 with 192 steps runs from
// 132 to 517. The result points into the table passed in, so that table must outlive it.
Tables::DecorActionRecord Tables::FindDecorAction(const short* table, std::size_t size, int action)
{
    std::size_t i = 0;
    // In the built-in table the walk reaches index 518 of 519, where two fields no longer fit, so
    // the length test ends it before the closing 0 is compared.
    while (i + 2 <= size && table[i] != 0) {
        const int steps = table[i + 1];
        // A negative count would turn into a huge unsigned number in the conversion below.
        if (steps < 0) {
            break;
        }
        const std::size_t end = i + 2 + 2 * static_cast<std::size_t>(steps);
        // Tested before the key is compared, so a record cut short by the end of the table is not
        // returned even if its key matches.
        if (end > size) {
            break;
        }
        if (table[i] == action) {
            return DecorActionRecord{steps, table + i + 2};
        }
        i = end;
    }
    // Reached for an unknown action and for a damaged table alike; the caller cannot tell the two
    // apart.
    return DecorActionRecord{};
}

} // namespace WindowsPhoneTorvelGlimo
