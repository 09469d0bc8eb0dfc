#pragma once

#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

#include <string>
#include <vector>

namespace Preview {

using WindowsPhoneTorvelGlimo::TinyPoint;

// One icon of the play layer at a world position (pixels, top-left corner); the
// type is the moving object's, which decides in which pass the scene draws it.
struct SceneSprite {
    int type;
    int channel;
    int icon;
    TinyPoint pos;
};

// A hand-made corner of a mission, frozen at one moment: the two decor grids, the
// objects standing in it, the hero and the counters of the head-up display.
struct SampleWorld {
    static constexpr int Columns = 16;
    static constexpr int Rows = 9;

    int decor[Columns][Rows];
    int bigDecor[Columns][Rows];
    std::vector<SceneSprite> objects;
    SceneSprite hero;
    // Scroll position of the view and the world's animation clock.
    TinyPoint scroll;
    int time;
    int region;
    int lives;
    int treasures;
    int totalTreasures;
    // Bits 1, 2 and 4: the red, green and blue keys.
    int keys;

    // -1 outside the grid, like an empty cell.
    int DecorAt(int i, int j) const;
    int BigDecorAt(int i, int j) const;
};

SampleWorld MakeSampleWorld();

} // namespace Preview
