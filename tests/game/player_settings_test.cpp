// The settings file: key bindings and volumes, read by hand-written text and
// written whole beside the progress file.
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"
#include "WorkingDirectoryTest.h"
#include "XELO/Logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using Microsoft::Xna::Framework::Input::KeyboardState;
using Microsoft::Xna::Framework::Input::Keys;
using WindowsPhoneTorvelGlimo::KeyBindings;
using WindowsPhoneTorvelGlimo::PlayControl;
using WindowsPhoneTorvelGlimo::PlayerSettings;

namespace {

using KeyList = std::vector<Keys>;

// Later tests lean on these defaults: a refused jump line must fall back to LeftControl, and
// Action must stay on Space.
TEST(KeyBindingsTest, DefaultsAreTheGamesOwnKeys)
{
    const KeyBindings bindings;
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Jump), KeyList{Keys::LeftControl});
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Action), KeyList{Keys::Space});
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Pause), KeyList{Keys::Escape});
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Left), KeyList{Keys::Left});
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Right), KeyList{Keys::Right});
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Up), KeyList{Keys::Up});
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Down), KeyList{Keys::Down});
}

// Reading a name ignores case, and whatever KeyName writes must be readable by KeyFromName again,
// or a saved settings file could lose its bindings.
TEST(KeyBindingsTest, KeyNamesReadInAnyCaseAndWriteBack)
{
    struct Case {
        const char* name;
        // An empty optional means the name must be refused.
        std::optional<Keys> key;
    };
    // A digit is written bare, so "7" gives Keys::D7. A name must match whole: "Lef" is not taken
    // as Left. Tab is a real key, yet it is refused like any unknown name.
    const Case cases[] = {
        {"LeftControl", Keys::LeftControl},
        {"leftcontrol", Keys::LeftControl},
        {"w", Keys::W},
        {"Z", Keys::Z},
        {"7", Keys::D7},
        {"SPACE", Keys::Space},
        {"Tab", std::nullopt},
        {"", std::nullopt},
        {"Lef", std::nullopt},
        {"ß", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyBindings::KeyFromName(c.name), c.key) << c.name;
        if (c.key) {
            // The keys are compared, not the texts, because the case typed is not kept:
            // "leftcontrol" and "LeftControl" both give Keys::LeftControl.
            EXPECT_EQ(KeyBindings::KeyFromName(KeyBindings::KeyName(*c.key)), c.key) << c.name;
        }
    }
}

TEST(KeyBindingsTest, AnyBoundKeyHoldsTheControlAndNoControlIsLeftWithoutAKey)
{
    KeyBindings bindings;
    // The setter filters its list but keeps the order: the second W and F11 are dropped, so {W,
    // Up, W, F11} becomes {W, Up}.
    bindings.setKeysProperty(PlayControl::Jump, {Keys::W, Keys::Up, Keys::W, Keys::F11});
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Jump), (KeyList{Keys::W, Keys::Up}));
    EXPECT_TRUE(bindings.IsDown(PlayControl::Jump, KeyboardState({Keys::Up})));
    EXPECT_TRUE(bindings.IsDown(PlayControl::Jump, KeyboardState({Keys::W})));
    // Setting keys replaces the earlier list, so the default key no longer triggers Jump.
    EXPECT_FALSE(bindings.IsDown(PlayControl::Jump, KeyboardState({Keys::LeftControl})));

    // Without F11 the list is empty, and Action still answers to Space, which is both its default
    // and its binding before the call.
    bindings.setKeysProperty(PlayControl::Action, {Keys::F11});
    EXPECT_EQ(bindings.getKeysProperty(PlayControl::Action), KeyList{Keys::Space});
}

