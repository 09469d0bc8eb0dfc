/*
 * Checks the layout and rules of the 640-byte progress block in memory, both through its accessors
 * and by its raw bytes. Ten bytes of common settings come first, then three player sections of 210
 * bytes: ten for lives, last world and reserve, and 200 for the doors. The selected player decides
 * which section the lives, last world, doors and reset act on, whereas GetGamerInfo is told the
 * player. Values are narrowed to single bytes, so several tests use numbers above 255.
 */
#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

using WindowsPhoneTorvelGlimo::GameData;

TEST(GameDataBlock, ANewInstallationHasTheDefaults)
{
    const GameData game;
    EXPECT_EQ(game.data[0], 1);
    EXPECT_EQ(game.data[1], 1);
    EXPECT_EQ(game.getSelectedGamerProperty(), 0);
    EXPECT_TRUE(game.getSoundsProperty());
    EXPECT_TRUE(game.getJumpRightProperty());
    EXPECT_TRUE(game.getAutoZoomProperty());
    EXPECT_FALSE(game.getAccelActiveProperty());
    EXPECT_DOUBLE_EQ(game.getAccelSensitivityProperty(), 0.5);
    EXPECT_EQ(game.data[8], 0);
    EXPECT_EQ(game.data[9], 0);
    for (int gamer = 0; gamer < GameData::MaxGamer; gamer++) {
        // No byte can give -1, so an output that was left unset would be noticed.
        int lives = -1;
        int mainDoors = -1;
        int secondaryDoors = -1;
        game.GetGamerInfo(gamer, lives, mainDoors, secondaryDoors);
        EXPECT_EQ(lives, 3);
        EXPECT_EQ(mainDoors, 0);
        EXPECT_EQ(secondaryDoors, 0);
        EXPECT_EQ(game.data[GameData::GetGamerOffset(gamer) + 1], 1) << "last world of player " << gamer;
    }
    EXPECT_EQ(GameData::GetGamerOffset(0), 10);
    EXPECT_EQ(GameData::GetGamerOffset(1), 220);
    EXPECT_EQ(GameData::GetGamerOffset(2), 430);
    // The offset after the last player is 10 + 3 * 210 = 640, the block's length, so the sections
    // fill it to the end.
    EXPECT_EQ(GameData::GetGamerOffset(GameData::MaxGamer), GameData::TotalLength);
}

