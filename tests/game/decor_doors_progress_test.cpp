/*
 * Follows the door flags from the player's GameData into the engine, onto the map and back.
 * InitializeDoors copies them in and MemorizeDoors copies them out; between the two, OpenDoorsWin
 * reports the door a win unlocks and AdaptDoors opens doors on the map by flag or cheat. The log
 * lines serve as evidence of which door was looked at, so LogCapture has to exist before the calls
 * it watches. The last test repeats the door step on generated missions and is skipped when there
 * are none.
 */
#include "LogCapture.h"
#include "decor_world.h"

#include "WindowsPhoneTorvelGlimo/Decor.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"
#include "XELO/Logger.h"

#include <SDL3/SDL_log.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using TorvelTest::DecorFileTest;
using TorvelTest::LogCapture;
using WindowsPhoneTorvelGlimo::Decor;
using WindowsPhoneTorvelGlimo::GameData;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// Joins the captured lines, so that a failed count shows what was logged instead.
std::string Dump(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

} // namespace

TEST(DoorsProgress, FlagsTravelBetweenThePlayerAndTheWorldAndAreLogged)
{
    struct Case {
        int mission;
        std::string tail;
    };
    // The logged door is the mission plus one. Mission -1 still gives the valid index 0, while -5
    // gives -4 and 199 gives 200, both outside m_doors and therefore logged without a state.
    const Case cases[] = {
        {23, "mission=23 doorIndex=24 state=1"},         {30, "mission=30 doorIndex=31 state=0"},
        {199, "mission=199 doorIndex=200 out_of_range"}, {-1, "mission=-1 doorIndex=0 state=0"},
        {-5, "mission=-5 doorIndex=-4 out_of_range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        GameData gameData;
        int stored[Decor::m_doorsLength]{};
        stored[24] = 1;
        stored[182] = 1;
        gameData.SetDoors(stored);

        auto decor = std::make_unique<Decor>();
        decor->m_mission = c.mission;
        LogCapture log;
        decor->InitializeDoors(&gameData);
        // All flags are copied whatever the mission is; an out_of_range index affects only the log
        // line.
        EXPECT_EQ(decor->m_doors[24], 1);
        EXPECT_EQ(decor->m_doors[182], 1);
        EXPECT_EQ(decor->m_doors[25], 0);

        // One flag is set and one cleared, so the way back must overwrite the stored flags.
        // Merging them would leave door 24 open.
        decor->m_doors[25] = 1;
        decor->m_doors[24] = 0;
        decor->MemorizeDoors(&gameData);
        int back[Decor::m_doorsLength]{};
        gameData.GetDoors(back);
        EXPECT_EQ(back[25], 1);
        EXPECT_EQ(back[24], 0);
        EXPECT_EQ(back[182], 1);

        EXPECT_EQ(log.Count("Decor::InitializeDoors " + c.tail), 1) << Dump(log.Lines());
        // MemorizeDoors logs what it wrote back.
        std::string memorized = c.tail;
        // Door 24 was cleared above, and of the logged doors it is the only one changed, so only
        // the row of mission 23 expects another state than at the start.
        if (c.mission == 23) {
            memorized = "mission=23 doorIndex=24 state=0";
        }
        EXPECT_EQ(log.Count("Decor::MemorizeDoors " + memorized), 1) << Dump(log.Lines());
    }
}

TEST(DoorsProgress, WithoutAPlayerTheFlagsStayAsTheyAre)
{
    auto decor = std::make_unique<Decor>();
    decor->m_doors[5] = 1;
    // Both calls accept null for the player and then leave door 5 set.
    decor->InitializeDoors(nullptr);
    decor->MemorizeDoors(nullptr);
    EXPECT_EQ(decor->m_doors[5], 1);
}

TEST(DoorsProgress, WinsAndHubDoorsAreLogged)
{
    auto decor = std::make_unique<Decor>();
    for (auto& column : decor->m_decor) {
        for (auto& cell : column) {
            cell.icon = -1;
        }
    }
    LogCapture log;
    decor->m_mission = 23;
    decor->OpenDoorsWin();
    // The number is logged as mission plus one even for 199, although 200 is past the end of
    // m_doors.
    decor->m_mission = 199;
    decor->OpenDoorsWin();
    EXPECT_EQ(log.Count("Decor::OpenDoorsWin mission=23 unlockedDoor=24"), 1) << Dump(log.Lines());
    EXPECT_EQ(log.Count("Decor::OpenDoorsWin mission=199 unlockedDoor=200"), 1) << Dump(log.Lines());

    decor->m_mission = 20;
    // Two signs, each with a closed door on its right. In hub 20, icon 174 is door 21 and 175 is
    // door 22; twenty columns between them keep the pairs apart.
    decor->m_decor[10][4].icon = 174;
    decor->m_decor[11][4].icon = 182;
    decor->m_decor[30][4].icon = 175;
    decor->m_decor[31][4].icon = 182;
    // Only door 21 has its flag, so the same call must open the first door and leave the second
    // closed.
    decor->m_doors[21] = 1;
    decor->AdaptDoors(false);
    EXPECT_EQ(log.Count("Decor::AdaptDoors mission=20 doorIndex=21 state=1 cheat=0 open=1"), 1) << Dump(log.Lines());
    EXPECT_EQ(log.Count("Decor::AdaptDoors mission=20 doorIndex=22 state=0 cheat=0 open=0"), 1) << Dump(log.Lines());

    decor->m_decor[31][4].icon = 182;
    // The cheat opens a door without setting its flag: the log then shows state=0 but open=1.
    decor->m_bCheatDoors = true;
    decor->AdaptDoors(false);
    EXPECT_EQ(log.Count("Decor::AdaptDoors mission=20 doorIndex=22 state=0 cheat=1 open=1"), 1) << Dump(log.Lines());
}

namespace {

const std::filesystem::path GeneratedWorlds = TORVEL_BINARY_DIR "/game/worlds";

// The missions of the game that have doors to adapt: the main map and the hubs.
std::vector<int> DoorMissions()
{
    // Gives 1, 10, 20 and so on up to 140, fifteen missions in all.
    std::vector<int> missions{1};
    for (int w = 1; w <= 14; w++) {
        missions.push_back(w * 10);
    }
    return missions;
}

int CountIcon(const Decor& decor, int icon)
{
    int count = 0;
    for (const auto& column : decor.m_decor) {
        for (const auto& cell : column) {
            // The comparison yields 0 or 1, which is added to the count.
            count += cell.icon == icon;
        }
    }
    return count;
}

} // namespace

TEST_F(DecorFileTest, TheGamesMapsAdaptTheirDoors)
{
    std::error_code error;
    // The overload with an error code reports a missing directory as false, where the other one
    // could throw.
    if (!std::filesystem::is_directory(GeneratedWorlds, error)) {
        GTEST_SKIP() << "no generated missions in " << GeneratedWorlds;
    }
    // The relative path lies in the test's own working directory, where Read looks for the copied
    // world.
    std::filesystem::create_directories("worlds");
    int adapted = 0;
    for (int mission : DoorMissions()) {
        const std::filesystem::path name =
            std::filesystem::path(WindowsPhoneTorvelGlimo::Worlds::GetWorldFilename(0, mission)).filename();
        const std::filesystem::path source = GeneratedWorlds / name;
        if (!std::filesystem::exists(source, error)) {
            // A mission that was not generated is passed over; adapted counts those that were
            // checked.
            continue;
        }
        SCOPED_TRACE(name.string());
        std::filesystem::copy_file(source, std::filesystem::path("worlds") / name,
                                   std::filesystem::copy_options::overwrite_existing);
        for (bool everyDoor : {false, true}) {
            // AdaptDoors changes the cells, so the mission is read afresh for the run without and
            // the run with the cheat.
            decor = std::make_unique<Decor>();
            ASSERT_TRUE(decor->Read(0, mission, false));
            decor->m_mission = mission;
            decor->m_bCheatDoors = everyDoor;
            // Counted before AdaptDoors, because an opened door loses its icon. 183 is a gold door
            // and 182 a mission door.
            const int goldBefore = CountIcon(*decor, 183);
            const int closedBefore = CountIcon(*decor, 182);
            decor->AdaptDoors(false);
            decor->MainSwitchInitialize(1);

            int sliding = 0;
            for (const auto& o : decor->m_moveObject) {
                sliding += o.type == 22;
            }
            // Adds the gold doors gone and the mission doors gone: 5 gold before and 3 after, with
            // 4 mission doors before and 4 after, give 2.
            const int opened = goldBefore - CountIcon(*decor, 183) + closedBefore - CountIcon(*decor, 182);
            // Sliding doors are the objects of type 22. There may be fewer of them than opened
            // doors, as a door can also vanish without sliding.
            EXPECT_GE(opened, sliding);
            if (!everyDoor) {
                EXPECT_EQ(opened, 0) << "no flag is set, so no door opens";
            } else if (mission != 1) {
                // Every sign of a generated hub stands beside its door but the first's.
                EXPECT_EQ(CountIcon(*decor, 182), 0) << "the cheat leaves no mission door closed";
                EXPECT_EQ(sliding, closedBefore);
            } else {
                // With 23 gold doors 3 remain; with 20 or fewer none does.
                EXPECT_EQ(CountIcon(*decor, 183), std::max(0, goldBefore - 20)) << "twenty gold doors at most";
            }
            const TinyPoint start = decor->m_glimoStartPos;
            // The world is 100 cells of 64 pixels, 6400 each way. The start may lie up to one cell
            // left of it, but not above it.
            EXPECT_GE(start.X, -64);
            EXPECT_GE(start.Y, 0);
            EXPECT_LT(start.X, 6400);
            EXPECT_LT(start.Y, 6400);
        }
        adapted++;
    }
    // Without this a run that found no mission would pass although it checked nothing.
    if (adapted == 0) {
        GTEST_SKIP() << "no main map or hub among the generated missions";
    }
}
