#include "ForwardingBackend.h"
#include "HeadlessSdl.h"

#include "Microsoft/Xna/Framework/Game.h"
#include "XELO/Internal/Backends/IFrameClock.h"

#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <any>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using Microsoft::Xna::Framework::ExitingEventArgs;
using Microsoft::Xna::Framework::Game;
using Microsoft::Xna::Framework::GameTime;
using System::TimeSpan;
using XELO::Internal::Backends::IFrameClock;

constexpr std::uint64_t nsPerMs = 1000000;

// A nanosecond clock that only moves when the game "works" or the loop sleeps.
class FakeClock : public IFrameClock {
  public:
    std::uint64_t GetTicksNS() override { return now; }
    void DelayNS(std::uint64_t ns) override
    {
        delays.push_back(ns);
        // A sleep to the end of time leaves the clock at its end, as a real one would.
        const std::uint64_t longest = std::numeric_limits<std::uint64_t>::max();
        now = ns + oversleep > longest - now ? longest : now + ns + oversleep;
        if (onDelay) {
            onDelay(ns);
        }
    }

    std::uint64_t now = 1000 * nsPerMs;
    std::uint64_t oversleep = 0;
    std::vector<std::uint64_t> delays;
    std::function<void(std::uint64_t)> onDelay;
};

// Counts presents on the way to the real backend.
class CountingBackend : public TestSupport::ForwardingBackend {
  public:
    void Present() override
    {
        ++presents;
        ForwardingBackend::Present();
    }
    int presents = 0;
};

// The time one update was given, in whole milliseconds; the division from ticks drops fractions,
// so 16.67 ms is stored as 16.
struct FrameSeen {
    std::int64_t totalMs;
    std::int64_t elapsedMs;
    bool slow;
};

// Counts hooks, spends the scripted work time of each frame on the fake clock and exits after N frames.
class CountingGame : public Game {
  public:
    explicit CountingGame(int frameCount) : frames(frameCount)
    {
        auto owned = std::make_unique<FakeClock>();
        // The raw pointer has to be taken before the move empties the unique_ptr. The game owns
        // the clock from then on, and this pointer is just a view of it.
        clock = owned.get();
        setFrameClockInternal(std::move(owned));
        backend = TestSupport::WrapBackend<CountingBackend>(getGraphicsDeviceProperty());
    }

    std::string GetTypeName() const override { return "CountingGame"; }

    void Update(GameTime& time) override
    {
        // Recorded before any work is spent, so work done in frame n shows up in the entry for
        // frame n + 1. It also comes before the callback, so a frame whose callback throws is
        // still counted.
        seen.push_back({time.getTotalGameTimeProperty().getTicksProperty() / TimeSpan::TicksPerMillisecond,
                        time.getElapsedGameTimeProperty().getTicksProperty() / TimeSpan::TicksPerMillisecond,
                        time.getIsRunningSlowlyProperty()});
        const std::size_t frame = seen.size() - 1;
        if (onUpdate) {
            onUpdate(static_cast<int>(frame));
        }
        // Frames past the end of the script cost no time.
        clock->now += frame < work.size() ? work[frame] : 0;
        // Exit is called from inside the last wanted update; that frame is still drawn and
        // presented, which is why the draw and present counts match the update count.
        if (static_cast<int>(seen.size()) >= frames) {
            Exit();
        }
    }
    void Draw(const GameTime&) override { ++draws; }
    void OnDeactivated(std::any sender, System::EventArgs) override
    {
        ++deactivated;
        // Once false this stays false, so a single wrong sender is remembered. The any_cast needs
        // the stored type to be exactly Game*; a pointer of the derived type would throw.
        senderWasHost = senderWasHost && std::any_cast<Game*>(sender) == this;
    }
    void OnActivated(std::any sender, System::EventArgs) override
    {
        ++activated;
        senderWasHost = senderWasHost && std::any_cast<Game*>(sender) == this;
    }

    int frames;
    FakeClock* clock = nullptr;
    CountingBackend* backend = nullptr;
    std::vector<std::uint64_t> work; // nanoseconds per frame
    std::vector<FrameSeen> seen;
    std::function<void(int)> onUpdate;
    int draws = 0;
    int deactivated = 0;
    int activated = 0;
    bool senderWasHost = true;
};

class HostLoop : public ::testing::Test {
  protected:
    void SetUp() override { TestSupport::UseHeadlessDrivers(); }
};

void pushEvent(SDL_EventType type)
{
    SDL_Event event{};
    event.type = type;
    // A failed ASSERT returns from this helper but does not stop the test that called it.
    ASSERT_TRUE(SDL_PushEvent(&event)) << SDL_GetError();
}

