/*
 * Feeds simulated touches, mouse presses and keys to the input pad and checks what it reports
 * back: steering speeds and the key bits on the decor, fired glyphs, click sounds, recorded
 * drawing calls, stored settings and full-screen toggles. Input is set first and takes effect at
 * the next update, so a press and its release are normally put into separate updates, and a button
 * fires on the release. InputPadSteering adds the play phase for the direction pad tests, while
 * the tests on InputPadTest pick their own phase or begin on the start screen. Recorded icons,
 * buttons and clicks pile up within a test, which is why some tests clear them or compare
 * differences.
 */
#include "input_pad_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TorvelTest {
namespace {

using Microsoft::Xna::Framework::Input::Touch::TouchLocationState;

// The pad sits bottom-left at (100, 380) on a 640 x 480 screen with the jump button on the right.
class InputPadSteering : public InputPadTest {
  protected:
    void SetUp() override
    {
        InputPadTest::SetUp();
        pad.setPhaseProperty(Phase::Play);
    }

    // Compares the doubles exactly, which works because the steering here yields just -1, 0 or 1
    // on each axis and no fractions in between. The text names the failing case, since the callers
    // run in loops.
    void ExpectSpeed(double x, double y, const std::string& what)
    {
        EXPECT_EQ(decor->m_glimoSpeedX, x) << what;
        EXPECT_EQ(decor->m_glimoSpeedY, y) << what;
    }
};

TEST_F(InputPadSteering, TouchSteersInsideThePadSquareBeyondTheDeadZone)
{
    struct Case {
        TinyPoint touch;
        bool onPad;
        double speedX;
        double speedY;
    };
    // The square reaches 140 from the centre (100, 380), so x = 240 is still on it and (-40, 240)
    // is its corner. Each axis has its own dead zone of 20: at (80, 359) the x offset is -20 and
    // gives 0, while the y offset is -21 and gives -1.
    const Case cases[] = {
        {{240, 380}, true, 1, 0},   // on the square's right edge
        {{241, 380}, false, 0, 0},  // one past it
        {{-40, 240}, true, -1, -1}, // top-left corner
        {{120, 380}, true, 0, 0},   // 20 right of the centre: still the dead zone
        {{121, 380}, true, 1, 0},
        {{80, 359}, true, 0, -1},
        {{100, 401}, true, 0, 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.touch.X) + ", " + std::to_string(c.touch.Y);
        Touch(1, c.touch);
        pad.Update();
        EXPECT_EQ(pad.getPadPressedProperty(), c.onPad) << what;
        ExpectSpeed(c.speedX, c.speedY, what);
        // The release is reported at the same point, so the speed has to drop to 0 because the
        // finger lifted and not because it moved. It also ends touch 1 before the next case starts
        // it again.
        Touch(1, c.touch, TouchLocationState::Released);
        pad.Update();
        ExpectSpeed(0, 0, what + " released");
    }
}

TEST_F(InputPadSteering, KnobKeepsItsPlaceButIsDrawnAtTheCentreWhenLetGo)
{
    // This is 50 right of the centre and 50 above it, well inside the square. The knob is drawn
    // 140 wide around the touch: 150 - 70 = 80 to 150 + 70 = 220 across, and 260 to 400 down.
    Mouse(TinyPoint{150, 330});
    pad.Update();
    pad.Draw();
    // The pad's base is drawn first and the knob over it, so index 0 is the base and index 1 the
    // knob. The check is an ASSERT because the lines below index into the list.
    ASSERT_EQ(pixmap.icons.size(), 2u);
    EXPECT_EQ(pixmap.icons[0].channel, Def::CHPAD);
    EXPECT_EQ(pixmap.icons[0].icon, 0);
    EXPECT_EQ(pixmap.icons[0].rect, (TinyRect{30, 170, 310, 450}));
    EXPECT_EQ(pixmap.icons[1].icon, 1);
    EXPECT_EQ(pixmap.icons[1].rect, (TinyRect{80, 220, 260, 400}));

    MouseUp();
    pad.Update();
    pixmap.icons.clear();
    pad.Draw();
    // The stored position and the drawn one differ on purpose: the property still gives the last
    // touch, while the knob's rectangle is now the same as the base's, centred on (100, 380).
    EXPECT_EQ(pad.getPadTouchPosProperty(), (TinyPoint{150, 330}));
    ASSERT_EQ(pixmap.icons.size(), 2u);
    EXPECT_EQ(pixmap.icons[1].rect, (TinyRect{30, 170, 310, 450}));
}

TEST_F(InputPadSteering, ArrowKeysPutTheKnobThirtyFromTheCentre)
{
    struct Case {
        std::vector<Keys> keys;
        double speedX;
        double speedY;
    };
    // A knob 30 off the centre lies beyond the dead zone of 20, so an arrow gives full speed on
    // its axis and leaves the other at 0. The positions themselves are checked in the next test.
    const Case cases[] = {
        {{Keys::Left}, -1, 0},
        {{Keys::Right}, 1, 0},
        {{Keys::Up}, 0, -1},
        {{Keys::Down}, 0, 1},
        {{Keys::Up, Keys::Left}, -1, -1},
        {{Keys::Down, Keys::Right}, 1, 1},
        {{Keys::Left, Keys::Right}, 1, 0}, // Right beats Left
        {{Keys::Up, Keys::Down}, 0, 1},    // Down beats Up
    };
    for (const Case& c : cases) {
        std::string what;
        for (Keys key : c.keys) {
            Key(key);
            what += std::to_string(static_cast<int>(key)) + " ";
        }
        pad.Update();
        EXPECT_TRUE(pad.getPadPressedProperty()) << what;
        ExpectSpeed(c.speedX, c.speedY, what);
        // All keys of the case go up and one update sees it; otherwise a key left held would add
        // its direction to the next case.
        for (Keys key : c.keys) {
            Key(key, false);
        }
        pad.Update();
    }
}

TEST_F(InputPadSteering, EveryCombinationOfArrowsPlacesTheKnob)
{
    // A finger left the knob off the centre; with no arrow held it stays there.
    Mouse(TinyPoint{150, 330});
    // One update has to see the press and another the release, so that (150, 330) is stored as the
    // knob's place before the first row, which expects it unchanged.
    pad.Update();
    MouseUp();
    pad.Update();
    struct Case {
        bool up, down, left, right;
        TinyPoint knob;
        double speedX;
        double speedY;
    };
    // The knob is worked out from the centre, not from where it was. For up, down and left
    // together, Down wins over Up, so y = 380 + 30 = 410, and x = 100 - 30 = 70, which steers (-1,
    // 1).
    const Case cases[] = {
        {false, false, false, false, {150, 330}, 0, 0},
        {false, false, false, true, {130, 380}, 1, 0},
        {false, false, true, false, {70, 380}, -1, 0},
        {false, false, true, true, {130, 380}, 1, 0},
        {false, true, false, false, {100, 410}, 0, 1},
        {false, true, false, true, {130, 410}, 1, 1},
        {false, true, true, false, {70, 410}, -1, 1},
        {false, true, true, true, {130, 410}, 1, 1},
        {true, false, false, false, {100, 350}, 0, -1},
        {true, false, false, true, {130, 350}, 1, -1},
        {true, false, true, false, {70, 350}, -1, -1},
        {true, false, true, true, {130, 350}, 1, -1},
        {true, true, false, false, {100, 410}, 0, 1},
        {true, true, false, true, {130, 410}, 1, 1},
        {true, true, true, false, {70, 410}, -1, 1},
        {true, true, true, true, {130, 410}, 1, 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.up ? "U" : "-") + (c.down ? "D" : "-") + (c.left ? "L" : "-") +
                                 (c.right ? "R" : "-");
        Key(Keys::Up, c.up);
        Key(Keys::Down, c.down);
        Key(Keys::Left, c.left);
        Key(Keys::Right, c.right);
        pad.Update();
        EXPECT_EQ(pad.getPadTouchPosProperty(), c.knob) << what;
        EXPECT_EQ(pad.getPadPressedProperty(), c.up || c.down || c.left || c.right) << what;
        ExpectSpeed(c.speedX, c.speedY, what);
        for (Keys key : {Keys::Up, Keys::Down, Keys::Left, Keys::Right}) {
            Key(key, false);
        }
        pad.Update();
        // Let go, the knob stays where the keys put it, and steers nothing.
        EXPECT_EQ(pad.getPadTouchPosProperty(), c.knob) << what << " released";
        ExpectSpeed(0, 0, what + " released");
        // Puts the knob back off the centre on both axes. With Right alone the expected (130, 380)
        // then shows that the axis without a key returns to 380 and does not keep the 330 left by
        // the finger.
        Mouse(TinyPoint{150, 330});
        pad.Update();
        MouseUp();
        pad.Update();
    }
}

TEST_F(InputPadSteering, JumpAndDownActOnlyWhileHeld)
{
    Key(Keys::LeftControl);
    EXPECT_EQ(Step(), Glyph::None);
    // Equality, not a bit test: any further bit set in m_keyPress would fail here.
    EXPECT_EQ(decor->m_keyPress, Def::KEY_JUMP);
    // The touch on the jump button and the key together are still one jump, never the fire bit.
    Mouse(Middle(Glyph::PlayJump));
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(decor->m_keyPress, Def::KEY_JUMP);
    // The glyph is listed once for the key and once for the mouse, so this list may hold
    // duplicates even though the decor gets a single jump.
    EXPECT_EQ(pad.getPressedGlyphsProperty(), (std::vector<Glyph>{Glyph::PlayJump, Glyph::PlayJump}));
    Key(Keys::LeftControl, false);
    MouseUp();
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(decor->m_keyPress, 0);
    // Neither pressing nor releasing jump makes the click sound, unlike the menu buttons.
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(InputPadTest, ButtonClicksOnceWhenPressedAndFiresOnceWhenReleased)
{
    Mouse(Middle(Glyph::InitPlay));
    EXPECT_EQ(Step(), Glyph::None);
    ASSERT_EQ(Clicks(), 1);
    EXPECT_EQ(sound.plays[0].channel, 0);
    EXPECT_EQ(sound.plays[0].pos, (TinyPoint{320, 240}));
    EXPECT_EQ(sound.plays[0].rank, -1);
    EXPECT_FALSE(sound.plays[0].loop);
    // The button is still held in this second update, so neither a second click nor a firing may
    // follow.
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(pad.getPressedGlyphsProperty(), (std::vector<Glyph>{Glyph::InitPlay}));

    MouseUp();
    // Update is called directly here so that the property can be read twice with no update in
    // between: reading it is what clears the fired glyph.
    pad.Update();
    EXPECT_EQ(pad.getButtonPressedProperty(), Glyph::InitPlay);
    EXPECT_EQ(pad.getButtonPressedProperty(), Glyph::None); // delivered once
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(InputPadTest, SlidingOntoAnotherButtonFiresOnlyTheLastOne)
{
    Touch(3, Middle(Glyph::InitGamerA));
    EXPECT_EQ(Step(), Glyph::None);
    // The finger moves to the other button without lifting. That makes no new click, so the count
    // stays at the one from first contact, and the glyph fired is the one under the finger at
    // release.
    Touch(3, Middle(Glyph::InitGamerB), TouchLocationState::Moved);
    EXPECT_EQ(Step(), Glyph::None);
    Touch(3, Middle(Glyph::InitGamerB), TouchLocationState::Released);
    EXPECT_EQ(Step(), Glyph::InitGamerB);
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(InputPadTest, TwoFingersDrawBothPressedAndTheLaterGatheredFires)
{
    Touch(1, Middle(Glyph::InitGamerC));
    Mouse(Middle(Glyph::InitSetup));
    pad.Update();
    EXPECT_EQ(pad.getTotalTouchOrClickProperty(), 2);
    // The touch comes before the mouse in the gathered list, whatever their places on the screen.
    // That order decides which glyph fires when both are let go in the same update: the later one,
    // InitSetup.
    EXPECT_EQ(pad.getPressedGlyphsProperty(), (std::vector<Glyph>{Glyph::InitGamerC, Glyph::InitSetup}));
    pad.Draw();
    int pressed = 0;
    for (const PadPixmap::Button& b : pixmap.buttons) {
        pressed += b.pressed ? 1 : 0;
        EXPECT_EQ(b.pressed, b.glyph == Glyph::InitGamerC || b.glyph == Glyph::InitSetup);
    }
    // The loop alone would also pass if one of the two buttons were not drawn at all; the count
    // rules that out.
    EXPECT_EQ(pressed, 2);

    Touch(1, Middle(Glyph::InitGamerC), TouchLocationState::Released);
    MouseUp();
    pad.Update();
    // The released touch is still counted in the frame that reports it.
    EXPECT_EQ(pad.getTotalTouchOrClickProperty(), 1);
    EXPECT_EQ(pad.getButtonPressedProperty(), Glyph::InitSetup);
    pad.Update();
    EXPECT_EQ(pad.getTotalTouchOrClickProperty(), 0);
}

TEST_F(InputPadTest, GestureZonesAreSilentAndFireOnRelease)
{
    pad.setPhaseProperty(Phase::Play);
    const struct {
        TinyPoint point;
        Glyph zone;
    } cases[] = {
        {{10, 10}, Glyph::Cheat11}, {{10, 200}, Glyph::Cheat12}, {{200, 10}, Glyph::Cheat21},
        {{200, 200}, Glyph::Cheat22}, {{300, 10}, Glyph::Cheat31}, {{300, 200}, Glyph::Cheat32},
    };
    // The first digit of the zone follows x (10, 200, 300) and the second follows y (10 or 200).
    // Each point is pressed and released in separate updates, because the zone is delivered by the
    // release.
    for (const auto& c : cases) {
        Mouse(c.point);
        EXPECT_EQ(Step(), Glyph::None);
        MouseUp();
        EXPECT_EQ(Step(), c.zone);
    }
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(InputPadTest, KeysStandForTheirPlayButtons)
{
    pad.setPhaseProperty(Phase::Play);
    struct Case {
        Keys key;
        Glyph fired;
        int clicks;
    };
    // A key is no finger on the screen: an arrow steers and touches no button.
    const Case cases[] = {
        {Keys::Escape, Glyph::PlayPause, 1},
        {Keys::Space, Glyph::PlayAction, 0},
        {Keys::Left, Glyph::None, 0},
        {Keys::Up, Glyph::None, 0},
    };
    for (const Case& c : cases) {
        // Clicks add up over the whole test, so each case compares with the count taken before its
        // own press.
        const int before = Clicks();
        Key(c.key);
        EXPECT_EQ(Step(), Glyph::None);
        Key(c.key, false);
        EXPECT_EQ(Step(), c.fired) << static_cast<int>(c.key);
        EXPECT_EQ(Clicks() - before, c.clicks) << static_cast<int>(c.key);
    }
}

TEST_F(InputPadTest, AnArrowUnderTheCheatMenuHitsNoCheatAndLeavesTheMenuOpen)
{
    pad.setPhaseProperty(Phase::Play);
    pad.setShowCheatMenuProperty(true);
    // An arrow moves the knob but is not a touch, so it can neither pick a cheat nor close the
    // menu the way a press on a button such as PlayPause does.
    Key(Keys::Up);
    pad.Update();
    EXPECT_TRUE(pad.getShowCheatMenuProperty());
    Key(Keys::Up, false);
    EXPECT_EQ(Step(), Glyph::None);
}

// Walking and acting at once: the action fires on the release of Space whatever
// arrows are still held, once, and the arrows never make the cheat gesture.
TEST_F(InputPadTest, SpaceReleasedWhileArrowsAreHeldFiresTheActionOnce)
{
    pad.setPhaseProperty(Phase::Play);
    for (const std::vector<Keys>& arrows :
         {std::vector<Keys>{Keys::Right}, std::vector<Keys>{Keys::Left, Keys::Up}, std::vector<Keys>{Keys::Down}}) {
        SCOPED_TRACE(static_cast<int>(arrows.front()));
        for (Keys arrow : arrows) {
            Key(arrow);
        }
        // The arrows get an update of their own first, so Space goes down while they are already
        // steering.
        EXPECT_EQ(Step(), Glyph::None);
        Key(Keys::Space);
        EXPECT_EQ(Step(), Glyph::None);
        // Held arrows add no glyph to the list; PlayAction stands there alone.
        EXPECT_EQ(pad.getPressedGlyphsProperty(), std::vector<Glyph>{Glyph::PlayAction});
        Key(Keys::Space, false);
        EXPECT_EQ(Step(), Glyph::PlayAction);
        EXPECT_EQ(Step(), Glyph::None);
        for (Keys arrow : arrows) {
            Key(arrow, false);
        }
        EXPECT_EQ(Step(), Glyph::None);
    }
}

TEST_F(InputPadTest, JumpAndDownDoNotCloseTheCheatMenu)
{
    pad.setPhaseProperty(Phase::Play);
    pad.setShowCheatMenuProperty(true);
    Mouse(Middle(Glyph::PlayJump));
    pad.Update();
    EXPECT_TRUE(pad.getShowCheatMenuProperty());
    // The mouse goes from jump to pause without being let go, and the menu closes in that very
    // update, so it is the press that closes it and not the release.
    Mouse(Middle(Glyph::PlayPause));
    pad.Update();
    EXPECT_FALSE(pad.getShowCheatMenuProperty());
}

TEST_F(InputPadTest, FullScreenTogglesOncePerPressOfF11)
{
    Key(Keys::F11);
    // The key stays down through five updates and counts once, as only the change from up to down
    // toggles. The update after the release below is needed for the pad to see the key up before
    // the second press.
    for (int update = 0; update < 5; update++) {
        pad.Update();
    }
    EXPECT_EQ(game.toggles, 1);
    Key(Keys::F11, false);
    pad.Update();
    Key(Keys::F11);
    pad.Update();
    pad.Update();
    EXPECT_EQ(game.toggles, 2);
}

TEST_F(InputPadTest, SetupSliderStoresTheSensitivity)
{
    pad.setPhaseProperty(Phase::MainSetup);
    // The slider's knob runs from 342 to 546.
    Mouse(TinyPoint{546, 420});
    pad.Update();
    EXPECT_EQ(gameData.getAccelSensitivityProperty(), 1.0);
    Mouse(TinyPoint{342, 420});
    pad.Update();
    EXPECT_EQ(gameData.getAccelSensitivityProperty(), 0.0);

    // The slider answers only on a setup screen. The value was left at 0.0 just before, so if this
    // press at the right end still reached the slider, it would show as 1.0.
    pad.setPhaseProperty(Phase::Init);
    Mouse(TinyPoint{546, 420});
    pad.Update();
    EXPECT_EQ(gameData.getAccelSensitivityProperty(), 0.0);
}

TEST_F(InputPadTest, DrawsTheVisibleButtonsWithTheirSettings)
{
    // Gamers are numbered from 0, so 1 selects InitGamerB. No phase has been set, so the five
    // buttons are those of the start screen.
    gameData.setSelectedGamerProperty(1);
    pad.Draw();
    ASSERT_EQ(pixmap.buttons.size(), 5u);
    EXPECT_TRUE(pixmap.icons.empty()); // no direction pad outside play
    for (const PadPixmap::Button& b : pixmap.buttons) {
        EXPECT_EQ(b.rect, pad.GetButtonRect(b.glyph));
        EXPECT_EQ(b.selected, b.glyph == Glyph::InitGamerB);
        EXPECT_FALSE(b.pressed);
    }

    gameData.setSoundsProperty(false);
    gameData.setAutoZoomProperty(true);
    gameData.setJumpRightProperty(true);
    gameData.setAccelActiveProperty(false);
    pad.setPhaseProperty(Phase::PlaySetup);
    pixmap.buttons.clear();
    pad.Draw();
    std::vector<bool> selected;
    for (const PadPixmap::Button& b : pixmap.buttons) {
        selected.push_back(b.selected);
    }
    // The flags come in drawing order. The two that are true belong to auto zoom and jump right,
    // the settings switched on above; sounds and tilt steering are off.
    EXPECT_EQ(selected, (std::vector<bool>{false, true, true, false, false}));
    // The volume sliders are always there; the tilt slider, with its snail and rocket, only with tilt steering.
    auto tiltSliders = [this] {
        return std::count_if(pixmap.icons.begin(), pixmap.icons.end(),
                             [](const PadPixmap::Icon& i) { return i.channel == Def::CHELEMENT && i.icon == 37; });
    };
    EXPECT_EQ(tiltSliders(), 0);
    EXPECT_EQ(pixmap.parts.size(), 2u);

    gameData.setAccelActiveProperty(true);
    // The icons are not cleared before this draw. The count was 0 until now, so the one found must
    // come from it.
    pad.Draw();
    EXPECT_EQ(tiltSliders(), 1);
}

// xdotool's click: down and up before the next update. The button fires once.
TEST_F(InputPadTest, AClickQuickerThanAnUpdateFiresItsButtonOnce)
{
    pad.setPhaseProperty(Phase::Init);
    Mouse(Middle(Glyph::InitPlay));
    // No update runs between down and up, so the pad never finds the button held. The press is
    // still handled in the first step, with its click, and the release in the second, which fires
    // the button.
    MouseUp();
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Step(), Glyph::InitPlay);
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Clicks(), 1);
}

} // namespace
} // namespace TorvelTest
