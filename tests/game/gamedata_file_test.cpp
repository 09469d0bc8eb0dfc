/*
 * Checks how the progress block is saved to one storage file and loaded again, including damaged
 * files and saves that fail. A failed Write returns false, logs the failure and keeps the previous
 * file. Read lays the bytes it finds over the block, while a missing file or an invalid player
 * selection leaves a new block at its defaults. The block writer can be replaced, which is how the
 * tests interrupt a save halfway or cut it short.
 */
#include "gamedata_fixture.h"

#include "System/IO/IsolatedStorage/IsolatedStorageException.h"
#include "System/IO/IsolatedStorage/IsolatedStorageFileStream.h"
#include "WindowsPhoneTorvelGlimo/GameData.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

using System::IO::IsolatedStorage::IsolatedStorageException;
using System::IO::IsolatedStorage::IsolatedStorageFileStream;
using WindowsPhoneTorvelGlimo::GameData;

namespace {

// Copies all 640 bytes, so comparisons cover the reserved bytes as well as the values with
// accessors.
std::vector<unsigned char> BytesOf(const GameData& game)
{
    return std::vector<unsigned char>(game.data, game.data + 640);
}

// A block that differs from the defaults everywhere it can.
GameData Progressed()
{
    GameData game;
    // The player must be selected first, because the lives, last world and doors below go into the
    // selected player's section.
    game.setSelectedGamerProperty(2);
    game.setNbViesProperty(9);
    game.setLastWorldProperty(6);
    std::array<int, GameData::DoorsLength> doors{};
    doors[3] = 1;
    doors[185] = 1;
    game.SetDoors(doors.data());
    game.setJumpRightProperty(false);
    game.setAccelSensitivityProperty(0.25);
    return game;
}

} // namespace

TEST_F(GameDataFileTest, NoFileLeavesTheDefaults)
{
    GameData game;
    const std::vector<unsigned char> defaults = BytesOf(game);
    EXPECT_FALSE(game.Read());
    EXPECT_EQ(BytesOf(game), defaults);
    EXPECT_TRUE(Logged("ReadGameData"));
    EXPECT_TRUE(Logged("GameData::Read loaded=0 selectedGamer=0 lastWorld=1"));
}

TEST_F(GameDataFileTest, WriteStoresTheBlockByteForByteAndReadsItBack)
{
    const GameData saved = Progressed();
    // Write runs on a copy, so the file is compared with a block that Write never touched.
    GameData writer = saved;
    ASSERT_TRUE(writer.Write());
    EXPECT_EQ(FileBytes(), BytesOf(saved));
    EXPECT_TRUE(Logged("WriteGameData"));
    EXPECT_TRUE(Logged("GameData::Write saved=1 selectedGamer=2 lastWorld=6"));
    // Nothing but the file is left in the storage directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Storage()), std::filesystem::directory_iterator()), 1);

    GameData reader;
    EXPECT_TRUE(reader.Read());
    EXPECT_EQ(BytesOf(reader), BytesOf(saved));
    EXPECT_TRUE(Logged("GameData::Read loaded=1 selectedGamer=2 lastWorld=6"));
}

TEST_F(GameDataFileTest, AShortFileReplacesOnlyItsOwnBytes)
{
    // Ten bytes: the settings header only.
    PutFile({1, 1, 1, 0, 0, 0, 1, 80, 0, 0});
    // The header selects player 1 and sets sounds, jump and zoom to 0, acceleration to 1 and
    // sensitivity to 80.
    GameData game;
    EXPECT_TRUE(game.Read());
    EXPECT_EQ(game.getSelectedGamerProperty(), 1);
    EXPECT_FALSE(game.getSoundsProperty());
    EXPECT_FALSE(game.getJumpRightProperty());
    EXPECT_TRUE(game.getAccelActiveProperty());
    EXPECT_DOUBLE_EQ(game.getAccelSensitivityProperty(), 0.8);
    const GameData defaults;
    // Bytes 10 to 639 were not in the file and keep the values of a new block.
    EXPECT_TRUE(std::equal(game.data + 10, game.data + 640, defaults.data + 10));
}

TEST_F(GameDataFileTest, BytesBeyondTheBlockAreIgnored)
{
    std::vector<unsigned char> bytes = BytesOf(Progressed());
    // Sixty extra bytes follow the 640 of the block; Read still succeeds and takes only the first
    // 640.
    bytes.resize(700, 0xEE);
    PutFile(bytes);
    GameData game;
    EXPECT_TRUE(game.Read());
    EXPECT_EQ(BytesOf(game), BytesOf(Progressed()));
}

