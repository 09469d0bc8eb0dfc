#pragma once

#include "WindowsPhoneTorvelGlimo/IPixmap.h"

#include <string>

namespace Hosting {

using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

// A drawing service with no window that accepts every call and draws nothing,
// on a screen of the chosen bounds seen from the chosen origin. Recorders
// override only the calls they write down.
class BlankPixmap : public WindowsPhoneTorvelGlimo::IPixmap {
  public:
    TinyRect bounds{0, Def::LXIMAGE, 0, Def::LYIMAGE};
    TinyPoint origin;

    TinyRect getDrawBoundsProperty() override { return bounds; }
    TinyPoint getOriginProperty() override { return origin; }
    TinyPoint HotSpotToHud(TinyPoint pos) override { return pos; }
    void SetHotSpot(double, double, double) override {}
    void DrawInputButton(TinyRect, Def::ButtonGlyph, bool, bool) override {}
    void LoadContent() override {}
    void BackgroundCache(const std::string&) override {}
    bool Start() override { return true; }
    bool Finish() override { return true; }
    void DrawBackground() override {}
    void DrawChar(int, TinyPoint, double) override {}
    void HudIcon(int, int, TinyPoint) override {}
    void QuickIcon(int, int, TinyPoint) override {}
    void QuickIcon(int, int, TinyPoint, double, double) override {}
    bool DrawPart(int, TinyPoint, TinyRect) override { return true; }
    bool DrawPart(int, TinyPoint, TinyRect, double) override { return true; }
    void DrawIcon(int, int, TinyRect, double, bool) override {}
    void DrawIcon(int, int, TinyRect, double, double, bool) override {}
};

} // namespace Hosting
