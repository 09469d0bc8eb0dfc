/*
 * Draws the controls in layers: the direction pad, the buttons of the current phase, the setup
 * sliders, and the focus ring on top. It reads what the last Update left in padPressed,
 * padTouchPos and pressedGlyphs and changes none of it.
 */
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "WindowsPhoneTorvelGlimo/IPixmap.h"
#include "WindowsPhoneTorvelGlimo/InputPad.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

namespace {

using Glyph = Def::ButtonGlyph;

// Positions within the CHPAD icons.
constexpr int padIconBase = 0;
constexpr int padIconKnob = 1;
// Half the drawn size of the pad and of its knob; the touch square is twice as wide.
constexpr int padDrawRadius = 70;

} // namespace

// Says whether a button is shown as switched on, read straight from gameData so that it follows a
// changed setting at once. Glyphs that stand for no setting or gamer give false.
bool InputPad::IsSelected(Def::ButtonGlyph glyph) const
{
    switch (glyph) {
    case Glyph::InitGamerA:
        return gameData->getSelectedGamerProperty() == 0;
    case Glyph::InitGamerB:
        return gameData->getSelectedGamerProperty() == 1;
    case Glyph::InitGamerC:
        return gameData->getSelectedGamerProperty() == 2;
    case Glyph::SetupSounds:
        return gameData->getSoundsProperty();
    case Glyph::SetupJump:
        return gameData->getJumpRightProperty();
    case Glyph::SetupZoom:
        return gameData->getAutoZoomProperty();
    case Glyph::SetupAccel:
        return gameData->getAccelActiveProperty();
    default:
        return false;
    }
}

void InputPad::Draw()
{
    // The same accelStarted test guards the pad in HitTestFinger, so the pad takes touches only
    // while it may be drawn.
    if (!accelStarted && Phase_ == Def::Phase::Play) {
        const TinyPoint center = getPadCenterProperty();
        pixmap->DrawIcon(Def::CHPAD, padIconBase, GetPadBounds(center, padDrawRadius), 1.0, false);
        // The knob rests at the centre when nothing holds it.
        pixmap->DrawIcon(Def::CHPAD, padIconKnob, GetPadBounds(padPressed ? padTouchPos : center, padDrawRadius), 1.0,
                         false);
    }
    for (Glyph glyph : getButtonGlyphsProperty()) {
        const bool pressed = std::find(pressedGlyphs.begin(), pressedGlyphs.end(), glyph) != pressedGlyphs.end();
        pixmap->DrawInputButton(GetButtonRect(glyph), glyph, pressed, IsSelected(glyph));
    }
    const bool inSetup = Phase_ == Def::Phase::MainSetup || Phase_ == Def::Phase::PlaySetup;
    // The tilt slider appears only when tilt is switched on, while the volume sliders appear in
    // both setup phases regardless.
    if (inSetup && gameData->getAccelActiveProperty()) {
        accelSlider.Draw(*pixmap);
    }
    if (inSetup) {
        volumes.Draw(*pixmap);
    }
    DrawMenuFocus();
}

} // namespace WindowsPhoneTorvelGlimo
