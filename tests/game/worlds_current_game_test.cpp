/*
 * Checks how a mission in progress is saved to, read from and deleted in the game's storage
 * directory, and how each step behaves when the storage fails. A text goes through
 * WriteCurrentGame into a file named CurrentGame and comes back from ReadCurrentGame as an
 * optional, where nullopt means no saved mission and an empty string means a saved but empty one.
 * For the content checks, SavedMission builds a full text with the Worlds writers, and the text
 * read back is split at line feeds and queried with the field readers. Saving reports trouble by
 * throwing, while reading and deleting stay quiet.
 */
#include "worlds_fixture.h"

#include "System/IO/IsolatedStorage/IsolatedStorageException.h"
#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "worlds_lines.h"

#include <algorithm>
#include <string>
#include <vector>

using System::IO::IsolatedStorage::IsolatedStorageException;
using System::IO::IsolatedStorage::IsolatedStorageFileStream;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

// A small mission in the layout the world engine saves: a DescFile line, both
// grids, three objects in slots 0, 5 and 17 and two gauges.
std::string SavedMission()
{
    // Two closed doors far apart among 200 show that the array is written and read over its whole
    // length, leaving 198 zeros to count.
    std::vector<int> doors(200, 0);
    doors[3] = 1;
    doors[190] = 1;
    // The writers are static and add to one shared text, so it has to be emptied first or the
    // output of an earlier call would precede this mission.
    Worlds::WriteClear();
    Worlds::WriteSection("DescFile");
    Worlds::WriteIntField("_version_", 1);
    Worlds::WritePointField("_posDecor_", TinyPoint(320, 64));
    Worlds::WriteDoubleField("_glimoVitesseX_", 0.1);
    Worlds::WriteBoolField("_glimoFocus_", true);
    Worlds::WriteIntField("_mission_", 23);
    Worlds::WriteIntArrayField("_Doors_", doors.data(), 200);
    Worlds::WriteEndSection();
    // A grid is a section line closed at once, followed by one line for each of the 100 columns.
    // The reader finds column x by its distance from the section line, so nothing may be written
    // in between.
    for (const char* grid : {"Decor", "BigDecor"}) {
        Worlds::WriteSection(grid);
        Worlds::WriteEndSection();
        for (int x = 0; x < 100; x++) {
            std::vector<int> column(100, -1);
            // Each column is -1 except on the diagonal, which holds x, or 0 when x is a multiple
            // of 3. Cell 98,98 is therefore 98 and cell 99,99 is 0, so 0 and -1 both have to
            // survive the trip, as does a mix-up of columns show.
            column[x] = x % 3 == 0 ? 0 : x;
            Worlds::WriteDecorField(column.data(), 100);
        }
    }
    // The slot goes into the "index" field because the position among the MoveObject lines does
    // not tell it: slot 17 is the third line. The types become 2, 7 and 19, none of them the 0
    // that a missing field reads as.
    for (int slot : {0, 5, 17}) {
        Worlds::WriteSection("MoveObject");
        Worlds::WriteIntField("index", slot);
        Worlds::WriteIntField("type", slot + 2);
        Worlds::WritePointField("posCurrent", TinyPoint(slot * 64, 128));
        Worlds::WriteEndSection();
    }
    for (int gauge : {0, 1}) {
        Worlds::WriteSection("Jauge");
        Worlds::WriteBoolField("hide", gauge == 1);
        Worlds::WriteIntField("mode", gauge == 0 ? 1 : 3);
        Worlds::WriteIntField("level", 40 + gauge);
        Worlds::WriteEndSection();
    }
    return Worlds::GetWriteString();
}

} // namespace

// The absence of a file is an ordinary answer and not an error, and the call is logged even so.
TEST_F(WorldsFileTest, NoSavedMissionGivesNoText)
{
    EXPECT_EQ(Worlds::ReadCurrentGame(), std::nullopt);
    EXPECT_GE(LogIndex("[DEBUG][APPLICATION] ReadCurrentGame"), 0);
    EXPECT_EQ(Worlds::getCurrentGameFilenameProperty(), "CurrentGame");
}

