/*
 * Follows a mission from its number to usable level data: the file name is built from the rank,
 * the file is read and cut into lines, and the field and decor queries then run on those lines.
 * The tests that touch files use relative paths such as worlds/world007.txt, so they depend on the
 * working directory of the fixture. A file that cannot be used gives no list, and two of the tests
 * also want the cause in the log directly followed by the verdict.
 */
#include "worlds_fixture.h"

#include "WindowsPhoneTorvelGlimo/Worlds.h"
#include "worlds_lines.h"

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

// A world with a DescFile line and a Decor block of 100 full columns, except
// column 5, which stops after ten cells.
std::string SampleWorld()
{
    // The line feed comes straight after glimoDir=1; a space there would close the value and break
    // the expectation of 0 further down.
    std::string text = "DescFile: posDecor=640;480 dimDecor=100;0 music=3 region=12 glimoPos=66;198 glimoDir=1\n";
    text += "Decor:\n";
    for (int x = 0; x < 100; x++) {
        const int cells = x == 5 ? 10 : 100;
        for (int y = 0; y < cells; y++) {
            if (y > 0) {
                text += ',';
            }
            // The value steps by 7 across and by 1 down, so swapped coordinates show: cell (5, 9)
            // holds 44, while (9, 5) would hold 18.
            text += std::to_string((x * 7 + y) % 50);
        }
        text += '\n';
    }
    text += "MoveObject: type=5 posStart=258;196 \n";
    return text;
}

} // namespace

TEST(WorldsWorldFile, TheNameHasAtLeastThreeDigits)
{
    // Three digits are a minimum and not a width: 7 is padded to 007, while 1000 keeps its four.
    // The last case shows that the gamer does not change the name.
    const struct {
        int gamer, rank;
        const char* name;
    } cases[] = {
        {0, 1, "worlds/world001.txt"},   {0, 7, "worlds/world007.txt"},     {0, 42, "worlds/world042.txt"},
        {0, 199, "worlds/world199.txt"}, {0, 1000, "worlds/world1000.txt"}, {2, 7, "worlds/world007.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Worlds::GetWorldFilename(c.gamer, c.rank), c.name);
    }
}

TEST_F(WorldsFileTest, AWorldFileIsReadWholeAndCutAtLineFeeds)
{
    PutText("worlds/world007.txt", SampleWorld());
    const std::optional<Worlds::Lines> lines = Worlds::ReadWorld(0, 7);
    // An assertion and not an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(lines.has_value());
    // 1 + 1 + 100 + 1 lines, and the empty one after the final line feed.
    ASSERT_EQ(lines->size(), 104u);
    EXPECT_EQ(lines->back(), "");
    EXPECT_GE(LogIndex("[TitleContainer] Filesystem open succeeded: worlds/world007.txt"), 0);

    const int count = Count(*lines);
    EXPECT_EQ(Worlds::GetPointField(*lines, count, "DescFile", 0, "posDecor"), TinyPoint(640, 480));
    EXPECT_EQ(Worlds::GetPointField(*lines, count, "DescFile", 0, "dimDecor"), TinyPoint(100, 0));
    EXPECT_EQ(Worlds::GetIntField(*lines, count, "DescFile", 0, "region"), 12);
    // glimoDir ends the line without a space, so it is lost.
    EXPECT_EQ(Worlds::GetIntField(*lines, count, "DescFile", 0, "glimoDir"), 0);
    EXPECT_EQ(Worlds::GetIntField(*lines, count, "MoveObject", 0, "type"), 5);
    // Rank counts from 0, so this asks for a second MoveObject line. There is none, and the result
    // is the same 0 that a stored zero would give.
    EXPECT_EQ(Worlds::GetIntField(*lines, count, "MoveObject", 1, "type"), 0);

    EXPECT_EQ(Worlds::GetDecorField(*lines, count, "Decor", 0, 0), 0);
    EXPECT_EQ(Worlds::GetDecorField(*lines, count, "Decor", 99, 99), (99 * 7 + 99) % 50);
    EXPECT_EQ(Worlds::GetDecorField(*lines, count, "Decor", 5, 9), (5 * 7 + 9) % 50);
    // Past the end of the short column there is no value at all, which keeps it apart from a real
    // 0 such as the one in cell (0, 0).
    for (int y = 10; y < 100; y++) {
        EXPECT_EQ(Worlds::GetDecorField(*lines, count, "Decor", 5, y), std::nullopt) << "y=" << y;
    }
}

TEST_F(WorldsFileTest, CarriageReturnsStayInTheirLines)
{
    PutText("worlds/world1000.txt", "DescFile: music=4 \r\nDecor:\r\n1,2\r\n");
    const std::optional<Worlds::Lines> lines = Worlds::ReadWorld(0, 1000);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (Worlds::Lines{"DescFile: music=4 \r", "Decor:\r", "1,2\r", ""}));
    const int count = Count(*lines);
    // The space before the carriage return closes the value, so the query sees just "4".
    EXPECT_EQ(Worlds::GetIntField(*lines, count, "DescFile", 0, "music"), 4);
    EXPECT_EQ(Worlds::GetDecorField(*lines, count, "Decor", 0, 0), 1);
    // The last cell of the line is "2" plus the carriage return, which is not a number.
    EXPECT_EQ(Worlds::GetDecorField(*lines, count, "Decor", 0, 1), std::nullopt);
}

// A pipe would block the open for ever (this test would then time out); a
// directory or an empty file is no world either.
TEST_F(WorldsFileTest, WhatIsNoWorldFileIsLoggedAsDamagedAndNeverOpened)
{
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* logged;
    } cases[] = {
        {"an empty file", [](const fs::path& p) { PutText(p, ""); }, "empty"},
        {"a directory", [](const fs::path& p) { fs::create_directories(p); }, "a directory"},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a named pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a directory or a pipe under this same name.
        fs::remove_all("worlds/world003.txt");
        fs::create_directories("worlds");
        c.make("worlds/world003.txt");
        EXPECT_EQ(Worlds::ReadWorld(0, 3), std::nullopt);
        const int cause = LogIndex(std::string("[ERROR][APPLICATION] Damaged world file (") + c.logged +
                                   "): worlds/world003.txt");
        ASSERT_GE(cause, 0);
        EXPECT_EQ(LogIndex("[ERROR][APPLICATION] Fatal error. Loading world failed: worlds/world003.txt"), cause + 1);
        // All cases use one file name and so log the same verdict; an old one left here could be
        // found in place of the new one.
        log_.clear();
    }
}

TEST_F(WorldsFileTest, AMissingWorldFileLogsTwoErrorsAndGivesNoList)
{
    EXPECT_EQ(Worlds::ReadWorld(0, 9), std::nullopt);
    const int cause = LogIndex("[ERROR][APPLICATION] [TitleContainer] Failed to open stream: worlds/world009.txt");
    const int verdict = LogIndex("[ERROR][APPLICATION] Fatal error. Loading world failed: worlds/world009.txt");
    // Needed before the last check: a cause at -1 and a verdict at 0 would also be one apart.
    ASSERT_GE(cause, 0);
    ASSERT_GE(verdict, 0);
    EXPECT_EQ(verdict, cause + 1);
}

TEST_F(WorldsFileTest, AWorldIsLookedForInTheWorkingDirectoryOnly)
{
    // The content folder is not a place for missions.
    PutText("Content/worlds/world002.txt", "DescFile: music=1 \n");
    EXPECT_EQ(Worlds::ReadWorld(0, 2), std::nullopt);
}
