// Rides and swims replayed as the game runs them (world step, then the drawing)
// on small worlds loaded from world-file text: taking a vehicle, driving or
// flying it, the engine sounds, leaving it where it can be parked, and running
// out of air.

#include "replay_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ReplayTest;
using Replay::FrameInput;
using WindowsPhoneTorvelGlimo::SoundId;
using WindowsPhoneTorvelGlimo::CellIcon::DeepWater;
using WindowsPhoneTorvelGlimo::CellIcon::WaterSurface;
using WindowsPhoneTorvelGlimo::ElementIcon::ParkedHelicopter;
using WindowsPhoneTorvelGlimo::ElementIcon::ParkedJeep;

namespace {

constexpr int FloorRow = 10;
constexpr int StandY = (FloorRow - 1) * 64 + Decor::GLIMOOFFY;

FrameInput Input(int dx = 0, int dy = 0, int keys = 0, bool action = false)
{
    FrameInput input;
    input.steerX = dx;
    input.steerY = dy;
    input.keys = keys;
    if (action) {
        input.button = Def::ButtonGlyph::PlayAction;
    }
    return input;
}

int Count(const Decor& d, ObjectType type)
{
    return static_cast<int>(std::count_if(std::begin(d.m_moveObject), std::end(d.m_moveObject),
                                          [type](const Decor::MoveObject& o) { return o.type == type; }));
}

// The looping sounds started since the recording was last looked at, in order.
std::vector<int> Played(Replay::Session& session)
{
    return session.Sound().Played();
}

bool Heard(const std::vector<int>& played, SoundId sound)
{
    return std::find(played.begin(), played.end(), ToInt(sound)) != played.end();
}

TEST(VehicleReplay, HelicopterIsTakenFlownLandedAndParkedWithItsEngineSounds)
{
    FixtureWorld world;
    world.Row(0, 30, FloorRow);
    world.StartAt({266, StandY});
    world.Object(ObjectType::ParkedHelicopter, {256, StandY - 2}, Def::CHELEMENT, ParkedHelicopter);
    Replay::Session session(0);
    Start(session, world);
    const Decor& d = session.World();

    std::vector<int> heard;
    const auto step = [&](const FrameInput& input) {
        session.Step(input);
        const std::vector<int> played = Played(session);
        heard.insert(heard.end(), played.begin(), played.end());
    };

    step(Input(0, 0, 0, true));
    ASSERT_TRUE(d.m_glimoHelico);
    EXPECT_EQ(Count(d, ObjectType::ParkedHelicopter), 0);
    EXPECT_TRUE(Heard(heard, SoundId::HelicopterStart));
    EXPECT_EQ(d.m_glimoMotorSound, ToInt(SoundId::HelicopterLow));

    for (int i = 0; i < 20; i++) {
        step(Input(0, 0, Def::KEY_JUMP));
    }
    EXPECT_LT(d.m_glimoPos.Y, StandY - 60);
    EXPECT_EQ(d.m_glimoMotorSound, ToInt(SoundId::HelicopterHigh));
    for (int i = 0; i < 15; i++) {
        step(Input(1));
    }
    EXPECT_GT(d.m_glimoPos.X, 266 + 40); // speeding up by half a pixel a frame

    // Let go: it sinks slowly back to the floor and settles there.
    int frames = 0;
    while (d.m_glimoPos.Y < StandY && frames < 400) {
        step(Input());
        frames++;
    }
    step(Input());
    EXPECT_EQ(d.m_glimoPos.Y, StandY);
    EXPECT_EQ(d.m_glimoAction, Def::ACTION_STOP);
    EXPECT_EQ(d.m_glimoMotorSound, ToInt(SoundId::HelicopterLow));

    heard.clear();
    step(Input(0, 0, 0, true));
    EXPECT_FALSE(d.m_glimoHelico);
    EXPECT_EQ(Count(d, ObjectType::ParkedHelicopter), 1);
    EXPECT_TRUE(Heard(heard, SoundId::HelicopterStop));
    EXPECT_EQ(d.m_glimoMotorSound, 0);
}

TEST(VehicleReplay, JeepDrivesOffALedgeTiltingAndLandsOnTheFloorBelow)
{
    FixtureWorld world;
    world.Row(0, 8, FloorRow);
    world.Row(0, 30, FloorRow + 3);
    world.StartAt({200, StandY});
    world.Object(ObjectType::ParkedJeep, {192, StandY - 2}, Def::CHELEMENT, ParkedJeep);
    Replay::Session session(0);
    Start(session, world);
    const Decor& d = session.World();

    session.Step(Input(0, 0, 0, true));
    ASSERT_TRUE(d.m_glimoJeep);
    int steepest = 0;
    bool landed = false;
    for (int i = 0; i < 60 && !landed; i++) {
        session.Step(Input(1));
        steepest = std::max(steepest, d.m_glimoRealRotation);
        landed = d.m_glimoPos.Y == StandY + 3 * 64 && d.m_glimoVitesseY == 0.0;
    }
    EXPECT_TRUE(landed);
    // Over the edge the front wheels lose the road first: the jeep noses down.
    EXPECT_GT(steepest, 0);
    for (int i = 0; i < 30; i++) {
        session.Step(Input());
    }
    EXPECT_EQ(d.m_glimoVitesseX, 0.0);
    EXPECT_EQ(d.m_glimoRealRotation, 0);

    session.Step(Input(0, 0, 0, true));
    EXPECT_FALSE(d.m_glimoJeep);
    EXPECT_EQ(Count(d, ObjectType::ParkedJeep), 1);
    EXPECT_TRUE(Heard(Played(session), SoundId::EngineStop));
}

TEST(VehicleReplay, ADrownedHeroRestartsWithALifeLess)
{
    FixtureWorld world;
    world.Row(0, 30, FloorRow);
    for (int x = 0; x <= 30; x++) {
        world.Cell(x, 4, WaterSurface);
        for (int y = 5; y < FloorRow; y++) {
            world.Cell(x, y, DeepWater);
        }
    }
    world.StartAt({200, StandY});
    Replay::Session session(0);
    Start(session, world);
    const Decor& d = session.World();
    const int lives = d.m_nbVies;

    int frames = 0;
    while (d.m_glimoAction != Def::ACTION_DROWN && frames < 600) {
        session.Step(Input(0, 1)); // kept down on the bottom, away from the air
        frames++;
    }
    ASSERT_EQ(d.m_glimoAction, Def::ACTION_DROWN);
    EXPECT_GE(frames, 495);
    EXPECT_LE(frames, 505);
    for (int i = 0; i < 200 && !d.m_glimoFocus; i++) {
        session.Step(Input());
    }
    EXPECT_TRUE(d.m_glimoFocus);
    EXPECT_EQ(d.m_nbVies, lives - 1);
    EXPECT_EQ(session.World().IsTerminated(), 0);
}

} // namespace
