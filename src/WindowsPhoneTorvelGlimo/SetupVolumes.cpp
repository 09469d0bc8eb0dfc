/*
 * Lets the player change the music and sound volumes with two sliders. The volumes live in the
 * settings object, not in the sliders, which get their value from it just before use. Touch starts
 * or continues a drag and changes the setting at once, but the file is written only when EndUpdate
 * finds that nothing is held any more. Step changes a volume without a drag and saves straight
 * away. Without a settings object the defaults are shown and changes are dropped.
 */
#include "WindowsPhoneTorvelGlimo/SetupVolumes.h"

#include "WindowsPhoneTorvelGlimo/Helper.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace WindowsPhoneTorvelGlimo {

namespace {

// Each slider's caption sits above its track; the two rows are this far apart.
constexpr int FirstCaptionTop = 254;
constexpr int CaptionToTrack = 18;
constexpr int RowPitch = 52;
constexpr double CaptionSize = 0.6;
// A touch this far above or below a track still takes it; the rows do not overlap.
constexpr int RowMarginAbove = 14;
constexpr int RowMarginBelow = 8;
constexpr int RowMarginSide = 20;

// Row 1, for example, has its caption at 254 + 52 = 306 and its track at 306 + 18 = 324.
TinyPoint TrackCorner(int row)
{
    return TinyPoint(SetupVolumes::Left, FirstCaptionTop + row * RowPitch + CaptionToTrack);
}

} // namespace

// The sliders are indexed by Which, so their order here must match its values.
SetupVolumes::SetupVolumes()
    : sliders_{Slider(TrackCorner(Music), 1.0, Zoom, false), Slider(TrackCorner(Sound), 1.0, Zoom, false)}
{
}

int SetupVolumes::Volume(Which which) const
{
    if (settings_ == nullptr) {
        return which == Music ? PlayerSettings::DefaultMusicVolume : PlayerSettings::DefaultSoundVolume;
    }
    return which == Music ? settings_->getMusicVolumeProperty() : settings_->getSoundVolumeProperty();
}

void SetupVolumes::SetVolume(Which which, int percent)
{
    if (settings_ == nullptr) {
        return;
    }
    if (which == Music) {
        settings_->setMusicVolumeProperty(percent);
    } else {
        settings_->setSoundVolumeProperty(percent);
    }
}

TinyRect SetupVolumes::TrackRect(Which which) const
{
    return sliders_[static_cast<std::size_t>(which)].getTrackProperty();
}

TinyRect SetupVolumes::KnobRect(Which which) const
{
    // Works on a copy, because this method is const and the stored slider may hold an old value.
    Slider slider = sliders_[static_cast<std::size_t>(which)];
    slider.setValueProperty(Volume(which) / static_cast<double>(PlayerSettings::MaxVolume));
    return slider.getKnobProperty();
}

TinyRect SetupVolumes::RowRect(Which which) const
{
    const TinyRect track = TrackRect(which);
    return TinyRect(track.Left - RowMarginSide, track.Right + RowMarginSide, track.Top - RowMarginAbove,
                    track.Bottom + RowMarginBelow);
}

bool SetupVolumes::Touch(TinyPoint pos)
{
    // The row is tested only when a drag begins. After that the finger may leave the row, or cross
    // the other one, and still move the same slider.
    if (dragged_ < 0) {
        for (int which = 0; which < Count; which++) {
            if (Misc::IsInside(RowRect(static_cast<Which>(which)), pos)) {
                dragged_ = which;
            }
        }
        if (dragged_ < 0) {
            return false;
        }
    }
    const auto which = static_cast<Which>(dragged_);
    Slider& slider = sliders_[static_cast<std::size_t>(which)];
    slider.setValueProperty(Volume(which) / static_cast<double>(PlayerSettings::MaxVolume));
    // Beyond the ends of the travel the knob rests at the end, wherever the finger has gone.
    const TinyPoint onTrack(std::clamp(pos.X, slider.getPosLeftProperty(), slider.getPosRightProperty()),
                            slider.getTrackProperty().Top);
    if (slider.Move(onTrack)) {
        // Rounding matters: 0.29 * 100 comes out just below 29 in floating point, and a plain cast
        // would give 28.
        const int percent = static_cast<int>(std::lround(slider.getValueProperty() * PlayerSettings::MaxVolume));
        if (percent != Volume(which)) {
            SetVolume(which, percent);
            changed_ = true;
        }
    }
    return true;
}

// Has to run after the touches of an update. Until it is called with nothing held, the drag stays
// on its row and the change stays unsaved.
void SetupVolumes::EndUpdate(bool anythingHeld)
{
    if (anythingHeld) {
        return;
    }
    dragged_ = -1;
    // One write covers the whole drag. The pointer is checked because Touch sets changed_ even
    // without settings.
    if (changed_ && settings_ != nullptr) {
        settings_->Write();
    }
    changed_ = false;
}

void SetupVolumes::Step(Which which, int percent)
{
    const int before = Volume(which);
    SetVolume(which, before + percent);
    // Compares after the setter has clamped: a step of 5 from 98 gives 100 and is saved, while
    // another from 100 changes nothing and writes nothing.
    if (settings_ != nullptr && Volume(which) != before) {
        settings_->Write();
    }
}

void SetupVolumes::Draw(IPixmap& pixmap) const
{
    const TinyPoint origin = pixmap.getOriginProperty();
    for (int which = 0; which < Count; which++) {
        const auto row = static_cast<Which>(which);
        Slider slider = sliders_[static_cast<std::size_t>(which)];
        // The cast avoids integer division, which would give 0 for every volume below the maximum.
        slider.setValueProperty(Volume(row) / static_cast<double>(PlayerSettings::MaxVolume));
        const int caption = row == Music ? MyResource::TX_SETUP_MUSIC_VOLUME : MyResource::TX_SETUP_SOUND_VOLUME;
        // The text routines add the origin, the slider corners already hold it.
        Text::DrawText(pixmap, TinyPoint(Left - origin.X, FirstCaptionTop + which * RowPitch - origin.Y),
                       Helper::formatString(MyResource::LoadString(caption), {std::to_string(Volume(row))}),
                       CaptionSize);
        slider.Draw(pixmap);
    }
}

} // namespace WindowsPhoneTorvelGlimo
