#pragma once

#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

namespace WindowsPhoneTorvelGlimo {

// The tilt-sensitivity slider: a double-size gauge frame as track, the pad's round
// knob and a picture at each end. topLeftCorner is in drawing-bounds coordinates,
// like the on-screen buttons; the value runs 0 ... 1 along the knob's travel.
class Slider {
  public:
    Slider(TinyPoint topLeftCorner, double value);

    TinyPoint getTopLeftCornerProperty() const { return topLeftCorner; }
    void setTopLeftCornerProperty(TinyPoint corner) { topLeftCorner = corner; }
    double getValueProperty() const { return Value_; }
    void setValueProperty(double value) { Value_ = value; }
    // The knob's travel, left and right ends.
    int getPosLeftProperty() const { return topLeftCorner.X + 22; }
    int getPosRightProperty() const { return topLeftCorner.X + 226; }

    // Follows a touch; true when the value changed.
    bool Move(TinyPoint pos);
    void Draw(IPixmap& pixmap) const;

  private:
    TinyPoint topLeftCorner;
    double Value_;
};

} // namespace WindowsPhoneTorvelGlimo
