#pragma once

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <string>

namespace WindowsPhoneTorvelGlimo {

// The game's drawing service. Icons are addressed as (image channel, icon number);
// positions are logical pixels of the 640 x 480 play area unless a call says otherwise.
class IPixmap {
  public:
    virtual ~IPixmap() = default;

    // The logical rectangle the screen shows; empty while the viewport has no size.
    virtual TinyRect getDrawBoundsProperty() = 0;
    // Screen offset of the centred play area.
    virtual TinyPoint getOriginProperty() = 0;
    // Undoes the camera zoom for a point drawn under it.
    virtual TinyPoint HotSpotToHud(TinyPoint pos) = 0;
    virtual void SetHotSpot(double zoom, double x, double y) = 0;
    virtual void DrawInputButton(TinyRect rect, Def::ButtonGlyph glyph, bool pressed, bool selected) = 0;
    virtual void LoadContent() = 0;
    // LoadContent spread over frames: StartLoading makes ready what the loading
    // screen draws, each LoadStep brings in a little more and says whether all is
    // in, and FinishLoading brings in the rest at once. A service that loads
    // everything in one go needs none of them.
    virtual void StartLoading() { LoadContent(); }
    virtual bool LoadStep() { return true; }
    virtual void FinishLoading() {}
    // Replaces the background picture with "backgrounds/" + name.
    virtual void BackgroundCache(const std::string& name) = 0;
    virtual bool Start() = 0;
    virtual bool Finish() = 0;
    virtual void DrawBackground() = 0;
    // One 32 x 32 character icon of the font, scaled by size.
    virtual void DrawChar(int rank, TinyPoint pos, double size) = 0;
    // An icon that ignores the camera zoom; pos is in play-area coordinates.
    virtual void HudIcon(int channel, int rank, TinyPoint pos) = 0;
    // An icon at its own size that follows the camera zoom.
    virtual void QuickIcon(int channel, int rank, TinyPoint pos) = 0;
    virtual void QuickIcon(int channel, int rank, TinyPoint pos, double opacity, double rotation) = 0;
    // Copies a pixel rectangle of the channel's sheet to a screen position.
    virtual bool DrawPart(int channel, TinyPoint dest, TinyRect rect) = 0;
    virtual bool DrawPart(int channel, TinyPoint dest, TinyRect rect, double zoom) = 0;
    // A zero width or height of rect means the icon's own size.
    virtual void DrawIcon(int channel, int icon, TinyRect rect, double opacity, bool useHotSpot) = 0;
    virtual void DrawIcon(int channel, int icon, TinyRect rect, double opacity, double rotationDeg,
                          bool useHotSpot) = 0;
};

} // namespace WindowsPhoneTorvelGlimo
