/*
 * Checks how Decor::Read turns a text world file into the description fields, the two icon grids
 * and the object slots. Each test writes numbered files with PutWorld, reads one by its number and
 * inspects the public fields of decor. Damaged or absent values do not make a read fail: they
 * become 0 in the description, -1 in the grids, and a free slot in the object list. Only a missing
 * or empty file makes Read return false, and then the built-in world is in place.
 */
#include "decor_world.h"

#include <string>

using TorvelTest::Decor;
using TorvelTest::DecorFileTest;
using TorvelTest::GridBlock;
using WindowsPhoneTorvelGlimo::TinyPoint;

namespace {

// The space before the line break is needed, because a value counts only when a space follows it.
// Without it glimoDir would read as 0.
const std::string FullDesc =
    "DescFile: posDecor=640;480 dimDecor=100;0 music=3 region=12 glimoPos=130;262 glimoDir=1 \n";

// Builds one object line. Callers end their fields with a space so that the last value is closed
// like the others.
std::string ObjectLine(const std::string& fields)
{
    return "MoveObject: " + fields + "\n";
}

} // namespace

TEST_F(DecorFileTest, ADescriptionLineFillsTheWorldDescription)
{
    PutWorld(3, FullDesc);
    ASSERT_TRUE(decor->Read(0, 3, false));
    EXPECT_EQ(decor->m_posDecor, TinyPoint(640, 480));
    EXPECT_EQ(decor->m_dimDecor, TinyPoint(100, 0));
    EXPECT_EQ(decor->m_music, 3);
    EXPECT_EQ(decor->m_region, 12);
    EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(130, 262));
    EXPECT_EQ(decor->m_glimoStartDir, 1);
}

