// Training hints that name the player's controls: the keys (as bound) or the pad's
// buttons, drawn as caps between the words, and chosen by the device used last.
#include "WindowsPhoneTorvelGlimo/ControlHint.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"
#include "WindowsPhoneTorvelGlimo/Text.h"
#include "XELO/Internal/Input/InputManager.h"
#include "decor_world.h"

#include <gtest/gtest.h>

#include <algorithm>

using Microsoft::Xna::Framework::Input::Keys;
using TorvelTest::PixmapRecorder;
using TorvelTest::SceneTest;
using WindowsPhoneTorvelGlimo::ControlHint;
using WindowsPhoneTorvelGlimo::ControlInput;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::InputDevice;
using WindowsPhoneTorvelGlimo::KeyBindings;
using WindowsPhoneTorvelGlimo::MyResource;
using WindowsPhoneTorvelGlimo::PlayControl;
using WindowsPhoneTorvelGlimo::PlayerSettings;
using WindowsPhoneTorvelGlimo::Text;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;
using Kind = ControlHint::Kind;
using Pieces = std::vector<ControlHint::Piece>;

namespace {

// Runs Split over a table of texts, devices and bindings. The expected pieces also fix what is not
// produced: no empty words piece between two adjacent controls, and no piece at all for an empty
// text.
TEST(ControlHintTest, ControlsInBracesBecomeTheCapsOfTheDeviceUsedLast)
{
    KeyBindings remapped;
    // Two keys are bound, but the expected cap reads "W" alone: only the first key of a control is
    // named.
    remapped.setKeysProperty(PlayControl::Jump, {Keys::W, Keys::Up});
    struct Case {
        std::string text;
        InputDevice device;
        const KeyBindings* bindings;
        Pieces pieces;
    };
    // The table holds pointers to the bindings, so both objects have to outlive it.
    const KeyBindings defaults;
    // Pieces of words and caps carry -1 as their number, while a Cross piece has an empty text and
    // an icon number instead. On the pad, {pause} gives a KeyCap named "Start" and not a
    // ButtonCap. An unknown name such as {brace} and a brace that is never closed stay in the text
    // as they were written, within one single words piece.
    const Case cases[] = {
        {"Press {jump} to jump.",
         InputDevice::Keyboard,
         &defaults,
         {{Kind::Words, "Press ", -1},
          {Kind::KeyCap, MyResource::LoadString(30000 + 162), -1},
          {Kind::Words, " to jump.", -1}}},
        {"Press {jump} to jump.",
         InputDevice::Keyboard,
         &remapped,
         {{Kind::Words, "Press ", -1}, {Kind::KeyCap, "W", -1}, {Kind::Words, " to jump.", -1}}},
        {"Press {jump} to jump.",
         InputDevice::GamePad,
         &remapped,
         {{Kind::Words, "Press ", -1}, {Kind::ButtonCap, "A", -1}, {Kind::Words, " to jump.", -1}}},
        {"{action}{pause}", InputDevice::GamePad, &defaults, {{Kind::ButtonCap, "B", -1}, {Kind::KeyCap, "Start", -1}}},
        {"{left}{right}{up}{down}",
         InputDevice::GamePad,
         &defaults,
         {{Kind::Cross, "", 22}, {Kind::Cross, "", 28}, {Kind::Cross, "", 31}, {Kind::Cross, "", 29}}},
        {"{action} {pause}",
         InputDevice::Keyboard,
         &defaults,
         {{Kind::KeyCap, MyResource::LoadString(30000 + 32), -1},
          {Kind::Words, " ", -1},
          {Kind::KeyCap, MyResource::LoadString(30000 + 27), -1}}},
        {"A {brace} and an open {jump",
         InputDevice::Keyboard,
         &defaults,
         {{Kind::Words, "A {brace} and an open {jump", -1}}},
        {"", InputDevice::Keyboard, &defaults, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControlHint::Split(c.text, c.device, *c.bindings), c.pieces) << c.text;
    }
}

// Records the icons and characters that Draw emits and checks their places against measured text
// widths, so the test does not depend on the font's exact figures.
TEST(ControlHintTest, AKeyCapIsStretchedFromItsThreePartsAroundItsName)
{
    PixmapRecorder pixmap;
    const Pieces pieces = {{Kind::Words, "Go ", -1}, {Kind::KeyCap, "Space", -1}, {Kind::ButtonCap, "A", -1}};
    ControlHint::Draw(pixmap, TinyPoint(100, 5), pieces, 1.0);
    // The cap starts where the words before it end, counted from the drawing position x = 100.
    const int capLeft = 100 + Text::GetTextWidth("Go ", 1.0);
    // Three icons make the key cap and one the button cap; the words add characters but no icons.
    ASSERT_EQ(pixmap.icons.size(), 4u);
    // The middle comes before the two ends, so the ends are drawn over the stretched part and keep
    // their shape.
    EXPECT_EQ(pixmap.icons[0].icon, ControlHint::KeyCapMiddleIcon);
    EXPECT_EQ(pixmap.icons[1].icon, ControlHint::KeyCapLeftIcon);
    EXPECT_EQ(pixmap.icons[2].icon, ControlHint::KeyCapRightIcon);
    EXPECT_EQ(pixmap.icons[3].icon, ControlHint::ButtonCapIcon);
    const TinyRect left = pixmap.icons[1].rect;
    const TinyRect right = pixmap.icons[2].rect;
    // TinyRect takes left, right, top, bottom: the left end is 16 wide and runs from y = 5 to 37,
    // 32 high.
    EXPECT_EQ(left, TinyRect(capLeft, capLeft + 16, 5, 37));
    // The name fits on the cap with room on both sides, and the button cap follows it.
    const int label = Text::GetTextWidth("Space", 0.62);
    // The cap is 18 wider than its name, 9 on each side. A name 40 wide would give a cap of 58.
    EXPECT_EQ(right.Right - left.Left, label + 18);
    EXPECT_EQ(pixmap.icons[3].rect, TinyRect(right.Right, right.Right + 32, 5, 37));
    // Width has to agree with what Draw really covers, since it is measured here from the starting
    // x to the right edge of the last cap.
    EXPECT_EQ(ControlHint::Width(pieces, 1.0), right.Right + 32 - 100);
    // "Go " contains no capital S, so the first one recorded is the start of the key's name.
    const auto firstLabelChar =
        std::find_if(pixmap.chars.begin(), pixmap.chars.end(), [](const auto& c) { return c.rank == 'S'; });
    ASSERT_NE(firstLabelChar, pixmap.chars.end());
    EXPECT_EQ(firstLabelChar->pos.X, capLeft + 9);
    // The name is drawn at 0.62 of the line's size, which is 1.0 here; the label width above is
    // measured at the same size.
    EXPECT_DOUBLE_EQ(firstLabelChar->size, 0.62);
}

// Walks the training texts in both languages and pairs each touch wording that contains a button
// with its wording for keys, found at a fixed offset from the same id. Texts without a screen
// button need no second wording and are passed over.
TEST(ControlHintTest, EveryHintThatShowsAScreenButtonHasAWordingForKeysThatNamesOnlyControls)
{
    for (MyResource::Language language : {MyResource::Language::English, MyResource::Language::French}) {
        for (int id = MyResource::TX_TRAINING101; id < MyResource::TX_TRAINING101a; id++) {
            const std::string& touch = MyResource::LoadString(id, language);
            // Character codes 0 to 10 stand for screen buttons in these texts. The lower bound
            // matters where char is signed: the bytes of accented letters are then negative and
            // would otherwise count as buttons.
            const bool showsButton =
                std::any_of(touch.begin(), touch.end(), [](char c) { return c >= '\0' && c <= '\x0a'; });
            const std::string& keys = MyResource::LoadString(id + MyResource::KeysHintOffset, language);
            // A missing text is told by the address of DEFAULT_VALUE, not by its content, so a
            // text that merely equals the default is not taken for a missing one.
            if (&touch == &MyResource::DEFAULT_VALUE || !showsButton) {
                continue;
            }
            ASSERT_NE(&keys, &MyResource::DEFAULT_VALUE) << id;
            for (InputDevice device : {InputDevice::Keyboard, InputDevice::GamePad}) {
                for (const ControlHint::Piece& piece : ControlHint::Split(keys, device, KeyBindings())) {
                    // Split leaves an unknown name in its braces, so a brace left in the words
                    // betrays a misspelt control.
                    EXPECT_TRUE(piece.kind != Kind::Words || piece.text.find('{') == std::string::npos) << keys;
                    // A control code left in a key wording would draw a screen button in the
                    // middle of the hint.
                    EXPECT_TRUE(std::none_of(piece.text.begin(), piece.text.end(), [](char c) {
                        return c >= '\0' && c < ' ';
                    })) << keys;
                }
                // Even at the size the line allows, a hint keeps to the play area's width.
                EXPECT_LE(ControlHint::Width(ControlHint::Split(keys, device, KeyBindings()), 1.0), 2 * 640) << keys;
            }
        }
    }
}

// The world's hint line: the mission's hint text as the device used last reads it.
class HintDeviceTest : public SceneTest {
  protected:
    // The world is given the addresses of these two, so they live in the fixture. What controls
    // remembers from one Read to the next decides which caps the following draw shows.
    ControlInput controls;
    PlayerSettings settings;

