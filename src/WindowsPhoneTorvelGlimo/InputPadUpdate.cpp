#include "Microsoft/Xna/Framework/Input/Keyboard.h"
#include "Microsoft/Xna/Framework/Input/Mouse.h"
#include "Microsoft/Xna/Framework/Input/Touch/TouchPanel.h"
#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IGame1.h"
#include "WindowsPhoneTorvelGlimo/ISound.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"
#include "WindowsPhoneTorvelGlimo/Misc.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"

#include <array>

namespace WindowsPhoneTorvelGlimo {

namespace {

using Glyph = Def::ButtonGlyph;
using Microsoft::Xna::Framework::Input::ButtonState;
using Microsoft::Xna::Framework::Input::KeyboardState;
using Microsoft::Xna::Framework::Input::Keys;
using Microsoft::Xna::Framework::Input::Touch::TouchLocationState;

// The keys that act as fingers, in the order their entries are gathered.
constexpr std::array<Keys, 7> padKeys = {Keys::LeftControl, Keys::Up,    Keys::Right, Keys::Down,
                                         Keys::Left,        Keys::Space, Keys::Escape};

// A keyboard entry carries X = -1 and the key code in Y.
constexpr int keyboardEntryX = -1;
// Arrow keys put the knob this far from the pad's centre.
constexpr int keyKnobOffset = 30;
// The knob steers only beyond this distance from the centre.
constexpr int padDeadZone = 20;

// The play button a key stands for; None for the arrows.
Glyph GlyphOfKey(Keys key)
{
    switch (key) {
    case Keys::LeftControl:
        return Glyph::PlayJump;
    case Keys::Escape:
        return Glyph::PlayPause;
    case Keys::Space:
        return Glyph::PlayAction;
    default:
        return Glyph::None;
    }
}

// -1, 0 or 1: which side of the dead zone an offset from the centre lies on.
double SteeringOf(int offset)
{
    return offset > padDeadZone ? 1.0 : offset < -padDeadZone ? -1.0 : 0.0;
}

// -1, 0 or 1 along one axis; the second key wins when both are held.
int AxisOf(bool negative, bool positive)
{
    return positive ? 1 : negative ? -1 : 0;
}

} // namespace

void InputPad::Update()
{
    pressedGlyphs.clear();
    FollowAccelSetting();
    padPressed = false;
    const KeyboardState keyboard = Microsoft::Xna::Framework::Input::Keyboard::GetState();
    const std::vector<TinyPoint> entries = GatherEntries(keyboard);
    FollowFullScreenKey(keyboard);
    const TinyPoint padCenter = getPadCenterProperty();
    Hits hits = HitTest(entries, padCenter);
    HoldFocusedButton(hits);
    ClickAndRelease(hits.button);
    if (padPressed) {
        padTouchPos = KnobOfArrows(padCenter, padTouchPos, hits.arrows);
    }
    Steer(padCenter, hits.keyPress);
}

void InputPad::FollowAccelSetting()
{
    if (accelActive != gameData->getAccelActiveProperty()) {
        accelActive = gameData->getAccelActiveProperty();
        if (accelActive) {
            StartAccel();
        } else {
            StopAccel();
        }
    }
}

std::vector<TinyPoint> InputPad::GatherEntries(const KeyboardState& keyboard)
{
    std::vector<TinyPoint> entries;
    Microsoft::Xna::Framework::Input::Touch::TouchCollection touches =
        Microsoft::Xna::Framework::Input::Touch::TouchPanel::GetState();
    touchOrClickCount = touches.getCountProperty();
    for (const auto& touch : touches) {
        if (touch.getStateProperty() == TouchLocationState::Pressed ||
            touch.getStateProperty() == TouchLocationState::Moved) {
            entries.push_back(TinyPoint{static_cast<int>(touch.getPositionProperty().X),
                                        static_cast<int>(touch.getPositionProperty().Y)});
        }
    }
    Microsoft::Xna::Framework::Input::MouseState mouse = Microsoft::Xna::Framework::Input::Mouse::GetState();
    if (mouse.getLeftButtonProperty() == ButtonState::Pressed) {
        touchOrClickCount++;
        entries.push_back(TinyPoint{mouse.getXProperty(), mouse.getYProperty()});
    }
    // The keys of the list stand for their controls: any key bound to one, or the pad, holds it.
    controls.Read(settings != nullptr ? settings->getKeyBindingsProperty() : KeyBindings(), keyboard,
                  touchOrClickCount > 0);
    for (Keys key : padKeys) {
        if (controls.IsDefaultKeyHeld(key)) {
            entries.push_back(TinyPoint{keyboardEntryX, static_cast<int>(key)});
        }
    }
    return entries;
}

void InputPad::FollowFullScreenKey(const KeyboardState& keyboard)
{
    // A held key would otherwise switch the window back and forth on every update.
    const bool fullScreenKey = keyboard.IsKeyDown(Keys::F11);
    if (fullScreenKey && !fullScreenKeyDown && game1 != nullptr) {
        game1->ToggleFullScreen();
    }
    fullScreenKeyDown = fullScreenKey;
}

InputPad::Hits InputPad::HitTest(const std::vector<TinyPoint>& entries, TinyPoint padCenter)
{
    Hits hits;
    const TinyRect padBounds = GetPadBounds(padCenter, padRadius);
    const bool inSetup = Phase_ == Def::Phase::MainSetup || Phase_ == Def::Phase::PlaySetup;
    // One entry after the other: a button held closes the cheat menu, which the
    // entries after it then no longer hit.
    for (const TinyPoint& entry : entries) {
        if (entry.X != keyboardEntryX) {
            Hold(HitTestFinger(entry, padBounds, inSetup), hits);
            continue;
        }
        // A key is not a finger on the screen: hit-testing it would make a held
        // arrow a gesture zone, which then hides the action released beside it.
        const Keys key = static_cast<Keys>(entry.Y);
        hits.arrows.up = hits.arrows.up || key == Keys::Up;
        hits.arrows.down = hits.arrows.down || key == Keys::Down;
        hits.arrows.left = hits.arrows.left || key == Keys::Left;
        hits.arrows.right = hits.arrows.right || key == Keys::Right;
        Hold(GlyphOfKey(key), hits);
    }
    padPressed = padPressed || hits.arrows.Any();
    return hits;
}

Def::ButtonGlyph InputPad::HitTestFinger(TinyPoint finger, const TinyRect& padBounds, bool inSetup)
{
    if (!accelStarted && Misc::IsInside(padBounds, finger)) {
        padPressed = true;
        padTouchPos = finger;
    }
    const Glyph glyph = ButtonDetect(finger);
    // A volume slider keeps the drag it has, even where the tilt slider's wide area reaches.
    const bool onVolume = inSetup && volumes.Touch(finger);
    if (inSetup && !onVolume && accelSlider.Move(finger)) {
        gameData->setAccelSensitivityProperty(accelSlider.getValueProperty());
    }
    return glyph;
}

void InputPad::Hold(Def::ButtonGlyph glyph, Hits& hits)
{
    if (glyph == Glyph::None) {
        return;
    }
    pressedGlyphs.push_back(glyph);
    accelWaitZero = false;
    if (glyph == Glyph::PlayJump) {
        hits.keyPress |= Def::KEY_JUMP;
    } else if (glyph == Glyph::PlayDown) {
        hits.keyPress |= Def::KEY_DOWN;
    } else {
        hits.button = glyph;
        showCheatMenu = false;
    }
}

void InputPad::HoldFocusedButton(Hits& hits)
{
    volumes.EndUpdate(touchOrClickCount > 0);
    // Enter, Space or the pad's A hold the focused button down as a finger would.
    const Glyph keyHeld = UpdateMenuFocus();
    if (keyHeld != Glyph::None) {
        pressedGlyphs.push_back(keyHeld);
        hits.button = keyHeld;
        accelWaitZero = false;
        showCheatMenu = false;
    }
}

void InputPad::ClickAndRelease(Def::ButtonGlyph button)
{
    // The gesture zones are secret and the action button is pressed too often to click.
    if (Def::isNotOneOf(button, Glyph::None, Glyph::PlayAction, Glyph::Cheat11, Glyph::Cheat12, Glyph::Cheat21,
                        Glyph::Cheat22, Glyph::Cheat31, Glyph::Cheat32) &&
        lastButtonDown == Glyph::None && sound != nullptr) {
        sound->PlayImage(SoundId::Click, TinyPoint{320, 240}, -1, false);
    }
    // A button fires when it is let go, so sliding off one onto another fires the second only.
    if (button == Glyph::None && lastButtonDown != Glyph::None) {
        buttonPressed = lastButtonDown;
    }
    lastButtonDown = button;
    // A pad pulled out in the middle of play leaves the hero alone: the game pauses.
    if (controls.getPadLostProperty() && Phase_ == Def::Phase::Play) {
        buttonPressed = Glyph::PlayPause;
    }
}

TinyPoint InputPad::KnobOfArrows(TinyPoint padCenter, TinyPoint knob, Arrows arrows)
{
    if (!arrows.Any()) {
        return knob;
    }
    // Right beats Left and Down beats Up when both are held.
    return TinyPoint{padCenter.X + keyKnobOffset * AxisOf(arrows.left, arrows.right),
                     padCenter.Y + keyKnobOffset * AxisOf(arrows.up, arrows.down)};
}

void InputPad::Steer(TinyPoint padCenter, int keyPress)
{
    double horizontalChange = 0.0;
    double verticalChange = 0.0;
    if (padPressed) {
        horizontalChange = SteeringOf(padTouchPos.X - padCenter.X);
        verticalChange = SteeringOf(padTouchPos.Y - padCenter.Y);
    }
    if (accelStarted) {
        horizontalChange = accelSpeedX;
        verticalChange = (keyPress & Def::KEY_DOWN) != 0 ? 1.0 : 0.0;
    }
    if (decor != nullptr) {
        decor->SetSpeedX(horizontalChange);
        decor->SetSpeedY(verticalChange);
        decor->KeyChange(keyPress);
    }
}

} // namespace WindowsPhoneTorvelGlimo
