#pragma once

#include "SoundRecorder.h"
#include "decor_world.h"

namespace TorvelTest {

using Hosting::SoundRecorder;
using WindowsPhoneTorvelGlimo::ISound;

// The emptied scene world of SceneTest, heard through a SoundRecorder.
class WorldSoundTest : public SceneTest {
  protected:
    SoundRecorder sound;

    void SetUp() override
    {
        SceneTest::SetUp();
        Bind();
    }

    // For tables of cases: a fresh world and an empty recording.
    void Reset()
    {
        ResetWorld();
        Bind();
    }

  private:
    void Bind()
    {
        sound.calls.clear();
        decor->m_sound = &sound;
        decor->m_voyageIcon = -1;
    }
};

} // namespace TorvelTest