TEST_F(HostLoop, RunsExactlyOneUpdateDrawAndPresentPerFrameAndRaisesExitingOnce)
{
    CountingGame game(5);
    int exiting = 0;
    System::Object* exitSender = nullptr;
    game.Exiting += [&](System::Object* sender, const ExitingEventArgs& args) {
        ++exiting;
        exitSender = sender;
        EXPECT_FALSE(args.Cancel_);
    };
    game.Run();
    EXPECT_EQ(game.seen.size(), 5u);
    EXPECT_EQ(game.draws, 5);
    EXPECT_EQ(game.backend->presents, 5);
    EXPECT_EQ(exiting, 1);
    // Both sides are compared as base-class pointers, so this checks that the sender is this very
    // game object.
    EXPECT_EQ(exitSender, &game);
}

TEST_F(HostLoop, EachFrameSeesTheMeasuredLengthOfThePreviousOne)
{
    struct Case {
        const char* name;
        double targetMs;
        std::uint64_t oversleepNs;
        std::vector<std::uint64_t> workNs;
        std::vector<FrameSeen> expected;
        std::vector<std::uint64_t> delaysNs;
    };
    constexpr std::uint64_t ms = nsPerMs;
    const std::vector<Case> cases = {
        // 12 ms of work sleeps 38; 70 ms is slow and unslept; exactly 50 ms is on time with nothing to sleep.
        {"game target",
         50.0,
         0,
         {12 * ms, 70 * ms, 50 * ms, 0},
         {{0, 50, false}, {50, 50, false}, {120, 70, true}, {170, 50, false}},
         {38 * ms, 50 * ms}},
        // The sleep takes the fraction of a millisecond the work left: 12.4 ms of work sleeps 37.6.
        {"fractional work", 50.0, 0, {12400000, 0}, {{0, 50, false}, {50, 50, false}}, {37600000, 50 * ms}},
        // Work a fraction past the target is slow, and is not made up for by a shorter next frame.
        {"just late", 50.0, 0, {50100000, 0, 0},
         {{0, 50, false}, {50, 50, true}, {100, 50, false}}, {50 * ms, 50 * ms}},
        // The platform oversleeping shows up in the next frame's elapsed time.
        {"oversleep", 50.0, 3 * ms, {12 * ms, 12 * ms}, {{0, 50, false}, {53, 53, false}}, {38 * ms, 38 * ms}},
        // A fractional target sleeps to the fraction (16.6666 - 10 -> 6.6666, the target
        // held in 100 ns ticks), and the whole milliseconds the game sees add up to the
        // time that passed: 16, then 17.
        {"sixty per second",
         1000.0 / 60.0,
         0,
         {10 * ms, 0, 0},
         {{0, 16, false}, {16, 16, false}, {33, 17, false}},
         {6666600, 16666600, 16666600}},
        // A zero target never sleeps and any positive work is slow.
        {"no target", 0.0, 0, {5 * ms, 0, 7 * ms}, {{0, 0, false}, {5, 5, true}, {5, 0, false}}, {}},
        // A target longer than the clock can count sleeps as long as it can count rather than a wrapped-around time.
        {"beyond the clock's range",
         2.0e13,
         0,
         {0},
         {{0, 20000000000000, false}},
         {std::numeric_limits<std::uint64_t>::max()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingGame game(static_cast<int>(c.workNs.size()));
        game.setTargetElapsedTimeProperty(TimeSpan::FromMilliseconds(c.targetMs));
        game.clock->oversleep = c.oversleepNs;
        game.work = c.workNs;
        game.Run();
        ASSERT_EQ(game.seen.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(game.seen[i].totalMs, c.expected[i].totalMs);
            EXPECT_EQ(game.seen[i].elapsedMs, c.expected[i].elapsedMs);
            EXPECT_EQ(game.seen[i].slow, c.expected[i].slow);
        }
        EXPECT_EQ(game.clock->delays, c.delaysNs);
    }
}

TEST_F(HostLoop, QuitEventStillLetsTheCurrentFrameFinish)
{
    // The limit of 100 is a backstop: if the quit event were ignored, the run would still end and
    // the count of 3 would fail.
    CountingGame game(100);
    game.onUpdate = [](int frame) {
        if (frame == 1) {
            pushEvent(SDL_EVENT_QUIT);
        }
    };
    int exiting = 0;
    game.Exiting += [&](System::Object*, const ExitingEventArgs&) { ++exiting; };
    game.Run();
    // Pushed during frame 1's update, drained at the start of frame 2, which still runs in full.
    EXPECT_EQ(game.seen.size(), 3u);
    EXPECT_EQ(game.draws, 3);
    EXPECT_EQ(game.backend->presents, 3);
    EXPECT_EQ(exiting, 1);
}

TEST_F(HostLoop, BackgroundPausesTheLoopWithoutAdvancingTime)
{
    CountingGame game(3);
    game.work = {10 * nsPerMs, 10 * nsPerMs, 10 * nsPerMs};
    game.onUpdate = [](int frame) {
        if (frame == 0) {
            pushEvent(SDL_EVENT_WILL_ENTER_BACKGROUND);
        }
    };
    int pausedTurns = 0;
    game.clock->onDelay = [&](std::uint64_t ns) {
        if (ns == 16 * nsPerMs && ++pausedTurns == 3) {
            pushEvent(SDL_EVENT_DID_ENTER_FOREGROUND);
        }
    };
    game.Run();
    ASSERT_EQ(game.seen.size(), 3u);
    EXPECT_EQ(game.deactivated, 1);
    EXPECT_EQ(game.activated, 1);
    EXPECT_TRUE(game.senderWasHost);
    EXPECT_EQ(pausedTurns, 3);
    // The paused turns neither update nor draw, and the clock the game sees does not count them.
    EXPECT_EQ(game.draws, 3);
    EXPECT_EQ(game.seen[1].totalMs, 50);
    EXPECT_EQ(game.seen[1].elapsedMs, 50);
    EXPECT_EQ(game.seen[2].totalMs, 100);
}

TEST_F(HostLoop, ExceptionFromUpdateEndsRunWithoutExiting)
{
    CountingGame game(10);
    game.onUpdate = [](int frame) {
        if (frame == 2) {
            throw std::runtime_error("update failed");
        }
    };
    int exiting = 0;
    game.Exiting += [&](System::Object*, const ExitingEventArgs&) { ++exiting; };
    EXPECT_THROW(game.Run(), std::runtime_error);
    EXPECT_EQ(game.seen.size(), 3u);
    // Frames 0 and 1 were drawn; frame 2 was recorded but threw before its draw.
    EXPECT_EQ(game.draws, 2);
    EXPECT_EQ(exiting, 0);
}

TEST_F(HostLoop, FrameRateConversions)
{
    struct Case {
        int fps;
        double ms;
    };
    // Zero and negative rates give 0 ms, which avoids dividing by zero and a negative frame time.
    for (const Case& c : std::vector<Case>{{20, 50.0}, {60, 1000.0 / 60.0}, {0, 0.0}, {-5, 0.0}}) {
        EXPECT_DOUBLE_EQ(Game::fpsToMillisecondsPerFrame(c.fps), c.ms) << c.fps;
    }
    CountingGame game(1);
    EXPECT_DOUBLE_EQ(game.getTargetMsFrameTimeProperty(), 50.0);
    EXPECT_DOUBLE_EQ(game.getTargetFPSProperty(), 20.0);
    game.setTargetElapsedTimeProperty(TimeSpan::Zero);
    EXPECT_DOUBLE_EQ(game.getTargetFPSProperty(), 0.0);
    // This is -1 ms. A plain 1000 / ms would give -1000, but a target that is not positive must
    // read as 0 frames per second.
    game.setTargetElapsedTimeProperty(TimeSpan(-10000));
    EXPECT_DOUBLE_EQ(game.getTargetFPSProperty(), 0.0);
}

TEST_F(HostLoop, WindowTitleFollowsTheSdlWindow)
{
    // With no SDL window attached, setting the title must do nothing and reading it must give an
    // empty string.
    Microsoft::Xna::Framework::GameWindow unbound;
    EXPECT_NO_THROW(unbound.setTitleProperty("ignored"));
    EXPECT_EQ(unbound.getTitleProperty(), "");

    CountingGame game(1);
    auto& window = game.getWindowProperty();
    ASSERT_EQ(window.getWindowInternal(), game.getGraphicsDeviceProperty().GetWindowInternal());
    EXPECT_EQ(window.getTitleProperty(), "Game");
    window.setTitleProperty("Torvel Glimo");
    EXPECT_EQ(window.getTitleProperty(), "Torvel Glimo");
    // Asks SDL directly, so a title merely cached in the wrapper would not pass.
    EXPECT_STREQ(SDL_GetWindowTitle(window.getWindowInternal()), "Torvel Glimo");
}

TEST_F(HostLoop, ContentManagerIsBoundToTheDevice)
{
    CountingGame game(1);
    EXPECT_EQ(game.getContentProperty().getRootDirectoryProperty(), "Content");
    EXPECT_EQ(game.getContentProperty().getGraphicsDeviceInternal(), &game.getGraphicsDeviceProperty());
    EXPECT_FALSE(game.getIsMouseVisibleProperty());
    // A tick is 100 ns, so 500000 ticks are the default 50 ms target.
    EXPECT_EQ(game.getTargetElapsedTimeProperty().getTicksProperty(), 500000);
    EXPECT_EQ(game.getInactiveSleepTimeProperty().getTicksProperty(), 0);
}

} // namespace
