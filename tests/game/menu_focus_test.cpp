// The menus by keyboard and game pad: the focus moves between a screen's buttons
// and sliders as they lie on the screen, and Enter, Space or the pad's A press the
// focused one as a finger would.
#include "WindowsPhoneTorvelGlimo/MenuFocus.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"
#include "input_pad_fixture.h"

#include <gtest/gtest.h>

namespace TorvelTest {
namespace {

using Microsoft::Xna::Framework::PlayerIndex;
using Microsoft::Xna::Framework::Input::ButtonState;
using WindowsPhoneTorvelGlimo::InputDevice;
using WindowsPhoneTorvelGlimo::MenuFocus;
using WindowsPhoneTorvelGlimo::PlayerSettings;
using XELO::Internal::Input::GamePadButton;

constexpr int FocusRingIcon = 14;

class MenuFocusTest : public InputPadTest {
  protected:
    void TearDown() override
    {
        for (Keys key : {Keys::Up, Keys::Down, Keys::Left, Keys::Right, Keys::Enter, Keys::Space, Keys::W}) {
            Key(key, false);
        }
        MouseUp();
        Input::SetGamePadConnection(PlayerIndex::One, false);
        pad.Update();
    }

    // Presses a key for one update and lets it go in the next; returns what the release fired.
    Glyph Tap(Keys key)
    {
        Key(key);
        const Glyph held = Step();
        EXPECT_EQ(held, Glyph::None) << "a key fires on release only";
        Key(key, false);
        return Step();
    }
    Glyph TapPad(GamePadButton button)
    {
        Input::SetGamePadConnection(PlayerIndex::One, true);
        Input::SetGamePadButtonState(PlayerIndex::One, button, ButtonState::Pressed);
        const Glyph held = Step();
        EXPECT_EQ(held, Glyph::None) << "a pad button fires on release only";
        Input::SetGamePadButtonState(PlayerIndex::One, button, ButtonState::Released);
        return Step();
    }
    MenuFocus::Target Focused() const
    {
        const auto targets = pad.getFocusTargetsProperty();
        const MenuFocus::Target* focused = pad.getMenuFocusProperty().Focused(targets);
        return focused != nullptr ? *focused : MenuFocus::Target{};
    }
    Glyph FocusedGlyph() const { return Focused().glyph; }
    bool RingDrawn()
    {
        pixmap.icons.clear();
        pad.Draw();
        return std::any_of(pixmap.icons.begin(), pixmap.icons.end(),
                           [](const PadPixmap::Icon& i) { return i.channel == Def::CHPAD && i.icon == FocusRingIcon; });
    }
};

TEST_F(MenuFocusTest, TheArrowsFollowTheScreenAndEnterPressesTheFocusedButton)
{
    pad.Update();
    EXPECT_EQ(FocusedGlyph(), Glyph::InitPlay) << "the start screen starts on Play";
    struct Move {
        Keys key;
        Glyph focus;
    };
    // Play sits bottom right; the players and the setup button form the left column.
    const Move moves[] = {
        {Keys::Right, Glyph::InitPlay},  {Keys::Left, Glyph::InitGamerC}, {Keys::Up, Glyph::InitGamerB},
        {Keys::Up, Glyph::InitGamerA},   {Keys::Up, Glyph::InitGamerA},   {Keys::Down, Glyph::InitGamerB},
        {Keys::Down, Glyph::InitGamerC}, {Keys::Down, Glyph::InitSetup},  {Keys::Down, Glyph::InitSetup},
        {Keys::Right, Glyph::InitPlay},
    };
    for (const Move& m : moves) {
        EXPECT_EQ(Tap(m.key), Glyph::None);
        EXPECT_EQ(FocusedGlyph(), m.focus) << static_cast<int>(m.key);
    }

    // The press clicks once as it goes down and fires once as it comes up, like a finger.
    Tap(Keys::Left);
    Key(Keys::Enter);
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(pad.getPressedGlyphsProperty(), std::vector<Glyph>{Glyph::InitGamerC});
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Clicks(), 1);
    Key(Keys::Enter, false);
    EXPECT_EQ(Step(), Glyph::InitGamerC);
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Tap(Keys::Space), Glyph::InitGamerC);
}

