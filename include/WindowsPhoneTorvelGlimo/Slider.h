#pragma once

#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

namespace WindowsPhoneTorvelGlimo {

// A slider of the setup screens: a gauge frame as track, the pad's round knob and,
// for the tilt sensitivity, a picture at each end. topLeftCorner is in
// drawing-bounds coordinates, like the on-screen buttons; the value runs 0 ... 1
// along the knob's travel. Every measure grows with the zoom; the tilt slider is
// drawn at zoom 2.
class Slider {
  public:
    static constexpr double DefaultZoom = 2.0;

    Slider(TinyPoint topLeftCorner, double value, double zoom = DefaultZoom, bool endPictures = true);

    TinyPoint getTopLeftCornerProperty() const { return topLeftCorner; }
    void setTopLeftCornerProperty(TinyPoint corner) { topLeftCorner = corner; }
    double getValueProperty() const { return Value_; }
    void setValueProperty(double value) { Value_ = value; }
    // The knob's travel, left and right ends.
    int getPosLeftProperty() const { return topLeftCorner.X + static_cast<int>(11 * zoom); }
    int getPosRightProperty() const { return topLeftCorner.X + static_cast<int>(113 * zoom); }
    // The gauge frame the knob runs along, and the knob's square on it.
    TinyRect getTrackProperty() const;
    TinyRect getKnobProperty() const;

    // Follows a touch; true when the value changed.
    bool Move(TinyPoint pos);
    void Draw(IPixmap& pixmap) const;

  private:
    TinyPoint topLeftCorner;
    double Value_;
    double zoom;
    bool endPictures;
};

} // namespace WindowsPhoneTorvelGlimo
