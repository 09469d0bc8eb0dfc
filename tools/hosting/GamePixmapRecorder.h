#pragma once

#include "PixmapRecorder.h"
#include "WindowsPhoneTorvelGlimo/PlayArea.h"

namespace Hosting {

// A recording drawing service that answers the world exactly as the game's
// drawing service does on the game's window: the play area centred on the
// screen, and points drawn with the camera's zoom brought back to the HUD with
// the real arithmetic. What the world computes from the drawing (the flight of
// a pickup to its counter) then comes out as it does in the game.
class GamePixmapRecorder : public PixmapRecorder {
  public:
    // The size of the game's window.
    static constexpr int ScreenWidth = 800;
    static constexpr int ScreenHeight = 480;

    GamePixmapRecorder()
    {
        bounds = WindowsPhoneTorvelGlimo::PlayArea::DrawBounds(ScreenWidth, ScreenHeight);
        origin = area.Origin();
    }

    void SetHotSpot(double zoom, double x, double y) override { hotSpot = {zoom, x, y}; }
    TinyPoint HotSpotToHud(TinyPoint pos) override { return hotSpot.ToHud(pos, area); }

  private:
    WindowsPhoneTorvelGlimo::PlayArea area = WindowsPhoneTorvelGlimo::PlayArea::OnScreen(ScreenWidth, ScreenHeight);
    WindowsPhoneTorvelGlimo::HotSpot hotSpot;
};

} // namespace Hosting
