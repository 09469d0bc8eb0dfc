/*
 * Checks which sound numbers and screen positions the world hands to its sound service, and how
 * the stored engine loop number follows. The table test calls the material mapping alone, while
 * the WorldSoundTest cases act on a world and read back what the recorder logged. The last test
 * builds a bare Decor to cover the time before a service is attached. Reset both empties the
 * recording and binds the recorder to the fresh world, so a looping test calls it before each
 * recording it wants to judge.
 */
#include "decor_sound_recorder.h"

#include <gtest/gtest.h>

using WindowsPhoneTorvelGlimo::SoundId;

namespace TorvelTest {
namespace {

TEST(DecorSoundEnviron, MaterialChoosesLandingAndBumpSounds)
{
    struct Case {
        int sound;
        int icon;
        int expected;
    };
    // A material owns two neighbouring results: input 3 gives the even one and input 4 the odd one
    // after it, as icon 32 gives 78 and icon 34 gives 79. An icon that belongs to no material
    // leaves the number as it was.
    const Case cases[] = {
        {3, 32, 78},
        {4, 34, 79},
        {3, 41, 78},
        {4, 143, 79},
        {3, 1, 80},
        {3, 20, 80},
        {4, 28, 81},
        {3, 90, 80},
        {4, 251, 81},
        {3, 316, 80},
        {4, 329, 81},
        {3, 284, 82},
        {4, 338, 83},
        {3, 341, 84},
        {4, 357, 85},
        {3, 215, 86},
        {4, 230, 87},
        {3, 246, 88},
        {4, 249, 89},
        {3, 107, 90},
        {3, 108, 90},
        {4, 109, 91},
        // Edge pieces of snow, sand and ice lent by the earth, stone and steel runs.
        {3, 78, 90},
        {4, 26, 91},
        {3, 250, 88},
        {4, 258, 89},
        {3, 361, 90},
        {4, 362, 89},
        {3, 231, 82},
        {4, 27, 83},
        // Mossy rock lands with the plain sounds, on its own icons as on the lent ones.
        {3, 358, 3},
        {4, 263, 4},
        // Outside every family, or next to one.
        {3, 200, 3},
        {4, 0, 4},
        {3, 29, 3},
        {4, 35, 4},
        {3, 364, 3},
        {3, -1, 3},
        // Only landing and head bump depend on the material.
        {1, 20, 1},
        {5, 32, 5},
        {80, 20, 80},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decor::SoundEnviron(c.sound, c.icon), c.expected) << "sound " << c.sound << " icon " << c.icon;
    }
}

TEST_F(WorldSoundTest, PlaySoundIsHeardWhereItHappensOnTheScrolledScreen)
{
    // Recorded positions are world minus camera: 1500 - 1200 = 300 and 3200 - 3000 = 200. A place
    // outside the view is passed on with negative coordinates, neither clamped nor dropped.
    decor->m_posDecor = {1200, 3000};
    decor->PlaySound(SoundId::Explosion, {1500, 3200});
    decor->PlaySound(SoundId::Treasure, {1000, 2900}); // left of and above the view
    EXPECT_EQ(sound.calls,
              (std::vector<SoundRecorder::Call>{SoundRecorder::PlayCall(SoundId::Explosion, {300, 200}),
                                                SoundRecorder::PlayCall(SoundId::Treasure, {-200, -100})}));
}

TEST_F(WorldSoundTest, HiddenHeroSilencesOnlyHisOwnNoises)
{
    struct Case {
        int sound;
        bool heard;
    };
    // Numbers on both sides of a change sit together, such as 25 silent, 26 heard, 27 silent, 28
    // heard, so a shifted bound shows up. The material results 78 and 91 are silenced too, while
    // 92 is not.
    const Case cases[] = {{1, false},  {7, false},  {8, true},   {10, true},  {20, false}, {25, false},
                          {26, true},  {27, false}, {28, true},  {32, false}, {33, true},  {34, false},
                          {40, false}, {41, true},  {46, false}, {49, false}, {50, true},  {63, true},
                          {64, false}, {65, false}, {66, true},  {78, false}, {91, false}, {92, true}};
    for (const Case& c : cases) {
        Reset();
        decor->m_glimoHide = true;
        decor->PlaySound(c.sound, {100, 100});
        EXPECT_EQ(sound.Played().size(), c.heard ? 1u : 0u) << "sound " << c.sound;

        // The same call with the hero visible is the control: the number must come through
        // unchanged, so the silence above comes from the hide flag.
        Reset();
        decor->PlaySound(c.sound, {100, 100});
        EXPECT_EQ(sound.Played(), std::vector<int>{c.sound}) << "sound " << c.sound << " not hidden";
    }
}

TEST_F(WorldSoundTest, StopSoundForgetsTheEngineLoop)
{
    decor->m_glimoMotorSound = 29;
    decor->StopSound(29);
    // Stopping one channel, even the loop's own, keeps the stored number; the call without an
    // argument sets it to 0.
    EXPECT_EQ(decor->m_glimoMotorSound, 29);
    decor->StopSound();
    EXPECT_EQ(decor->m_glimoMotorSound, 0);
    ASSERT_EQ(sound.calls.size(), 2u);
    EXPECT_EQ(sound.calls[0], SoundRecorder::StopCall(SoundId::EngineHigh));
    EXPECT_EQ(sound.calls[1].kind, SoundRecorder::Kind::StopAll);
}

TEST_F(WorldSoundTest, PosSoundMovesOnlyARunningLoop)
{
    decor->m_posDecor = {100, 50};
    decor->PosSound({400, 300});
    EXPECT_TRUE(sound.calls.empty());
    // A stored number other than 0 counts as a running loop. Its new place is camera-relative as
    // well: 400 - 100 = 300 and 300 - 50 = 250.
    decor->m_glimoMotorSound = 16;
    decor->PosSound({400, 300});
    EXPECT_EQ(sound.calls, (std::vector<SoundRecorder::Call>{{SoundRecorder::Kind::Pos, 16, {300, 250}, false}}));
}

TEST(DecorSoundUnbound, SoundsBeforeTheServiceIsBoundAreDropped)
{
    // Made without the fixture, so Bind never attaches a recorder. The calls must return quietly,
    // yet the loop number is still kept up to date.
    auto decor = std::make_unique<Decor>();
    decor->PlaySound(SoundId::Explosion, {0, 0});
    decor->m_glimoJeep = true;
    decor->AdaptMotorVehicleSound();
    EXPECT_EQ(decor->m_glimoMotorSound, 31);
    decor->StopSound();
    EXPECT_EQ(decor->m_glimoMotorSound, 0);
}

} // namespace
} // namespace TorvelTest
