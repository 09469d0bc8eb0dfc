// The volume sliders of the setup screens, driven through the input pad.
#include "HeadlessSdl.h"
#include "WindowsPhoneTorvelGlimo/PlayerSettings.h"
#include "input_pad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TorvelTest {
namespace {

using WindowsPhoneTorvelGlimo::PlayerSettings;
using WindowsPhoneTorvelGlimo::SetupVolumes;

class SetupVolumesTest : public InputPadTest {
  protected:
    void SetUp() override
    {
        // The settings file lives under the working directory, so moving there keeps the test away
        // from the real one.
        std::filesystem::current_path(directory.path());
        pad.setPhaseProperty(Phase::MainSetup);
        pad.setSettingsProperty(&settings);
    }
    void TearDown() override
    {
        // Ends any drag while the temporary folder is still current, since letting go may save the
        // settings. The old directory is restored before the temporary one is removed.
        MouseUp();
        pad.Update();
        std::filesystem::current_path(previous);
    }

    TinyRect Track(SetupVolumes::Which which) const { return pad.getSetupVolumesProperty().TrackRect(which); }
    bool FileExists() const
    {
        return std::filesystem::exists(directory.path() / ".xelo_isolated_storage" / "Settings.txt");
    }
    static int Stored(SetupVolumes::Which which)
    {
        // Reads through a fresh object, so the result comes from the disk and not from memory.
        // Read creates a missing file, so FileExists must be checked before this is called.
        PlayerSettings stored;
        stored.Read();
        return which == SetupVolumes::Music ? stored.getMusicVolumeProperty() : stored.getSoundVolumeProperty();
    }

    PlayerSettings settings;
    const std::filesystem::path previous = std::filesystem::current_path();
    TestSupport::TempDir directory{"torvel-volumes"};
};

TEST_F(SetupVolumesTest, ADragSetsTheVolumeAndIsSavedWhenLetGo)
{
    const TinyRect music = Track(SetupVolumes::Music);
    const int y = (music.Top + music.Bottom) / 2;
    // 11 and 113, scaled by Zoom, are the ends of the knob's travel; halfway between them the
    // volume is 50.
    const int left = music.Left + static_cast<int>(11 * SetupVolumes::Zoom);
    const int right = music.Left + static_cast<int>(113 * SetupVolumes::Zoom);
    Mouse(TinyPoint{(left + right) / 2, y});
    pad.Update();
    EXPECT_EQ(settings.getMusicVolumeProperty(), 50);
    EXPECT_FALSE(FileExists()) << "a drag is not written on every update";
    // The drag stays with the music slider even when it strays over the sound row, and
    // beyond the end of the travel the volume is the end's.
    const TinyRect soundTrack = Track(SetupVolumes::Sound);
    Mouse(TinyPoint{left - 40, (soundTrack.Top + soundTrack.Bottom) / 2});
    pad.Update();
    EXPECT_EQ(settings.getMusicVolumeProperty(), 0);
    EXPECT_EQ(settings.getSoundVolumeProperty(), PlayerSettings::DefaultSoundVolume);
    MouseUp();
    // The release must save the volume without counting as a button press.
    EXPECT_EQ(Step(), Glyph::None);
    EXPECT_EQ(Stored(SetupVolumes::Music), 0);
    EXPECT_EQ(Stored(SetupVolumes::Sound), PlayerSettings::DefaultSoundVolume);
}

TEST_F(SetupVolumesTest, ASteppedVolumeIsSavedAtOnceAndStopsAtTheEnds)
{
    // A separate object, not the pad's, which changes the same settings.
    SetupVolumes volumes;
    volumes.setSettingsProperty(&settings);
    // From the default 100, one key step down gives 95. Adding 50 would then make 145, which stops
    // at 100.
    volumes.Step(SetupVolumes::Sound, -SetupVolumes::KeyStep);
    EXPECT_EQ(settings.getSoundVolumeProperty(), 95);
    EXPECT_EQ(Stored(SetupVolumes::Sound), 95);
    volumes.Step(SetupVolumes::Sound, 50);
    EXPECT_EQ(settings.getSoundVolumeProperty(), 100);
}

TEST_F(SetupVolumesTest, TheSlidersAreShownOnBothSetupScreensOnly)
{
    for (Phase phase : {Phase::MainSetup, Phase::PlaySetup, Phase::Init, Phase::Pause}) {
        pad.setPhaseProperty(phase);
        // The recorder keeps adding parts, so without this each phase would also count those drawn
        // before it.
        pixmap.parts.clear();
        pad.Draw();
        const bool setup = phase == Phase::MainSetup || phase == Phase::PlaySetup;
        // One gauge frame per volume slider (the tilt slider is off by default).
        EXPECT_EQ(pixmap.parts.size(), setup ? 2u : 0u) << static_cast<int>(phase);
    }
}

} // namespace
} // namespace TorvelTest
