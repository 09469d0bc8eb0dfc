// A mission file of any bytes is read as the game reads worlds/world001.txt,
// then played for a few hundred updates with the hero steered by a schedule
// the input chooses, drawing every few updates.
#include "FuzzSupport.h"

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

namespace {

using WindowsPhoneTorvelGlimo::Decor;

using TorvelFuzz::Def;

constexpr int Steps = 200;
constexpr int DrawEvery = 20;

// Which way and which keys at step, from the input's own hash: walks, runs,
// jumps and fires both ways, so the step meets every kind of decor it reaches.
void Steer(Decor& decor, std::uint32_t seed, int step)
{
    const std::uint32_t phase = (seed >> ((step / 40) % 8 * 4)) & 0xF;
    decor.SetSpeedX((phase & 3) == 0 ? 0.0 : (phase & 3) == 1 ? 1.0 : (phase & 3) == 2 ? -1.0 : 0.5);
    decor.SetSpeedY((phase & 4) != 0 ? 1.0 : 0.0);
    decor.KeyChange(static_cast<int>((phase >> 2) & 3) | ((step % 7 == 0) ? Def::KEY_JUMP : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TorvelFuzz::World world;
    TorvelFuzz::PutFile(WindowsPhoneTorvelGlimo::Worlds::GetWorldFilename(0, 1), data, size);
    Decor& decor = *world.decor;
    if (!decor.Read(0, 1, false)) {
        return 0;
    }
    decor.PlayPrepare(false);
    std::uint32_t seed = 2166136261u;
    for (std::size_t i = 0; i < size; i++) {
        seed = (seed ^ data[i]) * 16777619u;
    }
    for (int step = 0; step < Steps && decor.IsTerminated() == 0; step++) {
        Steer(decor, seed, step);
        decor.MoveStep();
        if (step % DrawEvery == 0) {
            decor.Build();
        }
    }
    return 0;
}