TEST_F(DecorFileTest, MalformedOrMissingDescriptionFieldsReadAsZero)
{
    // A point needs two valid numbers around its semicolon. If one half is missing or bad, both
    // coordinates become 0, so 12;x does not give (12, 0). Whole numbers are just as strict: x3
    // and 1.5 read as 0, not as 3 or 1.
    const struct {
        const char* line;
        TinyPoint posDecor;
        int music;
        int region;
        int glimoDir;
    } cases[] = {
        // The last value has no closing space, so it is lost.
        {"DescFile: posDecor=640;480 music=3 region=12 glimoDir=1", {640, 480}, 3, 12, 0},
        {"DescFile: posDecor=12 music=3 region=12 glimoDir=1 ", {0, 0}, 3, 12, 1},
        {"DescFile: posDecor=12;x music=3 region=12 glimoDir=1 ", {0, 0}, 3, 12, 1},
        {"DescFile: posDecor=;480 music=x3 region=1.5 glimoDir=1 ", {0, 0}, 0, 0, 1},
        // Absent fields overwrite the built-in world's music 1 and region 2.
        {"DescFile: ", {0, 0}, 0, 0, 0},
        {"Decor:", {0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        PutWorld(4, std::string(c.line) + "\n");
        // Read still succeeds when the line holds nothing usable, so true says only that a world
        // file was found and had content.
        ASSERT_TRUE(decor->Read(0, 4, false));
        EXPECT_EQ(decor->m_posDecor, c.posDecor);
        EXPECT_EQ(decor->m_music, c.music);
        EXPECT_EQ(decor->m_region, c.region);
        EXPECT_EQ(decor->m_glimoStartDir, c.glimoDir);
        // No case supplies these two fields, so zeros prove that the built-in (100, 100) and (66,
        // 198) were replaced.
        EXPECT_EQ(decor->m_dimDecor, TinyPoint(0, 0));
        EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(0, 0));
    }
}

TEST_F(DecorFileTest, GridCellsThatHoldNoIconReadAsEmpty)
{
    // Column 0 is short and mixes good and bad elements; column 2 is an empty line.
    const std::string decorColumn0 = "12,0,,abc,-1,440,7x, 5";
    // Row y of this column holds 100 + y, so the expected icon tells which row was read.
    std::string fullColumn;
    for (int y = 0; y < 100; y++) {
        fullColumn += (y > 0 ? "," : "") + std::to_string(100 + y);
    }
    // Each line of a block is one column, with rows separated by commas. The listed strings fill
    // the first columns and the last argument fills the rest, so columns 1 and 3 to 99 are equal.
    PutWorld(5, FullDesc + GridBlock("Decor", {decorColumn0, fullColumn, ""}, fullColumn) +
                    GridBlock("BigDecor", {"0,9"}, "3"));
    ASSERT_TRUE(decor->Read(0, 5, false));

    // Column 0 follows its string element by element: 12 is kept, then 0, nothing, abc and -1 all
    // become -1, 440 is kept, and 7x and the 5 with a leading space are rejected. Rows from 8 on
    // have no element and are empty too.
    const struct {
        int x, y, icon;
    } decorCells[] = {
        {0, 0, 12},
        {0, 1, -1},
        {0, 2, -1},
        {0, 3, -1},
        {0, 4, -1},
        {0, 5, 440},
        {0, 6, -1},
        {0, 7, -1},
        {0, 8, -1},
        {0, 99, -1},
        {1, 0, 100},
        {1, 99, 199},
        {2, 0, -1},
        {2, 50, -1},
        {3, 4, 104},
        {99, 99, 199},
        // The built-in platform is gone.
        {1, 4, 104},
        {7, 4, 104},
    };
    for (const auto& c : decorCells) {
        SCOPED_TRACE(testing::Message() << "Decor " << c.x << "," << c.y);
        EXPECT_EQ(decor->m_decor[c.x][c.y].icon, c.icon);
    }
    // Icon 0 counts as empty in this grid as well, so "0,9" leaves row 0 at -1 and puts 9 in row
    // 1. The filler "3" sets row 0 alone.
    const struct {
        int x, y, icon;
    } bigCells[] = {{0, 0, -1}, {0, 1, 9}, {0, 2, -1}, {1, 0, 3}, {99, 0, 3}, {99, 1, -1}};
    for (const auto& c : bigCells) {
        SCOPED_TRACE(testing::Message() << "BigDecor " << c.x << "," << c.y);
        EXPECT_EQ(decor->m_bigDecor[c.x][c.y].icon, c.icon);
    }
}

TEST_F(DecorFileTest, AWorldWithoutGridsHasEmptyGrids)
{
    PutWorld(6, FullDesc);
    ASSERT_TRUE(decor->Read(0, 6, false));
    for (int x = 0; x < 100; x++) {
        for (int y = 0; y < 100; y++) {
            // An assertion ends the test at the first wrong cell instead of reporting up to 10000
            // of them.
            ASSERT_EQ(decor->m_decor[x][y].icon, -1) << x << "," << y;
            ASSERT_EQ(decor->m_bigDecor[x][y].icon, -1) << x << "," << y;
        }
    }
}

TEST_F(DecorFileTest, AnObjectLineFillsAllThirteenFields)
{
    PutWorld(8, FullDesc + ObjectLine("type=1 stepAdvance=40 stepRecede=50 timeStopStart=10 timeStopEnd=20 "
                                      "posStart=64;128 posEnd=640;128 posCurrent=70;128 step=2 time=3 phase=4 "
                                      "channel=10 icon=44 "));
    ASSERT_TRUE(decor->Read(0, 8, false));
    const Decor::MoveObject& o = decor->m_moveObject[0];
    EXPECT_EQ(o.type, 1);
    EXPECT_EQ(o.stepAdvance, 40);
    EXPECT_EQ(o.stepRecede, 50);
    EXPECT_EQ(o.timeStopStart, 10);
    EXPECT_EQ(o.timeStopEnd, 20);
    EXPECT_EQ(o.posStart, TinyPoint(64, 128));
    EXPECT_EQ(o.posEnd, TinyPoint(640, 128));
    // posCurrent differs from posStart in the line, so the object resumes where the file puts it
    // rather than at its start.
    EXPECT_EQ(o.posCurrent, TinyPoint(70, 128));
    EXPECT_EQ(o.step, 2);
    EXPECT_EQ(o.time, 3);
    EXPECT_EQ(o.phase, 4);
    EXPECT_EQ(o.channel, 10);
    EXPECT_EQ(o.icon, 44);
}

// A line whose type is 0, absent or unreadable ends the list, and the valid objects after it are
// not loaded. Slots therefore fill from 0 without gaps.
TEST_F(DecorFileTest, TheObjectListEndsAtTheFirstFreeSlot)
{
    const struct {
        const char* name;
        std::string objects;
        int loaded;
    } cases[] = {
        {"second is free", ObjectLine("type=5 ") + ObjectLine("type=0 ") + ObjectLine("type=6 "), 1},
        {"second has no type", ObjectLine("type=5 ") + ObjectLine("icon=3 ") + ObjectLine("type=6 "), 1},
        {"type not a number", ObjectLine("type=x ") + ObjectLine("type=6 "), 0},
        {"all used", ObjectLine("type=5 ") + ObjectLine("type=2 ") + ObjectLine("type=6 "), 3},
        {"no objects", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutWorld(9, FullDesc + c.objects);
        ASSERT_TRUE(decor->Read(0, 9, false));
        // Checks the slots past the loaded count too, since Read has to free them.
        for (int n = 0; n < Decor::MAXMOVEOBJECT; n++) {
            // The built-in world's treasure and goal do not survive either.
            EXPECT_EQ(decor->m_moveObject[n].type != 0, n < c.loaded) << "slot " << n;
        }
    }
}

TEST_F(DecorFileTest, TwoHundredObjectLinesFillEverySlotAndMoreAreIgnored)
{
    std::string objects;
    for (int n = 0; n < 205; n++) {
        // Types start at 1 because a 0 would end the list at once. Slot n thus holds n + 1, and
        // the last slot, 199, holds 200.
        objects += ObjectLine("type=" + std::to_string(n + 1) + " ");
    }
    PutWorld(10, FullDesc + objects);
    ASSERT_TRUE(decor->Read(0, 10, false));
    EXPECT_EQ(decor->m_moveObject[0].type, 1);
    EXPECT_EQ(decor->m_moveObject[199].type, 200);
}

TEST_F(DecorFileTest, AType54ObjectAlwaysWaits152FramesAtBothEnds)
{
    // The first object gives its own waits and the second gives none, yet both end up with 152.
    // The type 53 object is the control that keeps the file's values.
    PutWorld(11, FullDesc + ObjectLine("type=54 timeStopStart=3 timeStopEnd=0 ") + ObjectLine("type=54 ") +
                     ObjectLine("type=53 timeStopStart=3 timeStopEnd=4 "));
    ASSERT_TRUE(decor->Read(0, 11, false));
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(decor->m_moveObject[n].timeStopStart, 152);
        EXPECT_EQ(decor->m_moveObject[n].timeStopEnd, 152);
    }
    EXPECT_EQ(decor->m_moveObject[2].timeStopStart, 3);
    EXPECT_EQ(decor->m_moveObject[2].timeStopEnd, 4);
}

TEST_F(DecorFileTest, TheMissionNumberChoosesTheFileWhateverThePlayer)
{
    // Each file's music equals its number, so m_music reveals which file was opened.
    PutWorld(7, "DescFile: music=7 \n");
    PutWorld(70, "DescFile: music=70 \n");
    PutWorld(1007, "DescFile: music=1007 \n");
    const struct {
        int gamer, rank;
        bool bUser;
        int music;
    } cases[] = {{0, 7, false, 7}, {2, 7, true, 7}, {0, 70, false, 70}, {1, 1007, false, 1007}};
    // Player and user flag vary between the cases without changing the choice of file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        ASSERT_TRUE(decor->Read(c.gamer, c.rank, c.bUser));
        EXPECT_EQ(decor->m_music, c.music);
    }
}

