#pragma once

#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

namespace WindowsPhoneTorvelGlimo {

// Where the 640 × 480 play area sits on a screen of a given size, and how a
// point of the world, drawn with the camera's zoom about a hot spot, comes back
// to the coordinates of the HUD. The drawing service answers the world with it,
// and so does every recording stand-in that is to play as the game plays.
struct PlayArea {
    double zoom = 0;
    double originX = 0;
    double originY = 0;

    static PlayArea OnScreen(double width, double height);
    // The logical drawing bounds of a screen: the play area's height (or width,
    // on a screen narrower than 4:3) with the screen's proportions.
    static TinyRect DrawBounds(double width, double height);

    TinyPoint Origin() const;
};

// The camera's zoom about the hot spot, as the scene last set it.
struct HotSpot {
    double zoom = 1;
    double x = 0;
    double y = 0;

    // A point drawn about the hot spot, back in the HUD's coordinates.
    TinyPoint ToHud(TinyPoint pos, const PlayArea& area) const;
};

} // namespace WindowsPhoneTorvelGlimo