TEST_F(MenuFocusTest, EachScreenStartsOnItsLikelyButtonAndTheRowOfThePauseScreenEndsAtItsEdges)
{
    const std::pair<Phase, Glyph> starts[] = {
        {Phase::MainSetup, Glyph::SetupReturn}, {Phase::PlaySetup, Glyph::SetupReturn},
        {Phase::Pause, Glyph::PauseContinue},   {Phase::Resume, Glyph::ResumeContinue},
        {Phase::Lost, Glyph::WinLostReturn},    {Phase::Win, Glyph::WinLostReturn},
    };
    for (const auto& [phase, glyph] : starts) {
        pad.setPhaseProperty(phase);
        pad.Update();
        EXPECT_EQ(FocusedGlyph(), glyph) << static_cast<int>(phase);
    }

    pad.StartMission(23);
    pad.setPhaseProperty(Phase::Pause);
    pad.Update();
    for (Glyph expected :
         {Glyph::PauseRestart, Glyph::PauseSetup, Glyph::PauseBack, Glyph::PauseMenu, Glyph::PauseMenu}) {
        Tap(Keys::Left);
        EXPECT_EQ(FocusedGlyph(), expected);
    }
    // The map has no restart and no way back: the focus skips what is not shown.
    pad.StartMission(1);
    pad.setPhaseProperty(Phase::Play);
    pad.Update();
    pad.setPhaseProperty(Phase::Pause);
    pad.Update();
    Tap(Keys::Left);
    EXPECT_EQ(FocusedGlyph(), Glyph::PauseSetup);
    Tap(Keys::Left);
    EXPECT_EQ(FocusedGlyph(), Glyph::PauseMenu);
}

TEST_F(MenuFocusTest, TheVolumeSlidersTakeTheArrowsAlongThemAndBoundKeysMoveTheFocusToo)
{
    PlayerSettings settings;
    WindowsPhoneTorvelGlimo::KeyBindings bindings;
    bindings.setKeysProperty(WindowsPhoneTorvelGlimo::PlayControl::Up, {Keys::W});
    settings.setKeyBindingsProperty(bindings);
    pad.setSettingsProperty(&settings);
    pad.setPhaseProperty(Phase::MainSetup);
    pad.Update();
    ASSERT_EQ(FocusedGlyph(), Glyph::SetupReturn);
    Tap(Keys::W);
    EXPECT_EQ(Focused().slider, MenuFocus::Slider::Sound);
    Tap(Keys::Left);
    Tap(Keys::Left);
    EXPECT_EQ(settings.getSoundVolumeProperty(), 90);
    EXPECT_EQ(Focused().slider, MenuFocus::Slider::Sound);
    EXPECT_EQ(Tap(Keys::Enter), Glyph::None) << "a slider has nothing to press";
    // Held, the arrow steps once, then again after a pause, then every other update.
    Key(Keys::Left);
    for (int update = 1; update <= 12; update++) {
        pad.Update();
    }
    Key(Keys::Left, false);
    pad.Update();
    EXPECT_EQ(settings.getSoundVolumeProperty(), 75) << "steps at updates 1, 10 and 12";
    Tap(Keys::Right);
    Tap(Keys::Right);
    Tap(Keys::Right);
    Tap(Keys::Up);
    EXPECT_EQ(Focused().slider, MenuFocus::Slider::Music);
    Tap(Keys::Right);
    EXPECT_EQ(settings.getMusicVolumeProperty(), 100);
    Tap(Keys::Up);
    EXPECT_EQ(FocusedGlyph(), Glyph::SetupReset);
    Tap(Keys::Left);
    EXPECT_EQ(FocusedGlyph(), Glyph::SetupSounds);
    // The tilt slider joins the row of its setting when tilt steering is on.
    gameData.setAccelActiveProperty(true);
    Tap(Keys::Down);
    Tap(Keys::Down);
    Tap(Keys::Down);
    EXPECT_EQ(FocusedGlyph(), Glyph::SetupAccel);
    Tap(Keys::Right);
    EXPECT_EQ(Focused().slider, MenuFocus::Slider::Tilt);
    const double before = gameData.getAccelSensitivityProperty();
    Tap(Keys::Right);
    EXPECT_NEAR(gameData.getAccelSensitivityProperty(), before + 0.05, 0.011);
    pad.setSettingsProperty(nullptr);
}

