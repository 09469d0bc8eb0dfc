#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace WindowsPhoneTorvelGlimo {

// Provisional: replaced by the frame lists that match the element and explosion art.
const short Tables::table_creature_turn2[152] = {244};
const short Tables::table_explo7[128] = {60};
const short Tables::table_dynamitef[100] = {253, 252, 254, 252, 252, 255, 252, 254, 253, 252};

} // namespace WindowsPhoneTorvelGlimo
