#pragma once

#include "WindowsPhoneTorvelGlimo/GameFacts.h"

#include <cstddef>

namespace WindowsPhoneTorvelGlimo {

// The static animation, solidity and hint tables of the game.
// Tables.cpp holds the fixed tables; the frame lists that follow the art live
// beside the art's owners: TablesGlimo.cpp (hero) and TablesArt.cpp (elements
// and explosions). These three files use nothing but the standard library, so
// the content generator can compile them too.
class Tables {
  public:
    Tables() = delete;

    // Hero animation records: (action, frame count, hold index, frames...), ended by action 0.
    static const short table_glimo[2911];
    // For every right-facing hero icon 0 ... 334, the left-facing one; its own inverse.
    static const short table_mirror[335];

    // Frame lists whose values follow the art of the element and explosion sheets.
    static const short table_creature_turn2[152];
    static const short table_explo7[128];
    static const short table_dynamitef[100];

    // What the world's cheat buttons do.
    enum class CheatCodes : int {
        BuildOfficialMissions = 0,
        OpenDoors = 1,
        CleanAll = 2,
        SuperGlimo = 3,
        LayEgg = 4,
        KillEgg = 5,
        Skate = 6,
        Copter = 7,
        Jeep = 8,
        AllTreasure = 9,
        EndGoal = 10,
        ShowSecret = 11,
        RoundShield = 12,
        Lollipop = 13,
        Bombs = 14,
        BirdLime = 15,
        Tank = 16,
        PowerCharge = 17,
        Drink = 18,
        Overcraft = 19,
        Dynamite = 20,
        WeelKeys = 21,
    };

    // Decor solidity. Every decor icon covers a 4 x 4 grid of 16-pixel quarters;
    // entry icon * 16 + qy * 4 + qx is 1 when that quarter is solid.
    static constexpr int MAXQUART = kDecorIconCount;
    static const short (&table_decor_quart)[MAXQUART * 16];

    // One run of consecutive decor icons sharing a solidity pattern: four quarter
    // rows from top to bottom separated by '/', '#' solid and '.' empty.
    struct DecorQuartRun {
        short first;
        short last;
        const char* rows;
    };
    static constexpr const char* kSolid = "####/####/####/####";
    static constexpr const char* kEmpty = "..../..../..../....";
    // Every icon 0 ... MAXQUART - 1 belongs to exactly one run; table_decor_quart is built from these.
    static constexpr DecorQuartRun decor_quart_runs[] = {
        {0, 14, kSolid},
        {15, 16, "####/.###/...#/...."},
        {17, 18, "####/###./#.../...."},
        {19, 19, "####/####/..##/...."},
        {20, 20, "####/####/##../##.."},
        {21, 21, "####/####/##../...."},
        {22, 22, kEmpty},
        {23, 27, kSolid},
        {28, 28, "####/####/..../...."},
        {29, 29, "####/..../..../...."},
        {30, 44, kSolid},
        {45, 45, "####/####/####/...."},
        {46, 46, "####/####/..../...."},
        {47, 47, "####/..../..../...."},
        {48, 48, kSolid},
        {49, 73, kEmpty},
        {74, 74, "####/###./#.../...."},
        {75, 75, "####/.###/...#/...."},
        {76, 77, kEmpty},
        {78, 84, kSolid},
        {85, 86, kEmpty},
        {87, 87, "####/####/####/##.."},
        {88, 88, "####/####/##../##.."},
        {89, 89, "####/####/####/.###"},
        {90, 90, "####/####/..##/..##"},
        {91, 95, kEmpty},
        {96, 107, kSolid},
        {108, 108, "####/####/###./###."},
        {109, 109, "####/####/.###/.###"},
        {110, 125, kEmpty},
        {126, 126, "...#/...#/...#/...#"},
        {127, 128, kEmpty},
        {129, 129, "#.../#.../#.../#..."},
        {130, 131, kEmpty},
        {132, 132, "..../..../..../####"},
        {133, 134, kEmpty},
        {135, 135, "####/..../..../...."},
        {136, 138, kEmpty},
        {139, 153, kSolid},
        {154, 154, "####/###./#.../...."},
        {155, 155, "####/.###/...#/...."},
        {156, 157, kSolid},
        {158, 181, kEmpty},
        {182, 183, ".##./.##./.##./.##."},
        {184, 185, kEmpty},
        {186, 197, kSolid},
        {198, 208, kEmpty},
        {209, 234, kSolid},
        {235, 245, kEmpty},
        {246, 250, kSolid},
        {251, 252, "####/####/####/...."},
        {253, 253, "####/####/###./...."},
        {254, 255, kSolid},
        {256, 256, "####/####/####/...."},
        {257, 258, kSolid},
        {259, 260, "####/####/####/...."},
        {261, 263, kSolid},
        {264, 282, kEmpty},
        {283, 284, kSolid},
        {285, 300, kEmpty},
        {301, 301, kSolid},
        {302, 303, kEmpty},
        {304, 304, kSolid},
        {305, 310, kEmpty},
        {311, 316, "####/####/..../...."},
        {317, 323, kEmpty},
        {324, 324, "####/..../..../...."},
        {325, 329, kEmpty},
        {330, 333, "####/####/.##./.##."},
        {334, 336, ".##./.##./.##./.##."},
        {337, 337, kEmpty},
        {338, 338, kSolid},
        {339, 339, kEmpty},
        {340, 363, kSolid},
        {364, 366, "####/..../..../...."},
        {367, 372, kEmpty},
        {373, 374, kSolid},
        {375, 385, kEmpty},
        {386, 397, kSolid},
        {398, 420, kEmpty},
        {421, 440, ".##./.##./.##./.##."},
    };

