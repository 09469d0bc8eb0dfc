#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace WindowsPhoneTorvelGlimo {

// Provisional: replaced by the frame lists that match the hero art.
const short Tables::table_glimo[2911] = {0};
const short Tables::table_mirror[335] = {0};

} // namespace WindowsPhoneTorvelGlimo
