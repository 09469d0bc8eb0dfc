/*
 * Shows a value as a knob on a horizontal gauge and turns touches into that value. Move maps a
 * touch along the knob's travel onto 0 to 1 and stores it in Value_; getKnobProperty maps Value_
 * back to a rectangle that Draw paints. Both directions use the same left and right travel limits,
 * so the knob lands under the finger.
 */
#include "WindowsPhoneTorvelGlimo/Slider.h"

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int KnobIcon = 1;
// Half the knob's square and the margins of the touch area, at zoom 1.
constexpr double KnobHalf = 23.5;
constexpr double MarginSide = 25;
constexpr double MarginAbove = 25;
// Counted from the top edge of the track, not its bottom, so it includes the bar's own height.
constexpr double MarginBelow = 47;
constexpr int LeftPicture = 37;
constexpr int RightPicture = 38;

} // namespace

Slider::Slider(TinyPoint corner, double value, double scale, bool pictures)
    : topLeftCorner(corner), Value_(value), zoom(scale), endPictures(pictures)
{
}

TinyRect Slider::getTrackProperty() const
{
    // TinyRect takes left, right, top, bottom, in that order.
    return TinyRect(topLeftCorner.X, topLeftCorner.X + static_cast<int>(Def::DIMJAUGEX * zoom), topLeftCorner.Y,
                    topLeftCorner.Y + static_cast<int>(Def::DIMJAUGEY * zoom));
}

TinyRect Slider::getKnobProperty() const
{
    const int knobX = getPosLeftProperty() + static_cast<int>(Value_ * (getPosRightProperty() - getPosLeftProperty()));
    const int knobY = topLeftCorner.Y + static_cast<int>(Def::DIMJAUGEY / 2.0 * zoom);
    // Truncated: at zoom 1, 23.5 becomes 23 and the square is 46 wide; at zoom 2 it is 94.
    const int knobHalf = static_cast<int>(KnobHalf * zoom);
    return TinyRect(knobX - knobHalf, knobX + knobHalf, knobY - knobHalf, knobY + knobHalf);
}

bool Slider::Move(TinyPoint pos)
{
    const int x = topLeftCorner.X;
    const int y = topLeftCorner.Y;
    // Generous margins around the track so a finger need not hit the thin bar.
    const TinyRect area(x - static_cast<int>(MarginSide * zoom),
                        x + static_cast<int>((Def::DIMJAUGEX + MarginSide) * zoom),
                        y - static_cast<int>(MarginAbove * zoom), y + static_cast<int>(MarginBelow * zoom));
    if (!Misc::IsInside(area, pos)) {
        return false;
    }
    const double travel = getPosRightProperty() - getPosLeftProperty();
    // The touch area reaches past the travel, so a touch in a side margin is clamped to 0 or 1.
    const double v = std::clamp((pos.X - getPosLeftProperty()) / travel, 0.0, 1.0);
    // False covers a miss and an unchanged value alike; true means that Value_ has just changed.
    if (v == Value_) {
        return false;
    }
    Value_ = v;
    return true;
}

void Slider::Draw(IPixmap& pixmap) const
{
    const int x = topLeftCorner.X;
    const int y = topLeftCorner.Y;
    const TinyPoint origin = pixmap.getOriginProperty();

    // Part drawing on the gauge channel adds the origin itself, and the corner already includes it.
    pixmap.DrawPart(Def::CHJAUGE, TinyPoint(x - origin.X, y - origin.Y), TinyRect(0, Def::DIMJAUGEX, 0, Def::DIMJAUGEY),
                    zoom);

    pixmap.DrawIcon(Def::CHPAD, KnobIcon, getKnobProperty(), 1.0, false);

    if (!endPictures) {
        return;
    }
    pixmap.DrawIcon(Def::CHELEMENT, LeftPicture, TinyRect(x - 65, x - 5, y - 10, y + 50), 1.0, false);
    pixmap.DrawIcon(Def::CHELEMENT, RightPicture, TinyRect(x + 253, x + 313, y - 10, y + 50), 1.0, false);
}

} // namespace WindowsPhoneTorvelGlimo
