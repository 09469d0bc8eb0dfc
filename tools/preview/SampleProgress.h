#pragma once

#include "WindowsPhoneTorvelGlimo/GameData.h"

namespace Preview {

// A player block as it might look some way into the game: player A well on, player
// B just started, player C new; tilt steering on so the setup screen shows its
// slider, automatic zoom off so it shows an unticked box too. Kept in memory only.
void FillSampleProgress(WindowsPhoneTorvelGlimo::GameData& gameData);

} // namespace Preview