TEST(PlayerSettingsTest, WrittenTextReadsBackTheSame)
{
    PlayerSettings settings;
    KeyBindings bindings;
    bindings.setKeysProperty(PlayControl::Jump, {Keys::LeftControl, Keys::W});
    bindings.setKeysProperty(PlayControl::Left, {Keys::Left, Keys::A});
    settings.setKeyBindingsProperty(bindings);
    // The volumes sit away from their defaults so that a field lost on the way would show. Zero
    // also proves that silence is kept as a value and not read as unset.
    settings.setMusicVolumeProperty(35);
    settings.setSoundVolumeProperty(0);

    const std::string text = settings.Format();
    // These two lines pin the file format itself. The round trip below would still pass if Format
    // and Parse changed together, but files already on a player's disk would stop reading.
    EXPECT_NE(text.find("jump = LeftControl, W\n"), std::string::npos) << text;
    EXPECT_NE(text.find("music_volume = 35\n"), std::string::npos) << text;
    const PlayerSettings::Parsed parsed = PlayerSettings::Parse(text);
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.settings, settings);
}

// Parse does not give up at the first fault: it returns usable settings plus a list of problems,
// and a fault costs only what it touches.
TEST(PlayerSettingsTest, EachFaultKeepsThatFieldsDefaultAndIsNamed)
{
    struct Case {
        std::string text;
        // Matched as a part of a reported problem, so the wording around it may change.
        const char* problem; // nullptr: none
        KeyList jump;
        int music;
    };
    // One bad key does not spoil its line: "W, Banana" keeps W. A number out of range is clamped,
    // so 250 gives 100 and -3 gives 0, while a value that is no number leaves the default 100. A
    // setting given twice takes the last value without complaint. The final case passes its
    // length, 10, because a string built from the bare literal would end at the zero and be a
    // valid line.
    const Case cases[] = {
        {"jump = W , space\r\n", nullptr, {Keys::W, Keys::Space}, 100},
        {"  # a comment\n\njump=w\n", nullptr, {Keys::W}, 100},
        {"jump = W, Banana\n", "line 1: unknown key \"Banana\"", {Keys::W}, 100},
        {"jump = Banana\n", "no key left for jump, it keeps LeftControl", {Keys::LeftControl}, 100},
        {"jump = F11\n", "kept for full screen", {Keys::LeftControl}, 100},
        {"\njump W\n", "line 2: no \"name = value\"", {Keys::LeftControl}, 100},
        {"jumping = W\n", "unknown setting \"jumping\"", {Keys::LeftControl}, 100},
        {"music_volume = 40\n", nullptr, {Keys::LeftControl}, 40},
        {"music_volume = loud\n", "not a volume", {Keys::LeftControl}, 100},
        {"music_volume = 40%\n", "not a volume", {Keys::LeftControl}, 100},
        {"music_volume =\n", "not a volume", {Keys::LeftControl}, 100},
        {"music_volume = 250\n", "volume 250 taken as 100", {Keys::LeftControl}, 100},
        {"music_volume = -3\n", "volume -3 taken as 0", {Keys::LeftControl}, 0},
        {"music_volume = 99999999999999999999\n", "taken as 100", {Keys::LeftControl}, 100},
        {"music_volume = 20\nmusic_volume = 30\n", nullptr, {Keys::LeftControl}, 30},
        {std::string("jump = W\0\n", 10), "not a text file", {Keys::LeftControl}, 100},
    };
    for (const Case& c : cases) {
        const PlayerSettings::Parsed parsed = PlayerSettings::Parse(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parsed.settings.getKeyBindingsProperty().getKeysProperty(PlayControl::Jump), c.jump);
        EXPECT_EQ(parsed.settings.getMusicVolumeProperty(), c.music);
        // No case names the sound volume or the action key, so both must keep their defaults
        // whatever goes wrong elsewhere in the text.
        EXPECT_EQ(parsed.settings.getSoundVolumeProperty(), PlayerSettings::DefaultSoundVolume);
        EXPECT_EQ(parsed.settings.getKeyBindingsProperty().getKeysProperty(PlayControl::Action), KeyList{Keys::Space});
        if (c.problem == nullptr) {
            // The message is evaluated only when the check fails, that is when the list has an
            // entry, so front() is not called on an empty list.
            EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
        } else {
            // The whole list is searched, so the expected problem need not be the first one
            // reported.
            const bool named = std::any_of(parsed.problems.begin(), parsed.problems.end(), [&c](const std::string& p) {
                return p.find(c.problem) != std::string::npos;
            });
            EXPECT_TRUE(named) << (parsed.problems.empty() ? std::string("no problem") : parsed.problems.front());
        }
    }
}