    // True when the quarter (qx, qy) of decor icon is solid; icons outside the
    // table (-1 included) and quarters outside 0 ... 3 are never solid.
    static bool IsQuartSolid(int icon, int qx, int qy);

    // Walking, swimming and surfing steps, indexed by the animation phase.
    static const short table_vitesse_march[4];
    static const short table_vitesse_nage[7];
    static const short table_vitesse_surf[6];

    // Animated decor icons, one per frame; -1 draws nothing.
    static const short table_decor_lave[8];
    static const short table_decor_piege1[16];
    static const short table_decor_piege2[4];
    static const short table_decor_goutte[48];
    static const short table_decor_ecraseur[10];
    static const short table_decor_scie[6];
    static const short table_decor_temp[20];
    static const short table_decor_eau1[6];
    static const short table_decor_eau2[6];
    static const short table_decor_ventillog[3];
    static const short table_decor_ventillod[3];
    static const short table_decor_ventilloh[3];
    static const short table_decor_ventillob[3];
    static const short table_decor_ventg[4];
    static const short table_decor_ventd[4];
    static const short table_decor_venth[4];
    static const short table_decor_ventb[4];
    static const short table_marine[11];
    static const short table_ressort[8];

    // Screen shakes: records (key, step count, step count pairs (dx, dy)) ended by 0.
    // Read through FindDecorAction only.
    static const short table_decor_action[519];

    // Overlays drawn over the hero.
    static const short table_shield_glimo[16];
    static const short table_shieldloop[5];
    static const short table_magicloop[5];
    static const short table_drinkeffect[5];
    static const short table_drinkoffset[3];

    // Patrolling creatures: a loop per facing and the turns toward each side.
    static const short table_bulldozer_left[8];
    static const short table_bulldozer_right[8];
    static const short table_bulldozer_turn2l[22];
    static const short table_bulldozer_turn2r[22];
    static const short table_poisson_left[8];
    static const short table_poisson_right[8];
    static const short table_poisson_turn2l[48];
    static const short table_poisson_turn2r[48];
    static const short table_oiseau_left[8];
    static const short table_oiseau_right[8];
    static const short table_oiseau_turn2l[10];
    static const short table_oiseau_turn2r[10];
    static const short table_guepe_left[6];
    static const short table_guepe_right[6];
    static const short table_guepe_turn2l[5];
    static const short table_guepe_turn2r[5];
    static const short table_creature_left[8];
    static const short table_creature_right[8];
    static const short table_glimoh_left[8];
    static const short table_glimoh_right[8];
    static const short table_glimoh_turn2l[26];
    static const short table_glimoh_turn2r[26];
    static const short table_glimot_left[8];
    static const short table_glimot_right[8];
    static const short table_glimot_turn2l[24];
    static const short table_glimot_turn2r[24];

    // Explosions and splashes (explosion sheet).
    static const short table_explo1[39];
    static const short table_explo2[20];
    static const short table_explo3[20];
    static const short table_explo4[9];
    static const short table_explo5[12];
    static const short table_explo6[6];
    static const short table_explo8[5];
    static const short table_sploutch1[10];
    static const short table_sploutch2[13];
    static const short table_sploutch3[18];

    // Other object animations.
    static const short table_tentacule[45];
    static const short table_bridge[157];
    static const short table_pollution[8];
    static const short table_invertstart[8];
    static const short table_invertstop[8];
    static const short table_invert[20];
    static const short table_plouf[7];
    static const short table_tiplouf[3];
    static const short table_blup[20];
    static const short table_follow1[26];
    static const short table_follow2[5];
    static const short table_cle[12];
    static const short table_cle1[12];
    static const short table_cle2[12];
    static const short table_cle3[12];
    static const short table_skate[34];
    static const short table_glu[25];
    static const short table_clear[70];
    static const short table_electro[90];
    static const short table_chenille[6];
    static const short table_chenillei[6];
    static const short table_shield[16];
    static const short table_power[8];
    static const short table_charge[6];
    static const short table_magictrack[24];
    static const short table_shieldtrack[20];
    static const short table_tresortrack[11];

    // Drawn height in pixels of every icon of the explosion sheet.
    static const short table_explo_size[100];

    // The two icons of the door to world w are entries 2w and 2w + 1.
    static const short world_terminal[30];
    static constexpr int table_drinkoffsetLength = 3;
    static constexpr int table_explo1Length = 39;

    // Training hints, one table per training mission: records (x1, x2, y1, y2,
    // condition, text id) ended by -1. Init completes the text ids.
    static short table_training1[133];
    static short table_training2[31];
    static short table_training3[67];
    static short table_training4[31];

    // The hint table of a training mission; no records for any other mission.
    struct TrainingTable {
        const short* records = nullptr;
        std::size_t size = 0;
    };
    static TrainingTable TrainingTableOf(int mission);

    // Completes the training tables; later calls do nothing.
    static void Init();

    // The hero icon of an action at a phase, walking the records of table_glimo
    // (or of a table laid out the same way). 2 when the action has no record.
    static int GlimoIcon(int action, int phase);
    static int GlimoIcon(const short* table, std::size_t size, int action, int phase);

    // The record of a screen shake: steps pairs (dx, dy) starting at pairs.
    // A key without a record gives steps 0 and no pairs.
    struct DecorActionRecord {
        int steps = 0;
        const short* pairs = nullptr;
    };
    static DecorActionRecord FindDecorAction(int action);
    static DecorActionRecord FindDecorAction(const short* table, std::size_t size, int action);
};

static_assert(sizeof(Tables::table_drinkoffset) / sizeof(short) == Tables::table_drinkoffsetLength);
static_assert(sizeof(Tables::table_explo1) / sizeof(short) == Tables::table_explo1Length);

} // namespace WindowsPhoneTorvelGlimo
