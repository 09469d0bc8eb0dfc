// Time per whole frame of play (the game's update, its draw and the present) on
// mission 1 and on the mission with the most moving objects, through the real
// game object on SDL's offscreen video driver with its default renderer.
// The logging is raised to warnings so that the figures are the game's, not the
// log's.
//
// On OpenGL the offscreen driver's buffer swap does not make the driver carry
// out the queued drawing: without the glFinish below a frame seems to cost a
// fraction of what it does, and the queued work piles up in memory (more than a
// gigabyte after 10 000 frames). With it the memory stays flat, so that growth
// is the driver's queue, not the game's.

#include "WindowsPhoneTorvelGlimo/Game1.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "XELO/Logger.h"

#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::Game1;
using Phase = WindowsPhoneTorvelGlimo::Def::Phase;

// The game in a temporary working directory that sees the built Content and worlds.
class Session {
  public:
    Session()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        previous = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("torvel-frame-bench-" + std::to_string(SDL_GetTicksNS()));
        std::filesystem::create_directories(dir);
        std::filesystem::create_directory_symlink(std::filesystem::path(TORVEL_RUN_DIR) / "Content", dir / "Content");
        std::filesystem::create_directory_symlink(std::filesystem::path(TORVEL_RUN_DIR) / "worlds", dir / "worlds");
        std::filesystem::current_path(dir);
        game = std::make_unique<Game1>();
        // The first update starts the loading; the first change of phase finishes it.
        game->Update(time);
        if (RendererName() == "opengl") {
            finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        }
        XELO::Logger::SetMinimumLevel(XELO::LogLevel::WARN);
    }
    ~Session()
    {
        game.reset();
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void Play(int mission)
    {
        game->SetPhase(Phase::Play, -2);
        game->StartMission(mission);
    }

    void Frame()
    {
        game->Update(time);
        game->Draw(time);
        game->getGraphicsDeviceProperty().Present();
        if (finish != nullptr) {
            finish();
        }
        time.setTotalGameTimeProperty(time.getTotalGameTimeProperty() + System::TimeSpan(500000));
    }

    std::string RendererName() const
    {
        const char* name = SDL_GetRendererName(game->getGraphicsDeviceProperty().GetRendererInternal());
        return name ? name : "unknown";
    }

    std::unique_ptr<Game1> game;

  private:
    std::filesystem::path previous;
    std::filesystem::path dir;
    Microsoft::Xna::Framework::GameTime time;
    void (*finish)() = nullptr;
};

Session& TheSession()
{
    static Session session;
    return session;
}

// The process's resident and peak memory in MB, from /proc.
double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == field + ":") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

int CountObjects(const Decor& decor)
{
    int count = 0;
    for (const Decor::MoveObject& object : decor.m_moveObject) {
        count += object.type != 0 ? 1 : 0;
    }
    return count;
}

// The built mission with the most moving objects.
int BusiestMission()
{
    Session& session = TheSession();
    int best = 1;
    int most = -1;
    for (int mission = 1; mission < 200; mission++) {
        if (!std::filesystem::exists(WindowsPhoneTorvelGlimo::Worlds::GetWorldFilename(0, mission))) {
            continue;
        }
        session.game->getDecorProperty().Read(0, mission, false);
        const int count = CountObjects(session.game->getDecorProperty());
        if (count > most) {
            most = count;
            best = mission;
        }
    }
    return best;
}

void PlayFrames(benchmark::State& state, int mission)
{
    Session& session = TheSession();
    session.Play(mission);
    // Past the mission's first frames, whose pictures are still being uploaded.
    for (int i = 0; i < 20; i++) {
        session.Frame();
    }
    const double before = StatusMegabytes("VmRSS");
    for (auto _ : state) {
        session.Frame();
    }
    // Memory that grows with the frames drawn shows here, not in the time.
    state.counters["rss_MB"] = StatusMegabytes("VmRSS");
    state.counters["rss_growth_MB"] = StatusMegabytes("VmRSS") - before;
    state.counters["peak_MB"] = StatusMegabytes("VmHWM");
    state.SetLabel("mission " + std::to_string(mission) + ", " +
                   std::to_string(CountObjects(session.game->getDecorProperty())) + " objects, renderer " +
                   session.RendererName());
}

void BM_FrameMission1(benchmark::State& state)
{
    PlayFrames(state, 1);
}

void BM_FrameBusiestMission(benchmark::State& state)
{
    static const int busiest = BusiestMission();
    PlayFrames(state, busiest);
}

BENCHMARK(BM_FrameMission1)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FrameBusiestMission)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