TEST_F(DecorFileTest, AnUnreadableWorldLeavesTheBuiltInWorld)
{
    // A world read earlier must not leak into the failed one.
    PutWorld(12, FullDesc + GridBlock("Decor", {}, "5") + ObjectLine("type=2 "));
    ASSERT_TRUE(decor->Read(0, 12, false));
    // Drops what the successful read logged, so the searches below see only messages from the
    // failed one.
    log_.clear();

    // World 13 was never written, so this read has no file to open.
    EXPECT_FALSE(decor->Read(0, 13, false));

    const int message = LogIndex("[ERROR][APPLICATION] ");
    const int fatal = LogIndex("[ERROR][APPLICATION] Fatal error. Loading world failed: worlds/world013.txt");
    ASSERT_GE(message, 0);
    ASSERT_GE(fatal, 0);
    // The shorter text also begins the fatal message. Requiring a strictly smaller index therefore
    // demands a separate error line logged before it.
    EXPECT_LT(message, fatal);

    EXPECT_EQ(decor->m_region, 2);
    EXPECT_EQ(decor->m_music, 1);
    EXPECT_EQ(decor->m_dimDecor, TinyPoint(100, 100));
    EXPECT_EQ(decor->m_glimoStartPos, TinyPoint(66, 198));
    // World 12 filled the whole grid with icon 5, so an empty corner here shows that the old grid
    // was cleared before the built-in platform was set.
    EXPECT_EQ(decor->m_decor[0][0].icon, -1);
    EXPECT_EQ(decor->m_decor[1][4].icon, 40);
    EXPECT_EQ(decor->m_moveObject[0].type, 5);
    EXPECT_EQ(decor->m_moveObject[1].type, 7);
    EXPECT_EQ(decor->m_moveObject[2].type, 0);
}

TEST_F(DecorFileTest, AnEmptyWorldFileIsNotAWorld)
{
    PutWorld(14, "");
    // The file exists but has no content, and is handled like a missing one: Read fails and the
    // built-in region and goal are in place.
    EXPECT_FALSE(decor->Read(0, 14, false));
    EXPECT_EQ(decor->m_region, 2);
    EXPECT_EQ(decor->m_moveObject[1].type, 7);
}
