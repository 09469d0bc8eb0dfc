#pragma once

#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/Slider.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"
#include "WindowsPhoneTorvelGlimo/TinyRect.h"

#include <array>

namespace WindowsPhoneTorvelGlimo {

class PlayerSettings;

// The music and sound volume sliders of the setup screens, under the reset
// button. They show and change the volumes of the settings file; a drag is
// saved when the finger or the button lets go, a step of the keys at once.
class SetupVolumes {
  public:
    enum Which : int { Music = 0, Sound = 1 };
    static constexpr int Count = 2;
    static constexpr int Left = 450;
    static constexpr double Zoom = 1.25;
    // One step of the arrow keys, in percent.
    static constexpr int KeyStep = 5;

    SetupVolumes();

    void setSettingsProperty(PlayerSettings* settings) { settings_ = settings; }

    // A finger or the pointer held at pos in this update; true when a volume
    // slider has it. A drag stays with the slider it started on.
    bool Touch(TinyPoint pos);
    // The end of an update: with nothing held any more, a changed drag is saved.
    void EndUpdate(bool anythingHeld);
    // Moves a volume by percent and saves it.
    void Step(Which which, int percent);

    int Volume(Which which) const;
    // The track of a slider, where the menu focus ring goes.
    TinyRect TrackRect(Which which) const;
    TinyRect KnobRect(Which which) const;
    void Draw(IPixmap& pixmap) const;

  private:
    TinyRect RowRect(Which which) const;
    void SetVolume(Which which, int percent);

    PlayerSettings* settings_ = nullptr;
    std::array<Slider, Count> sliders_;
    int dragged_ = -1;
    bool changed_ = false;
};

} // namespace WindowsPhoneTorvelGlimo
