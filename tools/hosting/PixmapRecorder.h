#pragma once

#include "WindowsPhoneTorvelGlimo/IPixmap.h"

#include <string>
#include <vector>

namespace Hosting {

using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::IPixmap;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

// A drawing service that only writes down what it is asked to draw, in call
// order, with the game's drawing bounds. Tests read the calls back; the replay
// tool and the benchmarks draw each frame into it the way the game would.
class PixmapRecorder : public IPixmap {
  public:
    struct CharCall {
        int rank;
        TinyPoint pos;
        double size;
    };
    struct PartCall {
        int channel;
        TinyPoint dest;
        TinyRect rect;
        double zoom;
    };
    struct IconCall {
        int channel;
        int icon;
        TinyRect rect;
        double opacity;
        double rotation;
        bool useHotSpot;
    };

    TinyPoint origin;
    std::vector<CharCall> chars;
    std::vector<PartCall> parts;
    std::vector<IconCall> icons;

    // Forgets the calls so far, for callers that draw many frames.
    void Clear()
    {
        chars.clear();
        parts.clear();
        icons.clear();
    }

    TinyRect getDrawBoundsProperty() override { return TinyRect(0, 800, 0, 480); }
    TinyPoint getOriginProperty() override { return origin; }
    TinyPoint HotSpotToHud(TinyPoint pos) override { return pos; }
    void SetHotSpot(double, double, double) override {}
    void DrawInputButton(TinyRect, Def::ButtonGlyph, bool, bool) override {}
    void LoadContent() override {}
    void BackgroundCache(const std::string&) override {}
    bool Start() override { return true; }
    bool Finish() override { return true; }
    void DrawBackground() override {}
    void DrawChar(int rank, TinyPoint pos, double size) override { chars.push_back({rank, pos, size}); }
    void HudIcon(int channel, int rank, TinyPoint pos) override
    {
        icons.push_back({channel, rank, TinyRect(pos), 1.0, 0.0, false});
    }
    void QuickIcon(int channel, int rank, TinyPoint pos) override
    {
        icons.push_back({channel, rank, TinyRect(pos), 1.0, 0.0, true});
    }
    void QuickIcon(int channel, int rank, TinyPoint pos, double opacity, double rotation) override
    {
        icons.push_back({channel, rank, TinyRect(pos), opacity, rotation, true});
    }
    bool DrawPart(int channel, TinyPoint dest, TinyRect rect) override { return DrawPart(channel, dest, rect, 1.0); }
    bool DrawPart(int channel, TinyPoint dest, TinyRect rect, double zoom) override
    {
        parts.push_back({channel, dest, rect, zoom});
        return true;
    }
    void DrawIcon(int channel, int icon, TinyRect rect, double opacity, bool useHotSpot) override
    {
        DrawIcon(channel, icon, rect, opacity, 0.0, useHotSpot);
    }
    void DrawIcon(int channel, int icon, TinyRect rect, double opacity, double rotationDeg, bool useHotSpot) override
    {
        icons.push_back({channel, icon, rect, opacity, rotationDeg, useHotSpot});
    }
};

} // namespace Hosting