TEST_F(WorldsFileTest, ASavedMissionIsReadBackAsWritten)
{
    const std::string text = SavedMission();
    Worlds::WriteCurrentGame(text);
    EXPECT_GE(LogIndex("[DEBUG][APPLICATION] WriteCurrentGame"), 0);
    // The file is compared on disk before ReadCurrentGame is used, so an error in writing cannot
    // be hidden by a matching one in reading.
    EXPECT_EQ(TextOf(Storage() / "CurrentGame"), text);
    EXPECT_EQ(StorageEntries(), std::vector<std::string>{"CurrentGame"});

    const std::optional<std::string> read = Worlds::ReadCurrentGame();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, text);

    const Worlds::Lines lines = System::String::Split(*read, '\n');
    const int count = Count(lines);
    EXPECT_EQ(Worlds::GetPointField(lines, count, "DescFile", 0, "_posDecor_"), TinyPoint(320, 64));
    // The comparison is exact: the decimal text written for 0.1 has to parse back to the very same
    // double.
    EXPECT_EQ(Worlds::GetDoubleField(lines, count, "DescFile", 0, "_glimoVitesseX_"), 0.1);
    EXPECT_TRUE(Worlds::GetBoolField(lines, count, "DescFile", 0, "_glimoFocus_"));
    // The array starts out full of 5, a value the mission does not hold, so an element the reader
    // skipped would spoil the count of zeros.
    std::vector<int> doors(200, 5);
    Worlds::GetIntArrayField(lines, count, "DescFile", 0, "_Doors_", doors.data(), 200);
    EXPECT_EQ(std::count(doors.begin(), doors.end(), 0), 198);
    EXPECT_EQ(doors[3], 1);
    EXPECT_EQ(doors[190], 1);
    for (const char* grid : {"Decor", "BigDecor"}) {
        SCOPED_TRACE(grid);
        EXPECT_EQ(Worlds::GetDecorField(lines, count, grid, 0, 0), 0);
        EXPECT_EQ(Worlds::GetDecorField(lines, count, grid, 0, 1), -1);
        EXPECT_EQ(Worlds::GetDecorField(lines, count, grid, 98, 98), 98);
        EXPECT_EQ(Worlds::GetDecorField(lines, count, grid, 99, 99), 0);
    }
    const int slots[] = {0, 5, 17};
    for (int n = 0; n < 3; n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", n, "index"), slots[n]);
        EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", n, "type"), slots[n] + 2);
        EXPECT_EQ(Worlds::GetPointField(lines, count, "MoveObject", n, "posCurrent"), TinyPoint(slots[n] * 64, 128));
    }
    // The three objects have ranks 0 to 2, so rank 3 finds no line and reads as 0.
    EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", 3, "type"), 0);
    EXPECT_FALSE(Worlds::GetBoolField(lines, count, "Jauge", 0, "hide"));
    EXPECT_TRUE(Worlds::GetBoolField(lines, count, "Jauge", 1, "hide"));
    EXPECT_EQ(Worlds::GetIntField(lines, count, "Jauge", 1, "mode"), 3);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "Jauge", 1, "level"), 41);
}

TEST_F(WorldsFileTest, AMissionCutAfterTheDecorBlockHasNoLargeDecorAndNoObjects)
{
    const std::string text = SavedMission();
    // The cut falls just before the second grid's section line. The first grid keeps all its
    // columns, while the second grid, the objects and the gauges are gone.
    const std::string cut = text.substr(0, text.find("BigDecor:"));
    Worlds::WriteCurrentGame(cut);
    const std::optional<std::string> read = Worlds::ReadCurrentGame();
    ASSERT_TRUE(read.has_value());
    const Worlds::Lines lines = System::String::Split(*read, '\n');
    const int count = Count(lines);
    EXPECT_EQ(Worlds::GetDecorField(lines, count, "Decor", 4, 4), 4);
    // A missing cell is nullopt, since 0 and -1 are both real cell values, whereas a missing
    // integer field below can just be 0.
    EXPECT_EQ(Worlds::GetDecorField(lines, count, "BigDecor", 4, 4), std::nullopt);
    EXPECT_EQ(Worlds::GetIntField(lines, count, "MoveObject", 0, "type"), 0);
}

// An empty file must not be taken for a missing one, whether the game wrote it or it was put there
// directly.
TEST_F(WorldsFileTest, AnEmptySavedMissionIsAnEmptyText)
{
    Worlds::WriteCurrentGame("");
    EXPECT_EQ(Worlds::ReadCurrentGame(), std::string());
    PutText(Storage() / "CurrentGame", "");
    EXPECT_EQ(Worlds::ReadCurrentGame(), std::string());
}