// The logger's minimum level is shared by the whole process, so it is saved, lowered to TRACE for
// the log checks, and put back for the tests that follow.
class PlayerSettingsFileTest : public WorkingDirectoryTest {
  protected:
    void SetUp() override
    {
        WorkingDirectoryTest::SetUp();
        level_ = XELO::Logger::GetMinimumLevel();
        XELO::Logger::SetMinimumLevel(XELO::LogLevel::TRACE);
    }
    void TearDown() override
    {
        XELO::Logger::SetMinimumLevel(level_);
        WorkingDirectoryTest::TearDown();
    }
    std::filesystem::path File() const { return Storage() / "Settings.txt"; }

  private:
    XELO::LogLevel level_ = XELO::LogLevel::TRACE;
};

TEST_F(PlayerSettingsFileTest, AMissingFileGivesTheDefaultsAndIsWrittenForThePlayerToEdit)
{
    PlayerSettings settings;
    // A value other than the default shows that Read resets the object when there is no file,
    // rather than leaving it as it was.
    settings.setMusicVolumeProperty(10);
    EXPECT_FALSE(settings.Read());
    EXPECT_EQ(settings, PlayerSettings());
    EXPECT_TRUE(Logged("no Settings.txt yet"));
    EXPECT_EQ(TextOf(File()), PlayerSettings().Format());
}

TEST_F(PlayerSettingsFileTest, AHandEditedFileIsReadAndItsFaultsAreLogged)
{
    // Only the third line is faulty. Read still returns true, and the two good lines take effect.
    PutText(File(), "jump = W, Up\nmusic_volume = 20\nsound_volume = noisy\n");
    PlayerSettings settings;
    EXPECT_TRUE(settings.Read());
    EXPECT_EQ(settings.getKeyBindingsProperty().getKeysProperty(PlayControl::Jump), (KeyList{Keys::W, Keys::Up}));
    EXPECT_EQ(settings.getMusicVolumeProperty(), 20);
    EXPECT_EQ(settings.getSoundVolumeProperty(), PlayerSettings::DefaultSoundVolume);
    EXPECT_TRUE(Logged("Settings.txt line 3: not a volume"));
    // A damaged file is the player's to mend: reading it never writes over it.
    EXPECT_EQ(TextOf(File()), "jump = W, Up\nmusic_volume = 20\nsound_volume = noisy\n");
}

TEST_F(PlayerSettingsFileTest, ABinaryOrHugeFileGivesTheDefaults)
{
    // A text made only of '#' would pass as a comment, so its size alone is the reason to refuse
    // it. The second text gives its length, 3, because it begins with a zero character.
    for (const std::string& text : {std::string(PlayerSettings::MaxFileSize + 1, '#'), std::string("\0\x01\x02", 3)}) {
        PutText(File(), text);
        PlayerSettings settings;
        // Set away from the default, so the comparison below fails if Read leaves the old value in
        // place.
        settings.setSoundVolumeProperty(5);
        settings.Read();
        EXPECT_EQ(settings, PlayerSettings());
    }
    EXPECT_TRUE(Logged("far too large"));
    EXPECT_TRUE(Logged("not a text file"));
}

TEST_F(PlayerSettingsFileTest, WritingReplacesTheFileWholeAndLeavesNoTemporary)
{
    PlayerSettings settings;
    settings.setSoundVolumeProperty(55);
    ASSERT_TRUE(settings.Write());
    // The second write meets an existing file, so it tests replacing and not just creating.
    settings.setSoundVolumeProperty(60);
    ASSERT_TRUE(settings.Write());
    PlayerSettings again;
    EXPECT_TRUE(again.Read());
    EXPECT_EQ(again.getSoundVolumeProperty(), 60);
    // The full listing would reveal a temporary file left by either write.
    EXPECT_EQ(StorageEntries(), std::vector<std::string>{"Settings.txt"});
}

} // namespace
