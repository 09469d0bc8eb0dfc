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
using Microsoft::Xna::Framework::Input::Keys;
using Microsoft::Xna::Framework::Input::Touch::TouchLocationState;

// The keys that act as fingers, in the order their entries are gathered.
constexpr std::array<Keys, 7> padKeys = {Keys::LeftControl, Keys::Up,    Keys::Right, Keys::Down,
                                         Keys::Left,        Keys::Space, Keys::Escape};

// A keyboard entry carries X = -1 and the key code in Y.
constexpr int keyboardEntryX = -1;
// Where a key is hit-tested: the buttons see it as a touch in the top-left corner.
constexpr TinyPoint keyboardHitPoint{1, 1};
// Arrow keys put the knob this far from the pad's centre.
constexpr int keyKnobOffset = 30;
// The knob steers only beyond this distance from the centre.
constexpr int padDeadZone = 20;

} // namespace

void InputPad::Update()
{
    pressedGlyphs.clear();

    if (accelActive != gameData->getAccelActiveProperty()) {
        accelActive = gameData->getAccelActiveProperty();
        if (accelActive) {
            StartAccel();
        } else {
            StopAccel();
        }
    }

    double horizontalChange = 0.0;
    double verticalChange = 0.0;
    int keyPress = 0;
    padPressed = false;
    Glyph buttonGlyph = Glyph::None;

    std::vector<TinyPoint> touchesOrClicks;
    Microsoft::Xna::Framework::Input::Touch::TouchCollection touches =
        Microsoft::Xna::Framework::Input::Touch::TouchPanel::GetState();
    touchOrClickCount = touches.getCountProperty();
    for (const auto& touch : touches) {
        if (touch.getStateProperty() == TouchLocationState::Pressed ||
            touch.getStateProperty() == TouchLocationState::Moved) {
            touchesOrClicks.push_back(TinyPoint{static_cast<int>(touch.getPositionProperty().X),
                                                static_cast<int>(touch.getPositionProperty().Y)});
        }
    }
    Microsoft::Xna::Framework::Input::MouseState mouse = Microsoft::Xna::Framework::Input::Mouse::GetState();
    if (mouse.getLeftButtonProperty() == ButtonState::Pressed) {
        touchOrClickCount++;
        touchesOrClicks.push_back(TinyPoint{mouse.getXProperty(), mouse.getYProperty()});
    }
    Microsoft::Xna::Framework::Input::KeyboardState keyboard = Microsoft::Xna::Framework::Input::Keyboard::GetState();
    // The keys of the list stand for their controls: any key bound to one, or the pad, holds it.
    controls.Read(settings != nullptr ? settings->getKeyBindingsProperty() : KeyBindings(), keyboard,
                  touchOrClickCount > 0);
    for (Keys key : padKeys) {
        if (controls.IsDefaultKeyHeld(key)) {
            touchesOrClicks.push_back(TinyPoint{keyboardEntryX, static_cast<int>(key)});
        }
    }
    // A held key would otherwise switch the window back and forth on every update.
    bool fullScreenKey = keyboard.IsKeyDown(Keys::F11);
    if (fullScreenKey && !fullScreenKeyDown && game1 != nullptr) {
        game1->ToggleFullScreen();
    }
    fullScreenKeyDown = fullScreenKey;

    bool keyPressedUp = false;
    bool keyPressedDown = false;
    bool keyPressedLeft = false;
    bool keyPressedRight = false;
    const TinyPoint padCenter = getPadCenterProperty();
    const TinyRect padBounds = GetPadBounds(padCenter, padRadius);
    const bool inSetup = Phase_ == Def::Phase::MainSetup || Phase_ == Def::Phase::PlaySetup;
    for (const TinyPoint& entry : touchesOrClicks) {
        const bool keyboardPressed = entry.X == keyboardEntryX;
        const Keys key = keyboardPressed ? static_cast<Keys>(entry.Y) : Keys::None;
        keyPressedUp = keyPressedUp || (keyboardPressed && key == Keys::Up);
        keyPressedDown = keyPressedDown || (keyboardPressed && key == Keys::Down);
        keyPressedLeft = keyPressedLeft || (keyboardPressed && key == Keys::Left);
        keyPressedRight = keyPressedRight || (keyboardPressed && key == Keys::Right);
        const TinyPoint touchOrClick = keyboardPressed ? keyboardHitPoint : entry;

        if (!accelStarted && Misc::IsInside(padBounds, touchOrClick)) {
            padPressed = true;
            padTouchPos = touchOrClick;
        }
        if (keyPressedUp || keyPressedDown || keyPressedLeft || keyPressedRight) {
            padPressed = true;
        }

        Glyph pressedGlyph = ButtonDetect(touchOrClick);
        if (pressedGlyph != Glyph::None) {
            pressedGlyphs.push_back(pressedGlyph);
        }
        if (keyboardPressed) {
            Glyph keyGlyph = Glyph::None;
            if (key == Keys::LeftControl) {
                keyGlyph = Glyph::PlayJump;
            } else if (key == Keys::Escape) {
                keyGlyph = Glyph::PlayPause;
            } else if (key == Keys::Space) {
                keyGlyph = Glyph::PlayAction;
            }
            if (keyGlyph != Glyph::None) {
                pressedGlyph = keyGlyph;
                pressedGlyphs.push_back(keyGlyph);
            }
        }

        // A volume slider keeps the drag it has, even where the tilt slider's wide area reaches.
        const bool onVolume = inSetup && !keyboardPressed && volumes.Touch(touchOrClick);
        if (inSetup && !onVolume && accelSlider.Move(touchOrClick)) {
            gameData->setAccelSensitivityProperty(accelSlider.getValueProperty());
        }

        if (pressedGlyph == Glyph::PlayJump) {
            accelWaitZero = false;
            keyPress |= Def::KEY_JUMP;
        } else if (pressedGlyph == Glyph::PlayDown) {
            accelWaitZero = false;
            keyPress |= Def::KEY_DOWN;
        } else if (pressedGlyph != Glyph::None) {
            accelWaitZero = false;
            buttonGlyph = pressedGlyph;
            showCheatMenu = false;
        }
    }

    volumes.EndUpdate(touchOrClickCount > 0);
    // Enter, Space or the pad's A hold the focused button down as a finger would.
    const Glyph keyHeld = UpdateMenuFocus();
    if (keyHeld != Glyph::None) {
        pressedGlyphs.push_back(keyHeld);
        buttonGlyph = keyHeld;
        accelWaitZero = false;
        showCheatMenu = false;
    }

    // The gesture zones are secret and the action button is pressed too often to click.
    if (Def::isNotOneOf(buttonGlyph, Glyph::None, Glyph::PlayAction, Glyph::Cheat11, Glyph::Cheat12, Glyph::Cheat21,
                        Glyph::Cheat22, Glyph::Cheat31, Glyph::Cheat32) &&
        lastButtonDown == Glyph::None && sound != nullptr) {
        sound->PlayImage(SoundId::Click, TinyPoint{320, 240}, -1, false);
    }
    // A button fires when it is let go, so sliding off one onto another fires the second only.
    if (buttonGlyph == Glyph::None && lastButtonDown != Glyph::None) {
        buttonPressed = lastButtonDown;
    }
    lastButtonDown = buttonGlyph;
    // A pad pulled out in the middle of play leaves the hero alone: the game pauses.
    if (controls.getPadLostProperty() && Phase_ == Def::Phase::Play) {
        buttonPressed = Glyph::PlayPause;
    }

    if (padPressed) {
        const int cx = padCenter.X;
        const int cy = padCenter.Y;
        // In this order, so that Right beats Left and Down beats Up when both are held.
        if (keyPressedUp) {
            padTouchPos.Y = cy - keyKnobOffset;
            padTouchPos.X = cx;
            if (keyPressedLeft) {
                padTouchPos.X = cx - keyKnobOffset;
            }
            if (keyPressedRight) {
                padTouchPos.X = cx + keyKnobOffset;
            }
        }
        if (keyPressedDown) {
            padTouchPos.Y = cy + keyKnobOffset;
            padTouchPos.X = cx;
            if (keyPressedLeft) {
                padTouchPos.X = cx - keyKnobOffset;
            }
            if (keyPressedRight) {
                padTouchPos.X = cx + keyKnobOffset;
            }
        }
        if (keyPressedLeft || keyPressedRight) {
            padTouchPos.X = keyPressedRight ? cx + keyKnobOffset : cx - keyKnobOffset;
            padTouchPos.Y = cy;
            if (keyPressedUp) {
                padTouchPos.Y = cy - keyKnobOffset;
            }
            if (keyPressedDown) {
                padTouchPos.Y = cy + keyKnobOffset;
            }
        }
        const int dx = padTouchPos.X - cx;
        const int dy = padTouchPos.Y - cy;
        if (dx > padDeadZone) {
            horizontalChange += 1.0;
        }
        if (dx < -padDeadZone) {
            horizontalChange -= 1.0;
        }
        if (dy > padDeadZone) {
            verticalChange += 1.0;
        }
        if (dy < -padDeadZone) {
            verticalChange -= 1.0;
        }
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