// The byte-order mark is a literal of its own because a hexadecimal escape takes in every hex
// digit after it: joined to the next word, its last byte would swallow the "D" of "DescFile".
TEST_F(WorldsFileTest, TheTextIsStoredByteForByte)
{
    // French hint texts, a carriage return and a byte-order mark all survive as they are.
    const std::string text = "\xEF\xBB\xBF"
                             "DescFile: note=Hé,_là! \r\n";
    Worlds::WriteCurrentGame(text);
    EXPECT_EQ(TextOf(Storage() / "CurrentGame"), text);
    EXPECT_EQ(Worlds::ReadCurrentGame(), text);
}

TEST_F(WorldsFileTest, AFailedSaveKeepsThePreviousMission)
{
    Worlds::WriteCurrentGame("DescFile: _mission_=12 \n");
    // Each writer stands in for the step that puts the bytes into the stream. The first leaves
    // half of them and throws; the second drops the last byte and reports nothing.
    const struct {
        const char* what;
        Worlds::BlockWriter writer;
    } failures[] = {
        {"half written, then an error",
         [](IsolatedStorageFileStream& stream, const unsigned char* data, int count) {
             stream.Write(data, 0, count / 2);
             throw IsolatedStorageException("Failed to write isolated storage file: disk full");
         }},
        {"silently short", [](IsolatedStorageFileStream& stream, const unsigned char* data,
                              int count) { stream.Write(data, 0, count - 1); }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        // The silent writer throws nothing itself, so the exception must come from the save
        // noticing that bytes are missing.
        EXPECT_THROW(Worlds::WriteCurrentGame("DescFile: _mission_=34 \n", failure.writer), IsolatedStorageException);
        // Mission 12 is still there after either failure, so the new text must not touch the old
        // file before it is complete.
        EXPECT_EQ(Worlds::ReadCurrentGame(), "DescFile: _mission_=12 \n");
        // The broken copy does not linger beside the file.
        EXPECT_EQ(StorageEntries(), std::vector<std::string>{"CurrentGame"});
    }
    // The next save goes through.
    Worlds::WriteCurrentGame("DescFile: _mission_=56 \n");
    EXPECT_EQ(Worlds::ReadCurrentGame(), "DescFile: _mission_=56 \n");
}

// Deleting is checked on a saved mission, on nothing at all and on a directory with a file inside.
// None of these may throw, so a caller needs no check beforehand.
TEST_F(WorldsFileTest, DeletingForgetsTheMissionAndNeverFails)
{
    Worlds::WriteCurrentGame("DescFile: _mission_=12 \n");
    Worlds::DeleteCurrentGame();
    EXPECT_GE(LogIndex("[DEBUG][APPLICATION] DeleteCurrentGame"), 0);
    EXPECT_EQ(Worlds::ReadCurrentGame(), std::nullopt);
    EXPECT_TRUE(StorageEntries().empty());
    // Nothing left to delete.
    EXPECT_NO_THROW(Worlds::DeleteCurrentGame());
    // A directory in the file's place cannot be deleted as a file; that is not the game's problem.
    PutText(Storage() / "CurrentGame" / "inside", "x");
    EXPECT_NO_THROW(Worlds::DeleteCurrentGame());
}

TEST_F(WorldsFileTest, AnEntryThatIsNotAFileIsNoSavedMission)
{
    PutText(Storage() / "CurrentGame" / "inside", "x");
    EXPECT_EQ(Worlds::ReadCurrentGame(), std::nullopt);
    // Unlike reading, saving cannot pass over the directory in its way, because the mission would
    // be lost without notice. The test asks for any std::exception and leaves the exact type open.
    EXPECT_THROW(Worlds::WriteCurrentGame("DescFile: \n"), std::exception);
    // The failed save must not have removed or replaced the directory.
    EXPECT_TRUE(std::filesystem::is_directory(Storage() / "CurrentGame"));
}

TEST_F(WorldsFileTest, AnUnusableStorageDirectoryIsSurvivedWhereTheGameExpectsIt)
{
    // A plain file where the storage directory should be.
    PutText(Storage(), "not a directory");
    // Storage that cannot be opened reads just like storage without a mission.
    EXPECT_EQ(Worlds::ReadCurrentGame(), std::nullopt);
    EXPECT_NO_THROW(Worlds::DeleteCurrentGame());
    // Saving reports the failure to its caller.
    EXPECT_THROW(Worlds::WriteCurrentGame("DescFile: \n"), std::exception);
}
