// What a replay reads from people: the script, the door list and the progress file.

#include "FrameInput.h"
#include "PlayerSetup.h"
#include "WorkingDirectoryTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::GameData;

namespace {

TEST(ReplayScript, ReadsRunsWithTheirKeysAndButtonAndSkipsComments)
{
    // A run is a step count, the horizontal and the vertical steering, then optional words for
    // keys or a button.
    const auto runs = Replay::ParseScript("# a comment line\n"
                                          "\n"
                                          "12 1 0            # walk right\n"
                                          "3 -1 1 jump down\n"
                                          "1 0 0 action\n"
                                          "2 0 -1\n"
                                          "1 0 -1 press=PlayAction\n");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].line, 3);
    EXPECT_EQ(runs[0].count, 12);
    EXPECT_EQ(runs[0].input.steerX, 1);
    EXPECT_EQ(runs[0].input.keys, 0);
    EXPECT_EQ(runs[1].input.steerX, -1);
    EXPECT_EQ(runs[1].input.steerY, 1);
    EXPECT_EQ(runs[1].input.keys, Def::KEY_JUMP | Def::KEY_DOWN);
    EXPECT_EQ(runs[2].input.button, Def::ButtonGlyph::PlayAction);
    // The run without a button also keeps the two presses apart; without it the last line would be
    // refused as a second release in a row.
    EXPECT_EQ(runs[3].input.button, Def::ButtonGlyph::None);
    EXPECT_EQ(runs[4].input.steerY, -1);
    EXPECT_EQ(runs[4].input.button, Def::ButtonGlyph::PlayAction);
}

TEST(ReplayScript, AMalformedLineIsRefusedByItsNumber)
{
    const char* const lines[] = {
        "12",                        // no steering
        "x 1 0",                     // count not a number
        "0 1 0",                     // empty run
        "5 2 0",                     // steering out of range
        "5 1 0.5",                   // steering not whole
        "5 1 0 hop",                 // unknown word
        "5 1 0 press=InitPlay",      // not a button of the play screen
        "5 1 0 action press=PlayJump", // two buttons at once
        // what no player can give the game
        "5 1 0 fire",            // no key holds the fire bit
        "1 1 0 press=PlayPause", // opens the pause screen
        "1 1 0 press=PlayJump",  // jump acts while held
        "2 1 0 action",          // let go twice in a row
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        try {
            Replay::ParseScript(std::string("1 0 0\n") + line + "\n");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(std::string(e.what()).rfind("script line 2: ", 0), 0u) << e.what();
        }
    }
}

TEST(ReplayScript, AButtonIsLetGoOnlyAfterAStepThatHeldIt)
{
    const struct {
        const char* script;
        int line;
    } refused[] = {
        {"1 0 0 action\n5 1 0\n", 1},
        {"# first\n\n1 0 0 press=PlayAction\n", 3},
        {"5 1 0\n1 0 0 action\n1 1 0 action\n", 3},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.script);
        try {
            Replay::ParseScript(r.script);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("script line " + std::to_string(r.line) + ": ", 0), 0u) << e.what();
        }
    }
    // A single plain step between two releases is enough.
    EXPECT_EQ(Replay::ParseScript("5 1 0\n1 0 0 action\n1 0 0\n1 0 0 action\n").size(), 4u);
}

TEST(ReplayPlayer, DoorListsOpenSinglesAndRanges)
{
    EXPECT_EQ(Replay::ParseDoorList(""), std::vector<int>{});
    // Both ends of a range belong to it: 180-182 opens 180, 181 and 182.
    EXPECT_EQ(Replay::ParseDoorList("3,180-182,199"), (std::vector<int>{3, 180, 181, 182, 199}));
    // In turn: one past the 199 accepted above, a negative number, a range that runs backwards, a
    // word, an empty element and a range without an end.
    for (const char* bad : {"200", "-1", "5-3", "a", "1,,2", "4-"}) {
        EXPECT_THROW(Replay::ParseDoorList(bad), std::runtime_error) << bad;
    }
    // The arguments are the open doors, the lives and the last world, as the checks below read
    // them back.
    const GameData player = Replay::NewPlayer({3, 181}, 7, 2);
    int doors[GameData::DoorsLength];
    player.GetDoors(doors);
    for (int i = 0; i < GameData::DoorsLength; i++) {
        EXPECT_EQ(doors[i], i == 3 || i == 181 ? 1 : 0) << i;
    }
    EXPECT_EQ(player.getNbViesProperty(), 7);
    EXPECT_EQ(player.getLastWorldProperty(), 2);
}

class ReplayProgress : public WorkingDirectoryTest {};

TEST_F(ReplayProgress, APlayerOfASavedBlockIsTakenWhole)
{
    GameData saved;
    saved.setSelectedGamerProperty(1);
    saved.setNbViesProperty(6);
    saved.setLastWorldProperty(4);
    // The file is the raw bytes of the block. The length is passed because a zero byte would
    // otherwise end the string early.
    PutText("progress.bin", std::string(reinterpret_cast<const char*>(saved.data), GameData::TotalLength));

    const GameData player = Replay::LoadProgress("progress.bin", 1);
    EXPECT_EQ(player.getSelectedGamerProperty(), 1);
    EXPECT_EQ(player.getNbViesProperty(), 6);
    EXPECT_EQ(player.getLastWorldProperty(), 4);

    PutText("short.bin", std::string(100, '\1'));
    // A block of 100 bytes is refused as a whole and not filled up with defaults.
    EXPECT_THROW(Replay::LoadProgress("short.bin", 0), std::runtime_error);
    EXPECT_THROW(Replay::LoadProgress("missing.bin", 0), std::runtime_error);
    // The file itself loaded well above, so it is the gamer number 3 that is refused here.
    EXPECT_THROW(Replay::LoadProgress("progress.bin", 3), std::runtime_error);
}

} // namespace