TEST_F(GameDataFileTest, ADamagedPlayerSelectionCountsAsNoFile)
{
    std::vector<unsigned char> bytes = BytesOf(Progressed());
    // The players are 0 to 2, so 7 cannot be a selection.
    bytes[2] = 7;
    PutFile(bytes);
    GameData game;
    EXPECT_FALSE(game.Read());
    // The rest of the file was intact, yet none of it is kept: the file is accepted or refused as
    // a whole.
    EXPECT_EQ(BytesOf(game), BytesOf(GameData()));
    EXPECT_EQ(game.getNbViesProperty(), 3);
    EXPECT_TRUE(Logged("GameData::Read loaded=0 selectedGamer=0 lastWorld=1"));
}

TEST_F(GameDataFileTest, AnEmptyFileChangesNothing)
{
    PutFile({});
    GameData game;
    // No bytes is the extreme case of a short file and still counts as loaded, unlike a missing
    // file.
    EXPECT_TRUE(game.Read());
    EXPECT_EQ(BytesOf(game), BytesOf(GameData()));
}

TEST_F(GameDataFileTest, AFailureHalfWayKeepsThePreviousFile)
{
    const GameData first = Progressed();
    GameData game = first;
    ASSERT_TRUE(game.Write());

    // The second save must differ from the first, or the comparison could not show which one is on
    // disk.
    game.setNbViesProperty(1);
    game.setLastWorldProperty(3);
    game.setBlockWriterProperty([](IsolatedStorageFileStream& stream, const unsigned char* data, int count) {
        // 320 of the 640 bytes are written before the failure.
        stream.Write(data, 0, count / 2);
        throw IsolatedStorageException("Failed to write isolated storage file: disk full");
    });
    // The first save logged saved=1, which would spoil the check below that this text is absent.
    log_.clear();
    EXPECT_FALSE(game.Write());
    EXPECT_EQ(FileBytes(), BytesOf(first));
    EXPECT_TRUE(Logged("disk full"));
    // The new last world, 3, stays in memory even though the file keeps the old one.
    EXPECT_TRUE(Logged("GameData::Write saved=0 selectedGamer=2 lastWorld=3"));
    EXPECT_FALSE(Logged("saved=1"));
    // The half-written copy does not linger beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Storage()), std::filesystem::directory_iterator()), 1);

    GameData reader;
    EXPECT_TRUE(reader.Read());
    EXPECT_EQ(BytesOf(reader), BytesOf(first));
}

TEST_F(GameDataFileTest, AWriteThatSilentlyFallsShortIsNotTakenForASave)
{
    GameData game = Progressed();
    ASSERT_TRUE(game.Write());
    const std::vector<unsigned char> before = FileBytes();

    game.setNbViesProperty(0);
    game.setBlockWriterProperty([](IsolatedStorageFileStream& stream, const unsigned char* data, int count) {
        // 639 bytes are written and nothing is thrown, so only a check of the resulting length can
        // reveal the loss.
        stream.Write(data, 0, count - 1);
    });
    EXPECT_FALSE(game.Write());
    EXPECT_EQ(FileBytes(), before);

    // Back to the normal writer, the next save goes through.
    game.setBlockWriterProperty(nullptr);
    EXPECT_TRUE(game.Write());
    EXPECT_EQ(FileBytes(), BytesOf(game));
}

TEST_F(GameDataFileTest, AnUnusableStorageDirectoryIsSurvived)
{
    // A plain file where the storage directory should be.
    {
        // The inner block closes the stream, so the file is complete before the game tries to use
        // the path.
        std::ofstream blocker(Storage());
        blocker << "not a directory";
    }
    GameData game = Progressed();
    EXPECT_FALSE(game.Write());
    EXPECT_TRUE(Logged("GameData::Write saved=0"));
    GameData reader;
    // The same obstacle makes reading fail like a missing file, without an exception.
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(BytesOf(reader), BytesOf(GameData()));
}

TEST_F(GameDataFileTest, AStorageEntryThatIsADirectoryIsNotAFile)
{
    // A directory now has the name of the progress file, so the name exists but cannot be read as
    // a file.
    std::filesystem::create_directories(File());
    GameData game;
    EXPECT_FALSE(game.Read());
    EXPECT_EQ(BytesOf(game), BytesOf(GameData()));
    // The write cannot replace a directory either; it fails cleanly.
    EXPECT_FALSE(game.Write());
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}