    void TearDown() override { XELO::Internal::Input::InputManager::SetKeyState(Keys::W, false); }

    // The second record of the first training mission: "Press Jump".
    void DrawJumpHint()
    {
        // The checks after each call expect only the caps of that one draw, so every draw begins
        // with a fresh world and is given its controls again.
        ResetWorld();
        decor->setHintControlsProperty(&controls, &settings);
        decor->m_mission = 11;
        decor->m_glimoPos = TinyPoint(4 * 64, 640);
        decor->m_drawBounds = TinyRect(0, 640, 0, 480);
        decor->DrawTrainingHint();
    }
    // Icon 15 on the same channel is left out, so an empty list means that the hint drew no caps.
    std::vector<int> Caps() const
    {
        std::vector<int> caps;
        for (const auto& call : pixmap.icons) {
            if (call.channel == Def::CHPAD && call.icon != 15) {
                caps.push_back(call.icon);
            }
        }
        return caps;
    }
    // Screen buttons are drawn as characters with low codes, so the same search finds a letter or
    // a button.
    bool Drew(char rank) const
    {
        return std::any_of(pixmap.chars.begin(), pixmap.chars.end(), [rank](const auto& c) { return c.rank == rank; });
    }
};

// Takes one ControlInput from keyboard to pad to touch and back. The steps build on each other,
// because the device used last is carried from one draw to the next.
TEST_F(HintDeviceTest, TheKeysThePadAndTheScreenEachGetTheirOwnWords)
{
    KeyBindings bindings;
    bindings.setKeysProperty(PlayControl::Jump, {Keys::W});
    settings.setKeyBindingsProperty(bindings);
    // A desktop game starts with the keyboard.
    DrawJumpHint();
    EXPECT_EQ(Caps(), (std::vector<int>{ControlHint::KeyCapMiddleIcon, ControlHint::KeyCapLeftIcon,
                                        ControlHint::KeyCapRightIcon}));
    EXPECT_TRUE(Drew('W'));
    EXPECT_FALSE(Drew('\x08')) << "no on-screen jump button";

    XELO::Internal::Input::InputManager::SetGamePadConnection(Microsoft::Xna::Framework::PlayerIndex::One, true);
    XELO::Internal::Input::InputManager::SetGamePadButtonState(Microsoft::Xna::Framework::PlayerIndex::One,
                                                               XELO::Internal::Input::GamePadButton::A,
                                                               Microsoft::Xna::Framework::Input::ButtonState::Pressed);
    // Neither a key nor the screen is in use in this Read, which leaves the pressed A as the only
    // sign of a device.
    controls.Read(bindings, Microsoft::Xna::Framework::Input::KeyboardState(), false);
    // The pad is gone before the hint is drawn, so the button cap shows that the choice was
    // remembered from the last Read.
    XELO::Internal::Input::InputManager::SetGamePadConnection(Microsoft::Xna::Framework::PlayerIndex::One, false);
    DrawJumpHint();
    EXPECT_EQ(Caps(), std::vector<int>{ControlHint::ButtonCapIcon});

    // The last argument reports the touch screen, and with no key pressed it takes over from the
    // pad.
    controls.Read(bindings, Microsoft::Xna::Framework::Input::KeyboardState(), true);
    DrawJumpHint();
    EXPECT_TRUE(Caps().empty());
    EXPECT_TRUE(Drew('\x08')) << "the touch screen's own jump button";

    // Tilt steering keeps its texts whatever was used last.
    controls.Read(bindings, Microsoft::Xna::Framework::Input::KeyboardState({Keys::W}), false);
    // The Read just before has made the keyboard the latest device, so the missing caps can only
    // come from tilt steering.
    gameData.setAccelActiveProperty(true);
    DrawJumpHint();
    EXPECT_TRUE(Caps().empty());
    gameData.setAccelActiveProperty(false);
    DrawJumpHint();
    // No Read took place since tilt steering was switched on: the keyboard was still remembered,
    // and its cap has three parts.
    EXPECT_EQ(Caps().size(), 3u);
}

} // namespace
