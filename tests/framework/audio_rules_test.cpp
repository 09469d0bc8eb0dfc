// How volume, pan and pitch reach the mixer's track controls.
#include "Microsoft/Xna/Framework/Audio/AudioRules.h"
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "sound_test_wav.h"

#include <SDL3_mixer/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Microsoft::Xna::Framework::Audio;

TEST(AudioRules, PitchMapsToAnOctaveEachWay)
{
    struct Case {
        float pitch;
        float ratio;
    };
    const Case cases[] = {{-1.0f, 0.5f}, {-0.5f, 0.75f}, {0.0f, 1.0f}, {0.5f, 1.5f}, {1.0f, 2.0f}, {-0.25f, 0.875f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(AudioRules::PitchToFrequencyRatio(c.pitch), c.ratio) << c.pitch;
    }
    EXPECT_FLOAT_EQ(AudioRules::PitchToFrequencyRatio(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    // Out-of-range pitches are clamped by the instance; the rule itself never goes below 1 %.
    EXPECT_FLOAT_EQ(AudioRules::PitchToFrequencyRatio(-3.0f), 0.01f);
}

TEST(AudioRules, PanOnlyAttenuatesTheFarSide)
{
    struct Case {
        float pan;
        float left;
        float right;
    };
    // The near side keeps full gain and the far side gets 1 minus the size of the pan: -0.25
    // leaves the left at 1 and lowers the right to 0.75.
    const Case cases[] = {
        {-1.0f, 1.0f, 0.0f}, {-0.25f, 1.0f, 0.75f}, {0.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 1.0f}, {1.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        const StereoGains gains = AudioRules::PanToStereoGains(c.pan);
        EXPECT_FLOAT_EQ(gains.Left, c.left) << c.pan;
        EXPECT_FLOAT_EQ(gains.Right, c.right) << c.pan;
    }
    // A NaN pan is treated as centred, so both sides stay at full gain.
    const StereoGains nan = AudioRules::PanToStereoGains(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(nan.Left, 1.0f);
    EXPECT_FLOAT_EQ(nan.Right, 1.0f);
}

namespace {

// A loaded effect and an instance on the dummy audio driver.
class TrackControls : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The master volume is static and outlives a test, so it is put back to 1 before gains are
        // measured.
        SoundEffect::setMasterVolumeProperty(1.0f);
        sound_test::WriteToneWav(folder.path() / "tone.wav", 0.5);
        effect = std::make_unique<SoundEffect>((folder.path() / "tone.wav").string());
        instance = std::make_unique<SoundEffectInstance>(effect->CreateInstance());
    }
    void TearDown() override
    {
        // The instance goes before the effect that created it.
        instance.reset();
        effect.reset();
    }

    MIX_Track* Track() const { return instance->getNativeTrackHandle(); }

    sound_test::TempFolder folder;
    std::unique_ptr<SoundEffect> effect;
    std::unique_ptr<SoundEffectInstance> instance;
};

} // namespace

TEST_F(TrackControls, PitchIsClampedAndReachesThePlayingTrackAtOnce)
{
    // The pitch is set before there is playback, so the ratio read after Play shows that Play
    // applies the stored, clamped value: 3 becomes 1, which is a ratio of 2.
    instance->setPitchProperty(3.0f);
    EXPECT_FLOAT_EQ(instance->getPitchProperty(), 1.0f);
    instance->Play();
    ASSERT_NE(Track(), nullptr);
    EXPECT_FLOAT_EQ(MIX_GetTrackFrequencyRatio(Track()), 2.0f);

    // From here the sound is playing, and each set must change the track without another Play.
    instance->setPitchProperty(-0.5f);
    EXPECT_FLOAT_EQ(MIX_GetTrackFrequencyRatio(Track()), 0.75f);
    instance->setPitchProperty(-7.0f);
    EXPECT_FLOAT_EQ(instance->getPitchProperty(), -1.0f);
    EXPECT_FLOAT_EQ(MIX_GetTrackFrequencyRatio(Track()), 0.5f);
}

TEST_F(TrackControls, VolumeIsClampedAndMultipliedByTheMasterVolume)
{
    struct Case {
        float set;
        float stored;
    };
    for (const Case& c : {Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{0.3f, 0.3f}}) {
        instance->setVolumeProperty(c.set);
        EXPECT_FLOAT_EQ(instance->getVolumeProperty(), c.stored) << c.set;
    }
    // Pan is limited to -1..1 in the same way; volume has the narrower range 0..1.
    instance->setPanProperty(-4.0f);
    EXPECT_FLOAT_EQ(instance->getPanProperty(), -1.0f);
    instance->setPanProperty(4.0f);
    EXPECT_FLOAT_EQ(instance->getPanProperty(), 1.0f);

    // The track gain is the product of both volumes, here 0.5 * 0.5 = 0.25.
    SoundEffect::setMasterVolumeProperty(0.5f);
    instance->setVolumeProperty(0.5f);
    instance->Play();
    ASSERT_NE(Track(), nullptr);
    EXPECT_FLOAT_EQ(MIX_GetTrackGain(Track()), 0.25f);

    // A new master volume waits until the instance next applies its gain.
    SoundEffect::setMasterVolumeProperty(1.0f);
    EXPECT_FLOAT_EQ(MIX_GetTrackGain(Track()), 0.25f);
    // Setting the pan makes the instance apply its gain again, which picks up the new master
    // volume: 0.5 * 1.0 = 0.5.
    instance->setPanProperty(0.0f);
    EXPECT_FLOAT_EQ(MIX_GetTrackGain(Track()), 0.5f);
}

TEST_F(TrackControls, MasterVolumeIsClampedAndANaNVolumeIsHeardAsSilence)
{
    SoundEffect::setMasterVolumeProperty(1.5f);
    EXPECT_FLOAT_EQ(SoundEffect::getMasterVolumeProperty(), 1.0f);
    SoundEffect::setMasterVolumeProperty(-0.5f);
    EXPECT_FLOAT_EQ(SoundEffect::getMasterVolumeProperty(), 0.0f);
    // With the master back at 1, a gain of 0 below can come only from the NaN volume.
    SoundEffect::setMasterVolumeProperty(1.0f);

    instance->Play();
    // NaN passes the clamp and is stored as it is, so the getter returns NaN while the mixer is
    // given 0.
    instance->setVolumeProperty(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(instance->getVolumeProperty()));
    EXPECT_FLOAT_EQ(MIX_GetTrackGain(Track()), 0.0f);
}
