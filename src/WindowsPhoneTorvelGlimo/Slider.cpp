/*
 * Turns a touch position into a value between 0 and 1, and a value back into a knob position. Both
 * conversions use the same left and right knob limits, so within the track the knob is drawn where
 * the finger put it. Touch handling only stores the value; the picture changes at the next Draw.
 */
#include "WindowsPhoneTorvelGlimo/Slider.h"

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

constexpr int KnobIcon = 1;
constexpr int KnobHalf = 47;
constexpr int LeftPicture = 37;
constexpr int RightPicture = 38;

} // namespace

Slider::Slider(TinyPoint corner, double value) : topLeftCorner(corner), Value_(value) {}

bool Slider::Move(TinyPoint pos)
{
    const int x = topLeftCorner.X;
    const int y = topLeftCorner.Y;
    // Generous margins around the track so a finger need not hit the thin bar.
    if (!Misc::IsInside(TinyRect(x - 50, x + 298, y - 50, y + 94), pos)) {
        return false;
    }
    const double travel = getPosRightProperty() - getPosLeftProperty();
    const double v = std::clamp((pos.X - getPosLeftProperty()) / travel, 0.0, 1.0);
    // An unchanged value also gives false, so true means the value moved, not merely that the
    // touch was inside the margins.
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
                    2.0);

    // The cast drops the fraction: with limits 100 and 301, a value of 0.5 puts the knob at 200.
    const int knobX = getPosLeftProperty() + static_cast<int>(Value_ * (getPosRightProperty() - getPosLeftProperty()));
    const int knobY = y + 22;
    pixmap.DrawIcon(Def::CHPAD, KnobIcon,
                    TinyRect(knobX - KnobHalf, knobX + KnobHalf, knobY - KnobHalf, knobY + KnobHalf), 1.0, false);

    pixmap.DrawIcon(Def::CHELEMENT, LeftPicture, TinyRect(x - 65, x - 5, y - 10, y + 50), 1.0, false);
    pixmap.DrawIcon(Def::CHELEMENT, RightPicture, TinyRect(x + 253, x + 313, y - 10, y + 50), 1.0, false);
}

} // namespace WindowsPhoneTorvelGlimo