TEST(GameDataBlock, SensitivityIsClampedAndTruncatedToHundredths)
{
    struct Case {
        double set;
        int stored;
    };
    // 0.456 becomes 45.6 and is cut to 45, and 0.999 gives 99 rather than 100. Values outside 0 to
    // 1 are stored as the nearer limit.
    const std::vector<Case> cases = {{0.456, 45}, {1.7, 100}, {-0.2, 0}, {0.0, 0}, {1.0, 100}, {0.999, 99}, {0.5, 50}};
    for (const Case& c : cases) {
        GameData game;
        game.setAccelSensitivityProperty(c.set);
        EXPECT_EQ(game.data[7], c.stored) << c.set;
        EXPECT_DOUBLE_EQ(game.getAccelSensitivityProperty(), c.stored / 100.0) << c.set;
    }
    GameData game;
    // NaN compares false with any limit, so a plain range check can let it through; it has to end
    // up as 0.
    game.setAccelSensitivityProperty(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(game.data[7], 0);
}

TEST(GameDataBlock, FlagsReadTrueOnlyForOne)
{
    GameData game;
    game.setSoundsProperty(false);
    game.setAccelActiveProperty(true);
    EXPECT_EQ(game.data[3], 0);
    EXPECT_EQ(game.data[6], 1);
    // A byte of 2 (from an odd file) is not "on".
    game.data[4] = 2;
    game.data[5] = 255;
    EXPECT_FALSE(game.getJumpRightProperty());
    EXPECT_FALSE(game.getAutoZoomProperty());
    // The setter writes a full 1 over the odd 2 instead of changing a single bit.
    game.setJumpRightProperty(true);
    EXPECT_EQ(game.data[4], 1);
}

TEST(GameDataBlock, PlayerValuesKeepTheirLowByteAndFollowTheSelection)
{
    GameData game;
    game.setSelectedGamerProperty(2);
    // 300 - 256 = 44 and 0x105 - 0x100 = 5 are what remains in one byte.
    game.setNbViesProperty(300);
    game.setLastWorldProperty(0x105);
    EXPECT_EQ(game.getNbViesProperty(), 44);
    EXPECT_EQ(game.getLastWorldProperty(), 5);
    EXPECT_EQ(game.data[430], 44);
    EXPECT_EQ(game.data[431], 5);
    EXPECT_EQ(game.getGamerOffsetProperty(), 430);

    // Player 0 still has the defaults, so the writes above went to player 2's section alone.
    game.setSelectedGamerProperty(0);
    EXPECT_EQ(game.getNbViesProperty(), 3);
    EXPECT_EQ(game.getLastWorldProperty(), 1);
}

TEST(GameDataBlock, OnlyTheThreePlayersCanBeSelected)
{
    GameData game;
    // Starting from player 1 tells a refused selection apart from a fall back to player 0.
    game.setSelectedGamerProperty(1);
    // The low byte of 258 is 2, a valid player, so the range must be checked before the value is
    // narrowed.
    for (int bad : {3, 7, -1, 258}) {
        game.setSelectedGamerProperty(bad);
        EXPECT_EQ(game.getSelectedGamerProperty(), 1) << bad;
    }
    int lives = -1;
    int mainDoors = -1;
    int secondaryDoors = -1;
    game.GetGamerInfo(3, lives, mainDoors, secondaryDoors);
    // An unknown player reports no lives at all, not the three of a new player.
    EXPECT_EQ(lives, 0);
    EXPECT_EQ(mainDoors, 0);
    EXPECT_EQ(secondaryDoors, 0);
    // A copy of the whole block shows a stray write at any position.
    const std::array<unsigned char, GameData::TotalLength> before = std::to_array(game.data);
    game.Initialize(-1);
    game.Initialize(3);
    EXPECT_EQ(std::to_array(game.data), before);
}

TEST(GameDataBlock, DoorsOfTheSelectedPlayerAndTheirCounts)
{
    GameData game;
    game.setSelectedGamerProperty(1);
    std::array<int, GameData::DoorsLength> doors{};
    doors[0] = 1;
    doors[17] = 1;
    doors[179] = 1; // the last secondary gate
    doors[180] = 1; // the first main gate
    doors[199] = 1;
    doors[50] = 2;    // not open
    doors[190] = 257; // stored as its low byte: 1, open
    game.SetDoors(doors.data());

    std::array<int, GameData::DoorsLength> back{};
    game.GetDoors(back.data());
    EXPECT_EQ(back[17], 1);
    EXPECT_EQ(back[50], 2);
    EXPECT_EQ(back[190], 1);
    // Player 1's section starts at 220 and its doors ten bytes later, which puts door 179 at byte
    // 409.
    EXPECT_EQ(game.data[220 + 10 + 179], 1);

    int lives = 0;
    int mainDoors = 0;
    int secondaryDoors = 0;
    game.GetGamerInfo(1, lives, mainDoors, secondaryDoors);
    // Doors 0, 17 and 179 are the open secondary ones; door 50 holds 2 and is not counted.
    EXPECT_EQ(secondaryDoors, 3);
    // Doors 180, 190 and 199, where 190 counts because 257 was stored as 1.
    EXPECT_EQ(mainDoors, 3);
    EXPECT_EQ(lives, 3);
    // The counts are for the player asked about, not the selected one.
    game.GetGamerInfo(0, lives, mainDoors, secondaryDoors);
    EXPECT_EQ(secondaryDoors, 0);
    EXPECT_EQ(mainDoors, 0);
}

TEST(GameDataBlock, ResetForgetsOnlyTheSelectedPlayer)
{
    GameData game;
    std::array<int, GameData::DoorsLength> doors{};
    doors.fill(1);
    for (int gamer = 0; gamer < GameData::MaxGamer; gamer++) {
        game.setSelectedGamerProperty(gamer);
        game.setNbViesProperty(7 + gamer);
        game.setLastWorldProperty(4);
        game.SetDoors(doors.data());
        game.data[GameData::GetGamerOffset(gamer) + 5] = 0xAB; // reserved byte
    }
    game.setSoundsProperty(false);
    game.setAccelSensitivityProperty(0.8);
    game.setSelectedGamerProperty(1);
    // The expected block is taken before the reset and then edited by hand, so the comparison
    // covers the other players and the settings too.
    std::array<unsigned char, GameData::TotalLength> expected = std::to_array(game.data);

    game.Reset();

    // Lives are at 220, the last world at 221 and the doors from 230 to 429. Bytes 222 to 229 are
    // left alone, including the 0xAB at 225.
    expected[220] = 3;
    expected[221] = 1;
    std::fill(expected.begin() + 230, expected.begin() + 430, 0);
    EXPECT_EQ(std::to_array(game.data), expected);
}
