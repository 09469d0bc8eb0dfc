#pragma once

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
};

} // namespace WindowsPhoneTorvelGlimo
