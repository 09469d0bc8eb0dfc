// Steps per second of the world engine on the busiest generated mission (the one
// with the most moving objects), played by the seeded random player of the soak
// tests: MoveStep alone, and MoveStep with the frame drawn into the recording
// drawing service, as the replay tool runs it. "steps/s" is the figure to read.

#include "PlayerSetup.h"
#include "RandomPlayer.h"
#include "Session.h"
#include "WorldFile.h"

#include "XELO/Logger.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

struct Busiest {
    std::string path;
    int objects = -1;
};

Busiest FindBusiestMission()
{
    Busiest busiest;
    for (const auto& entry : std::filesystem::directory_iterator(TORVEL_WORLDS_DIR)) {
        const std::string path = entry.path().string();
        if (!Replay::MissionOfWorldFile(path)) {
            continue;
        }
        int objects = 0;
        for (const std::string& line : Replay::ReadWorldFile(path)) {
            objects += line.rfind("MoveObject:", 0) == 0 ? 1 : 0;
        }
        if (objects > busiest.objects || (objects == busiest.objects && path < busiest.path)) {
            busiest = {path, objects};
        }
    }
    return busiest;
}

const Busiest& Mission()
{
    static const Busiest busiest = [] {
        XELO::Logger::SetMinimumLevel(XELO::LogLevel::WARN);
        Busiest b = FindBusiestMission();
        std::cerr << "busiest mission: " << b.path << " (" << b.objects << " moving objects)\n";
        return b;
    }();
    return busiest;
}

void StepWorld(benchmark::State& state, bool draw)
{
    const Busiest& busiest = Mission();
    if (busiest.objects < 0) {
        state.SkipWithError("no generated mission found");
        return;
    }
    const auto world = Replay::ReadWorldFile(busiest.path);
    const int mission = *Replay::MissionOfWorldFile(busiest.path);
    const auto player = Replay::NewPlayer({}, 3, 1);
    Replay::Session session(1);
    Replay::RandomPlayer input(1);
    session.Start(world, mission, player);
    auto& decor = session.World();
    for (auto _ : state) {
        if (draw) {
            session.Step(input.Next());
        } else {
            const Replay::FrameInput in = input.Next();
            decor.SetSpeedX(in.steerX);
            decor.SetSpeedY(in.steerY);
            decor.KeyChange(in.keys);
            decor.setButtonPressedProperty(in.button);
            decor.MoveStep();
            // The animation clock still has to run, or the world would stand still in time.
            decor.m_time++;
        }
        if (decor.IsTerminated() != 0) {
            state.PauseTiming();
            session.Start(world, mission, player);
            state.ResumeTiming();
        }
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MoveStep(benchmark::State& state)
{
    StepWorld(state, false);
}

void BM_MoveStepAndBuild(benchmark::State& state)
{
    StepWorld(state, true);
}

BENCHMARK(BM_MoveStep);
BENCHMARK(BM_MoveStepAndBuild);

} // namespace

BENCHMARK_MAIN();
