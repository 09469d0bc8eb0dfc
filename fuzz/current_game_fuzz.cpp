// A mission in progress of any bytes is resumed as the game resumes it. What it
// loads must save, load and save again to the same text, and then play.
#include "FuzzSupport.h"

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using WindowsPhoneTorvelGlimo::Decor;

constexpr int Steps = 60;
constexpr int DrawEvery = 5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TorvelFuzz::World world;
    Decor& decor = *world.decor;
    TorvelFuzz::PutFile(std::filesystem::path(".xelo_isolated_storage") /
                            WindowsPhoneTorvelGlimo::Worlds::getCurrentGameFilenameProperty(),
                        data, size);
    if (!decor.CurrentRead()) {
        return 0;
    }
    const std::string saved = decor.CurrentText();
    if (!decor.CurrentLoad(saved)) {
        std::fprintf(stderr, "a saved mission was not loaded back\n");
        std::abort();
    }
    if (decor.CurrentText() != saved) {
        std::fprintf(stderr, "a saved mission loaded back differently\n");
        std::abort();
    }
    for (int step = 0; step < Steps && decor.IsTerminated() == 0; step++) {
        decor.KeyChange(step % 9 == 0 ? WindowsPhoneTorvelGlimo::Def::KEY_JUMP : 0);
        decor.SetSpeedX(step < Steps / 2 ? 1.0 : -1.0);
        decor.MoveStep();
        if (step % DrawEvery == 0) {
            decor.Build();
        }
    }
    return 0;
}