TEST_F(MenuFocusTest, ThePadsAPressesAndItsBGoesBackWhereTheScreenHasAWayBack)
{
    pad.setPhaseProperty(Phase::MainSetup);
    pad.Update();
    Tap(Keys::Left); // away from the return button, to the sound slider
    EXPECT_EQ(TapPad(GamePadButton::B), Glyph::SetupReturn);
    pad.setPhaseProperty(Phase::Lost);
    pad.Update();
    EXPECT_EQ(TapPad(GamePadButton::A), Glyph::WinLostReturn);
    pad.setPhaseProperty(Phase::Pause);
    pad.StartMission(23);
    pad.Update();
    EXPECT_EQ(TapPad(GamePadButton::B), Glyph::PauseContinue);
    // The start screen has nothing to go back to.
    pad.setPhaseProperty(Phase::Init);
    pad.Update();
    EXPECT_NE(TapPad(GamePadButton::B), Glyph::InitPlay);
    Input::SetGamePadConnection(PlayerIndex::One, true);
    Input::SetGamePadButtonState(PlayerIndex::One, GamePadButton::DPadLeft, ButtonState::Pressed);
    pad.Update();
    EXPECT_EQ(FocusedGlyph(), Glyph::InitGamerC);
    EXPECT_EQ(pad.getControlsProperty().getLastDeviceProperty(), InputDevice::GamePad);
}

TEST_F(MenuFocusTest, AKeyStillHeldFromPlayPressesNothingOnTheNextScreen)
{
    // The action key held as the hero is lost, then the pad's B held as the game is won.
    const std::pair<Phase, bool> screens[] = {{Phase::Lost, false}, {Phase::Win, true}};
    for (const auto& [screen, onThePad] : screens) {
        pad.setPhaseProperty(Phase::Play);
        if (onThePad) {
            Input::SetGamePadConnection(PlayerIndex::One, true);
            Input::SetGamePadButtonState(PlayerIndex::One, GamePadButton::B, ButtonState::Pressed);
        } else {
            Key(Keys::Space);
        }
        Step();
        pad.setPhaseProperty(screen);
        EXPECT_EQ(Step(), Glyph::None);
        Input::SetGamePadConnection(PlayerIndex::One, false);
        Key(Keys::Space, false);
        // The action button of play is let go (the screen has nothing to do with it).
        EXPECT_NE(Step(), Glyph::WinLostReturn) << "letting go of it leaves the screen alone";
        EXPECT_EQ(Tap(Keys::Space), Glyph::WinLostReturn) << "a fresh press does press";
    }
}

TEST_F(MenuFocusTest, TheRingShowsForTheKeysAndThePadAndGoesWithTheMouse)
{
    pad.Update();
    EXPECT_TRUE(RingDrawn()) << "a desktop game starts with the keyboard";
    Mouse(Middle(Glyph::InitSetup));
    pad.Update();
    MouseUp();
    EXPECT_EQ(Step(), Glyph::InitSetup);
    EXPECT_FALSE(RingDrawn());
    Tap(Keys::Down);
    EXPECT_TRUE(RingDrawn());
    // The ring sits round the focused button.
    const TinyRect button = pad.GetButtonRect(FocusedGlyph());
    const auto ring = std::find_if(pixmap.icons.begin(), pixmap.icons.end(),
                                   [](const PadPixmap::Icon& i) { return i.icon == FocusRingIcon; });
    ASSERT_NE(ring, pixmap.icons.end());
    EXPECT_LT(ring->rect.Left, button.Left);
    EXPECT_GT(ring->rect.Right, button.Right);
    // No ring in play, where the arrows steer.
    pad.setPhaseProperty(Phase::Play);
    EXPECT_FALSE(RingDrawn());
}

} // namespace
} // namespace TorvelTest
