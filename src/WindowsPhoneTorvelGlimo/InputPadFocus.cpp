// The menus by keyboard and game pad: the focus ring, its moves, and the focused
// button pressed by Enter, Space or the pad's A as a finger would press it.
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

using Glyph = Def::ButtonGlyph;
using Target = MenuFocus::Target;

constexpr int FocusRingIcon = 14;
// The ring sits just outside the round button it marks.
constexpr int FocusRingMargin = 9;
// One step of the tilt sensitivity by the keys.
constexpr double TiltKeyStep = 0.05;

bool IsGestureZone(Glyph glyph)
{
    return glyph >= Glyph::Cheat11 && glyph <= Glyph::Cheat32;
}

} // namespace

std::vector<MenuFocus::Target> InputPad::getFocusTargetsProperty() const
{
    std::vector<Target> targets;
    if (!MenuFocus::IsMenuPhase(Phase_)) {
        return targets;
    }
    for (Glyph glyph : getButtonGlyphsProperty()) {
        if (!IsGestureZone(glyph)) {
            targets.push_back(Target{glyph, MenuFocus::Slider::None, GetButtonRect(glyph)});
        }
    }
    if (Phase_ == Def::Phase::MainSetup || Phase_ == Def::Phase::PlaySetup) {
        if (gameData->getAccelActiveProperty()) {
            targets.push_back(Target{Glyph::None, MenuFocus::Slider::Tilt, accelSlider.getTrackProperty()});
        }
        targets.push_back(Target{Glyph::None, MenuFocus::Slider::Music, volumes.TrackRect(SetupVolumes::Music)});
        targets.push_back(Target{Glyph::None, MenuFocus::Slider::Sound, volumes.TrackRect(SetupVolumes::Sound)});
    }
    return targets;
}

Def::ButtonGlyph InputPad::UpdateMenuFocus()
{
    // Called on every screen, so that a screen left and entered again starts afresh.
    const std::vector<Target> targets = getFocusTargetsProperty();
    const MenuMove sliderMove = menuFocus.Update(Phase_, targets, controls.getMenuMoveProperty());
    const Target* focused = menuFocus.Focused(targets);
    if (focused != nullptr && sliderMove != MenuMove::None) {
        const int sign = sliderMove == MenuMove::Right ? 1 : -1;
        switch (focused->slider) {
        case MenuFocus::Slider::Tilt:
            gameData->setAccelSensitivityProperty(
                std::clamp(accelSlider.getValueProperty() + sign * TiltKeyStep, 0.0, 1.0));
            accelSlider.setValueProperty(gameData->getAccelSensitivityProperty());
            break;
        case MenuFocus::Slider::Music:
            volumes.Step(SetupVolumes::Music, sign * SetupVolumes::KeyStep);
            break;
        case MenuFocus::Slider::Sound:
            volumes.Step(SetupVolumes::Sound, sign * SetupVolumes::KeyStep);
            break;
        case MenuFocus::Slider::None:
            break;
        }
    }
    const Glyph back = MenuFocus::BackGlyph(Phase_);
    const bool backListed = std::any_of(targets.begin(), targets.end(), [back](const Target& t) {
        return t.glyph == back && t.slider == MenuFocus::Slider::None;
    });
    if (!menuFocus.PressArmed(Phase_, controls.getMenuPressProperty() || controls.getMenuBackProperty())) {
        return Glyph::None;
    }
    if (controls.getMenuBackProperty() && back != Glyph::None && backListed) {
        return back;
    }
    if (controls.getMenuPressProperty() && focused != nullptr && focused->slider == MenuFocus::Slider::None) {
        return focused->glyph;
    }
    return Glyph::None;
}

void InputPad::DrawMenuFocus() const
{
    if (controls.getLastDeviceProperty() == InputDevice::Touch) {
        return;
    }
    const std::vector<Target> targets = getFocusTargetsProperty();
    const Target* focused = menuFocus.Focused(targets);
    if (focused == nullptr) {
        return;
    }
    TinyRect ring = focused->rect;
    switch (focused->slider) {
    case MenuFocus::Slider::Tilt:
        ring = accelSlider.getKnobProperty();
        break;
    case MenuFocus::Slider::Music:
        ring = volumes.KnobRect(SetupVolumes::Music);
        break;
    case MenuFocus::Slider::Sound:
        ring = volumes.KnobRect(SetupVolumes::Sound);
        break;
    case MenuFocus::Slider::None:
        break;
    }
    // A knob's square is mostly empty round its ball; the ring hugs the ball instead.
    const int margin = focused->slider == MenuFocus::Slider::None ? FocusRingMargin : -ring.getWidthProperty() / 8;
    pixmap->DrawIcon(Def::CHPAD, FocusRingIcon, Misc::Inflate(ring, margin), 1.0, false);
}

} // namespace WindowsPhoneTorvelGlimo
