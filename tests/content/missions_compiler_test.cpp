// The mission compiler: what it writes for a small mission and how it stops
// on the mistakes a designer makes.
#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

const std::string kTool = TORVEL_BINARY_DIR "/tools/worldgen/torvel_worldgen";
const std::string kInventory = TORVEL_SOURCE_DIR "/content/art-inventory.tsv";

// A missions folder of its own with the shared legend and the given sources.
class MissionCompilerTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("torvel_missions_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "src");
        write("legend.txt", "legend\n. = empty\n# = earth\nL = 68\nk = 182\n1 = 174\n2 = 175\nend\n"
                            "biglegend\nR = 16\nend\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "src" / name) << text; }

    // Runs the compiler; returns its exit status and fills output with what it printed.
    int run(std::string& output, const std::string& inventory = kInventory, const std::string& extra = "")
    {
        const std::string cmd = "'" + kTool + "' --missions '" + (dir_ / "src").string() + "' --inventory '" +
                                inventory + "' --out '" + (dir_ / "out").string() + "' " + extra + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p)
            return -1;
        std::array<char, 256> buf{};
        output.clear();
        while (fgets(buf.data(), buf.size(), p))
            output += buf.data();
        return pclose(p);
    }

    // Compiles one source alone, from a clean output folder; returns the exit
    // status and fills output with what the compiler printed.
    int compile(const std::string& source, std::string& output)
    {
        fs::remove_all(dir_ / "out");
        write("a.mission", source);
        return run(output);
    }

    // The compiler refuses mission 15's source, says why, and writes no world.
    void expectRefused(const char* what, const std::string& source, const std::string& message)
    {
        std::string out;
        EXPECT_NE(compile(source, out), 0) << what;
        EXPECT_NE(out.find(message), std::string::npos) << what << ": printed\n" << out;
        EXPECT_FALSE(fs::exists(dir_ / "out" / "world015.txt")) << what << ": a world file was written";
    }

    std::string readOut(const std::string& name)
    {
        std::ifstream in(dir_ / "out" / name);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
};

// A playable little mission: hero on a 4 x 3 block of earth, treasure and goal beside him,
// lava where he would walk off the block.
std::string smallMission(const std::string& objects = "treasure 2 1\ngoal 3 1\n",
                         const std::string& start = "1 1 right")
{
    return "mission 15\nregion 3\nmusic 4\nstart " + start +
           "\ndecor\n\n\n####L\n####\n####\nend\nbigdecor\n R\nend\nobjects\n" + objects + "end\n";
}

std::map<int, std::string> inventoryNames()
{
    std::map<int, std::string> names;
    std::ifstream in(kInventory);
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#' || l.rfind("icons/object-m\t", 0) != 0)
            continue;
        std::stringstream cols(l);
        std::string sheet, icons, name;
        std::getline(cols, sheet, '\t');
        std::getline(cols, icons, '\t');
        std::getline(cols, name, '\t');
        if (icons.find('-') == std::string::npos)
            names[std::stoi(icons)] = name;
    }
    return names;
}

// The written world as the game's reader sees it.
Worlds::Lines linesOf(const std::string& world)
{
    return System::String::Split(world, '\n');
}

// Cell (x, y) of a grid of the world, -1 when empty.
int cell(const Worlds::Lines& lines, const char* section, int x, int y)
{
    return Worlds::GetDecorField(lines, static_cast<int>(lines.size()), section, x, y).value_or(-1);
}

} // namespace

TEST_F(MissionCompilerTest, WritesTheWorldFileOfASmallMission)
{
    write("a.mission", smallMission());
    std::string out;
    ASSERT_EQ(run(out), 0) << out;
    const std::string world = readOut("world015.txt");
    ASSERT_FALSE(world.empty());
    EXPECT_EQ(world.substr(0, world.find('\n')),
              "DescFile: posDecor=0;0 dimDecor=100;100 music=4 region=3 glimoPos=66;70 glimoDir=2 ");
    EXPECT_NE(world.find("MoveObject: index=0 type=5 stepAdvance=1 stepRecede=1 timeStopStart=0 timeStopEnd=0 "
                         "posStart=128;64 posEnd=128;64 posCurrent=128;64 step=1 time=0 phase=0 channel=10 icon=0 \n"),
              std::string::npos)
        << world;
    EXPECT_NE(world.find("type=7 "), std::string::npos);
    const Worlds::Lines lines = linesOf(world);
    // Empty cells are empty elements: one line per column, 100 elements each.
    const int decor = lines.SectionLine("Decor", 0, static_cast<int>(lines.size()));
    ASSERT_GE(decor, 0);
    EXPECT_EQ(lines[static_cast<size_t>(decor + 1 + 50)], std::string(99, ','));
    // The large-decor symbol lands in its own grid.
    EXPECT_EQ(cell(lines, "BigDecor", 1, 0), 16);
    EXPECT_EQ(cell(lines, "BigDecor", 1, 1), -1);
    EXPECT_EQ(cell(lines, "Decor", 1, 0), -1);
}

TEST_F(MissionCompilerTest, EdgesGroundByItsNeighbours)
{
    write("a.mission", smallMission());
    std::string out;
    ASSERT_EQ(run(out), 0) << out;
    const Worlds::Lines lines = linesOf(readOut("world015.txt"));
    const auto names = inventoryNames();
    // The block spans columns 0 ... 3 and rows 2 ... 4; the world's left edge
    // counts as more ground, so column 0 shows no left rim.
    const struct {
        int x, y;
        const char* sides;
    } cases[] = {{0, 2, "earth.t"}, {1, 2, "earth.t"}, {3, 2, "earth.tr"}, {0, 3, "earth.none"},
                 {3, 3, "earth.r"}, {1, 4, "earth.b"}, {3, 4, "earth.br"}, {2, 3, "earth.none"}};
    for (const auto& c : cases) {
        const int icon = cell(lines, "Decor", c.x, c.y);
        const std::string name = names.count(icon) ? names.at(icon) : "?";
        // Decorated variants ("earth.t.flowers") keep the sides of their plain tile.
        EXPECT_TRUE(name == c.sides || name.rfind(std::string(c.sides) + ".", 0) == 0)
            << "cell " << c.x << "," << c.y << " got " << icon << " (" << name << "), wanted " << c.sides;
    }
}

TEST_F(MissionCompilerTest, EdgesSnowSandIceAndMossPerCellWithoutChangingSolidity)
{
    // A plain with a floating block over it and a single block: the walkable tops show
    // their rims, the floating block its bottom, and every piece is as solid as the
    // one fixed tile these letters used to give.
    const auto names = inventoryNames();
    for (const char* letter : {"N", "n", "S", "s", "I", "i", "G", "g"}) {
        const std::string l(letter);
        const std::string block = l + l + l + l;
        write("legend.txt", "legend\n. = empty\nN = snow\nn = snow\nS = sand\ns = sand\nI = ice\ni = ice\n"
                            "G = moss\ng = moss\nL = 68\nend\n");
        write("a.mission", "mission 15\nstart 1 1 right\ndecor\n\n\n" + block + "\n\n     " + l + "\n\n" + block +
                               "\n" + block + "\nLLLLLLLLL\nend\nobjects\ngoal 3 1\nend\n");
        std::string out;
        ASSERT_EQ(run(out), 0) << letter << ": " << out;
        const Worlds::Lines lines = linesOf(readOut("world015.txt"));
        const struct {
            int x, y;
            bool top, bottom;
        } cases[] = {{0, 2, true, true},  {2, 2, true, true},  {5, 4, true, true},
                     {1, 6, true, false}, {3, 6, true, false}, {1, 7, false, true}};
        for (const auto& c : cases) {
            const int icon = cell(lines, "Decor", c.x, c.y);
            const std::string name = names.count(icon) ? names.at(icon) : "?";
            const std::string sides = name.substr(name.find('.') + 1);
            EXPECT_EQ(sides.find('t') != std::string::npos && sides != "none", c.top)
                << letter << " cell " << c.x << "," << c.y << ": " << icon << " " << name;
            EXPECT_EQ(sides.find('b') != std::string::npos, c.bottom)
                << letter << " cell " << c.x << "," << c.y << ": " << icon << " " << name;
            for (int q = 0; q < 16; ++q)
                EXPECT_TRUE(WindowsPhoneTorvelGlimo::Tables::IsQuartSolid(icon, q % 4, q / 4))
                    << letter << " icon " << icon << " quarter " << q;
        }
    }
}

TEST_F(MissionCompilerTest, RefusesAnInventoryWhoseMaterialWouldChangePlayOrHideItsTop)
{
    // Inventories of their own: glass with a partial tile among its edge pieces, and
    // glass without any top piece.
    const struct {
        const char* what;
        const char* lines;
        const char* message;
    } cases[] = {
        {"mixed solidity", "1\tglass.none\tground\tx\n2\tglass.t\tground\tx\n15\tglass.tblr\tground\tx\n",
         "glass tiles 1 and 15 differ in solidity"},
        {"no top rim", "1\tglass.none\tground\tx\n2\tglass.b\tground\tx\n", "shows no top rim"},
    };
    for (const auto& c : cases) {
        std::string inventory;
        std::stringstream in(c.lines);
        for (std::string line; std::getline(in, line);)
            inventory += "icons/object-m\t" + line + "\n";
        const fs::path path = dir_ / "inventory.tsv";
        std::ofstream(path) << inventory;
        write("legend.txt", "legend\n. = empty\n# = glass\nL = 68\nend\nbiglegend\nR = 16\nend\n");
        write("a.mission", smallMission());
        fs::remove_all(dir_ / "out");
        std::string out;
        EXPECT_NE(run(out, path.string()), 0) << c.what;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ": printed\n" << out;
        EXPECT_FALSE(fs::exists(dir_ / "out" / "world015.txt")) << c.what;
    }
}

TEST_F(MissionCompilerTest, ReadsTripsInCellsAndPixels)
{
    write("a.mission", smallMission("treasure 2 1\ngoal 3 1\nlift 1.5 1 to 100p 0 speed 40 30 wait 5 6\n", "1 1 left"));
    std::string out;
    ASSERT_EQ(run(out), 0) << out;
    const std::string world = readOut("world015.txt");
    EXPECT_NE(world.find("glimoDir=1 "), std::string::npos);
    EXPECT_NE(world.find("type=1 stepAdvance=40 stepRecede=30 timeStopStart=5 timeStopEnd=6 posStart=96;64 "
                         "posEnd=100;0 posCurrent=96;64 "),
              std::string::npos)
        << world;
}

TEST_F(MissionCompilerTest, StopsOnDesignerMistakesWithFileAndLine)
{
    const std::string row101(101, '#');
    std::string many;
    for (int i = 0; i < 201; ++i)
        many += "treasure 2 1\n";
    const struct {
        const char* what;
        std::string source;
        std::string message;
    } cases[] = {
        {"unknown symbol", "mission 15\nstart 1 1 right\ndecor\n\n\n##?#\nend\nobjects\ngoal 3 1\nend\n",
         "a.mission:6: unknown symbol '?' at column 2"},
        {"row too long", "mission 15\nstart 1 1 right\ndecor\n\n\n" + row101 + "\nend\nobjects\ngoal 3 1\nend\n",
         "a.mission:6: row longer than 100 cells"},
        {"object outside", smallMission("goal 3 1\ntreasure 120 1\n"), "a.mission:17: object at (7680, 64)"},
        {"object above", smallMission("goal 3 1\nbird 3 1 to 3 -2\n"), "lies outside the world"},
        {"too many objects", smallMission("goal 3 1\n" + many), "a.mission:216: more than 200 objects"},
        {"unknown type", smallMission("goal 3 1\ndragon 2 1\n"), "a.mission:17: unknown object type 'dragon'"},
        {"unknown parameter", smallMission("goal 3 1\nlift 2 1 fast\n"), "unknown object parameter 'fast'"},
        {"start in the air", smallMission("goal 3 1\n", "6 1 right"), "not standing on solid ground"},
        {"start in rock", smallMission("goal 3 1\n", "1 2 right"), "inside solid decor"},
        {"no goal", smallMission("treasure 2 1\n"), "mission 15 has no goal"},
        {"bad region", "mission 15\nregion 12\nstart 1 1 right\nend\n", "a.mission:2: only the backgrounds"},
        {"no start", "mission 15\ndecor\n####\nend\n", "has no 'start x y left|right' line"},
        {"unclosed block", "mission 15\nstart 1 1 right\ndecor\n####\n", "block 'decor' has no 'end'"},
        {"world door to nowhere", "mission 1\nlegend\nw = 158\nend\nstart 1 1 right\ndecor\n\n .w\n####L\nend\n",
         "a.mission:8: the door at cell (2, 1) leads to mission 10, which does not exist"},
        {"late world door to nowhere", "mission 1\nlegend\nw = 412\nend\nstart 1 1 right\ndecor\n\n .w\n####L\nend\n",
         "a.mission:8: the door at cell (2, 1) leads to mission 110, which does not exist"},
        {"hub sign to nowhere", "mission 10\nstart 1 1 right\ndecor\n\n .1\n####L\nend\n",
         "a.mission:5: the door at cell (2, 1) leads to mission 11, which does not exist"},
        {"icon zero", "mission 15\nlegend\nx = 0\nend\nstart 1 1 right\n", "a.mission:3: icon 0 is outside"},
    };
    for (const auto& c : cases)
        expectRefused(c.what, c.source, c.message);
}

TEST_F(MissionCompilerTest, RefusesHiddenHeroesLongFallsTwinNamesAndCreaturesAsSecrets)
{
    std::string sunk = "mission 15\nstart 1 96 right\ndecor\n";
    for (int row = 0; row < 97; ++row)
        sunk += "\n";
    sunk += "####\nend\nobjects\ngoal 3 96\nend\n";
    const struct {
        const char* what;
        std::string source;
        const char* message; // nullptr: accepted
    } cases[] = {
        {"a bush on the walking line",
         "mission 15\nlegend\nb = 49\nend\nstart 1 1 right\ndecor\n\n  b\n####L\nend\nobjects\ngoal 3 1\nend\n",
         "a.mission:8: the scenery at cell (2, 1) stands where the hero walks"},
        {"a bush out of his way",
         "mission 15\nlegend\nb = 49\nend\nstart 1 1 right\ndecor\n  b\n\n####L\nend\nobjects\ngoal 3 1\nend\n",
         nullptr},
        {"an edge high over the void", "mission 15\nstart 1 1 right\ndecor\n\n\n####\nend\nobjects\ngoal 3 1\nend\n",
         "a.mission:5: walking off the edge at cell (3, 1) the hero falls 154 frames before he dies"},
        {"the same edge at the bottom of the world", sunk, nullptr},
        {"a creature as a secret", smallMission("goal 3 1\nbomb 2 1 secret\n"),
         "a.mission:17: only a treasure or an egg can be hidden as a secret"},
        {"a secret out of reach", smallMission("goal 3 1\negg 8 1 secret\n"),
         "a.mission:17: the secret at cell (8, 1) cannot be reached from the start"},
        {"a secret a jump above him", smallMission("goal 3 1\negg 2 0 secret\n"), nullptr},
    };
    for (const auto& c : cases) {
        std::string out;
        if (c.message) {
            expectRefused(c.what, c.source, c.message);
            continue;
        }
        EXPECT_EQ(compile(c.source, out), 0) << c.what << ": printed\n" << out;
    }

    write("b.mission", "mission 16\nname Twin Peaks\n" + smallMission().substr(11));
    write("a.mission", "mission 15\nname Twin Peaks\n" + smallMission().substr(11));
    std::string out;
    EXPECT_NE(run(out), 0);
    EXPECT_NE(out.find("b.mission:2: the name \"Twin Peaks\" is also the name of"), std::string::npos) << out;
}

TEST_F(MissionCompilerTest, FiguresCountCreaturesSecretsAndTheLongestDeadlyFall)
{
    write("a.mission", smallMission("treasure 2 1 secret\negg 1 1\nbomb 2 1\nspider 3 0\ngoal 3 1\n"));
    const fs::path figures = dir_ / "figures.tsv";
    std::string out;
    ASSERT_EQ(run(out, kInventory, "--figures '" + figures.string() + "'"), 0) << out;
    std::ifstream in(figures);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    std::stringstream cols(lines[0]);
    int mission = 0, creatures = 0, secrets = 0, fall = 0;
    cols >> mission >> creatures >> secrets >> fall;
    EXPECT_EQ(mission, 15);
    EXPECT_EQ(creatures, 2);
    EXPECT_EQ(secrets, 1);
    // Off the block's edge he drops straight into the lava beside it.
    EXPECT_GT(fall, 0);
    EXPECT_LT(fall, 10);
}

TEST_F(MissionCompilerTest, RefusesTwoSourcesOfOneMission)
{
    write("a.mission", smallMission());
    write("b.mission", smallMission());
    std::string out;
    EXPECT_NE(run(out), 0);
    EXPECT_NE(out.find("mission 15 is also defined in"), std::string::npos) << out;
}

// Vertical tabs and form feeds are white space like any other: a line of
// nothing else is a blank line wherever it stands, and never crashes.
TEST_F(MissionCompilerTest, EveryKindOfWhiteSpaceIsWhiteSpace)
{
    for (const std::string blank : {"\v", "\f", " \t\v\f\r", "\v\v"}) {
        SCOPED_TRACE(::testing::PrintToString(blank));
        fs::remove_all(dir_ / "out");
        write("a.mission", blank + "\nmission 15\n" + blank + "\nregion 3\nstart 1 1 right\ndecor\n\n\n####L\nend\n" +
                               "objects\n" + blank + "\ngoal 3 1" + blank + "\n" + blank + "\nend\n");
        std::string out;
        const int status = run(out);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal\n" << out;
        EXPECT_EQ(WEXITSTATUS(status), 0) << out;
        EXPECT_TRUE(fs::exists(dir_ / "out" / "world015.txt")) << out;
    }
}

// What the parser cannot read ends in "file:line: what" and exit code 1, not
// in a signal or a number that overflowed on its way in.
TEST_F(MissionCompilerTest, MalformedNumbersEndWithFileLineAndExitCodeOne)
{
    const struct {
        const char* what;
        std::string source;
        std::string message;
    } cases[] = {
        {"coordinate nan", smallMission("goal 3 1\ntreasure nan 1\n"), "a.mission:17: bad coordinate 'nan'"},
        {"coordinate inf", smallMission("goal 3 1\ntreasure 2 inf\n"), "a.mission:17: bad coordinate 'inf'"},
        {"coordinate too far", smallMission("goal 3 1\ntreasure 1e300 1\n"), "a.mission:17: bad coordinate"},
        {"pixels too far", smallMission("goal 3 1\ntreasure 99999999999p 1\n"), "a.mission:17: bad coordinate"},
        {"start far away", smallMission("goal 3 1\n", "2147483647 2147483647 right"),
         "a.mission:4: the hero starts outside the world"},
        {"start on the last row", smallMission("goal 3 1\n", "1 99 right"), "the hero starts outside the world"},
        {"number too large", "mission 99999999999\n", "a.mission:1: bad mission number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        const int status = compile(c.source, out);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal\n" << out;
        EXPECT_EQ(WEXITSTATUS(status), 1) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << "printed\n" << out;
    }
}

namespace {

// A mission on ground that starts at row 6 (source line 10; decor row y is line 4 + y),
// the hero at (1, 5), a lava floor under the rows; objects start at line 13 + rows.
std::string onGround(const std::vector<std::string>& rows, const std::string& objects)
{
    std::string text = "mission 15\nstart 1 5 right\ndecor\n\n\n\n\n\n\n";
    for (const auto& r : rows)
        text += r + "\n";
    return text + "LLLLLLLLLLLLLLLLLLLL\nend\nobjects\n" + objects + "end\n";
}

// Walls of crusher (column 3) and lightning (column 6) cells, floor to sky, between
// the start and the goal: too high to jump over.
std::string hazardWalls()
{
    std::string text = "mission 15\nstart 1 5 right\nlegend\nx = crusher\nz = lightning\nend\ndecor\n";
    for (int row = 0; row < 6; row++)
        text += "   x  z   \n";
    return text + "##########L\nend\nobjects\ngoal 8 5\nend\n";
}

} // namespace

TEST_F(MissionCompilerTest, RefusesWhatWalkingJumpsAndLiftsCannotFinish)
{
    const std::vector<std::string> wideGap = {"###   ########", "###   ########"};
    const struct {
        const char* what;
        std::string source;
        std::string message;
    } cases[] = {
        {"gap of three cells", onGround(wideGap, "goal 10 5\n"),
         "a.mission:15: the goal at cell (10, 5) cannot be reached from the start"},
        {"treasure three cells up", onGround({"##########"}, "treasure 3 2\ngoal 8 5\n"),
         "a.mission:14: the treasure at cell (3, 2) cannot be reached from the start"},
        // The pit is jumped over on the way, but a hero who drops in stays there.
        {"closed pit", onGround({"####  ######", "####  ######", "####  ######", "############"}, "goal 10 5\n"),
         "a.mission:12: the hero can get to cell (4, 8) (and 1 more) and no longer reach the goal from there"},
        {"bird into the ground", onGround({"##########"}, "goal 8 5\nbird 3 4 to 3 7 speed 40 40\n"),
         "a.mission:15: the object's trip from (192, 256) to (192, 448) pixels runs into solid decor at (192, 324)"},
    };
    for (const auto& c : cases)
        expectRefused(c.what, c.source, c.message);
}

TEST_F(MissionCompilerTest, AcceptsRoutesTheModelKnows)
{
    const struct {
        const char* what;
        std::string source;
    } cases[] = {
        {"gap of two cells", onGround({"###  #########", "###  #########"}, "goal 10 5\n")},
        {"lift over a wide gap", onGround({"##      ######"}, "lift 2 6 to 7 6 speed 60 60 wait 20 20\ngoal 11 5\n")},
        // A crusher only flattens and lightning burns half the time: neither bars the way.
        {"crusher and lightning on the way", hazardWalls()},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(compile(c.source, out), 0) << c.what << ": printed\n" << out;
        EXPECT_TRUE(fs::exists(dir_ / "out" / "world015.txt")) << c.what;
    }
}

namespace {

// A mission of its own legend: rows from the top of the world (row y on source line
// 6 + legend lines + y), a lava floor under them, the hero at (1, 7) on row 8.
// Its first object is on line 9 + legend lines + rows.
std::string withMechanic(const std::vector<std::string>& legend, const std::vector<std::string>& rows,
                         const std::string& objects)
{
    std::string text = "mission 15\nstart 1 7 right\nlegend\n";
    for (const auto& l : legend)
        text += l + "\n";
    text += "end\ndecor\n";
    for (const auto& r : rows)
        text += r + "\n";
    return text + "LLLLLLLLLLLLLLLLLLLL\nend\nobjects\n" + objects + "end\n";
}

// A wall of `high` cells in column 5 standing on the ground of row 8.
std::vector<std::string> wall(int high, char ground = '#', char stone = '#')
{
    std::vector<std::string> rows(9, "");
    for (int y = 8 - high; y < 8; ++y)
        rows[static_cast<size_t>(y)] = std::string(5, ' ') + stone;
    rows[8] = std::string(12, '#');
    rows[8][3] = ground;
    return rows;
}

// Ground on row 8 whose middle, from its surface row on, is a pool three rows deep.
std::vector<std::string> pool(const std::string& surface)
{
    return {"", "", "", "", "", "", "", "", surface, "####wwww####", "####wwww####", "############"};
}

// A room closed on every side over columns 7 to 11, rows 4 to 8, with the goal at (9, 7);
// `roof` is the symbol of its roof cell over (9, 4), `side` of its wall facing the hero.
std::vector<std::string> closedRoom(char roof = '#', char side = '#')
{
    const std::string wall = "       " + std::string(1, side) + "   #";
    return {"", "", "", "", "       ##" + std::string(1, roof) + "##", wall, wall, wall, "############"};
}

} // namespace

// Each mechanic of the tree opens a route walking and jumping cannot, and each
// has its limit: past it, the goal is refused with its line and the moves tried.
TEST_F(MissionCompilerTest, EveryMechanicOpensItsRouteAndNoMore)
{
    const struct {
        const char* what;
        std::string source;
        const char* refusal; // nullptr: accepted
    } cases[] = {
        {"a spring over a wall of four", withMechanic({"s = 211"}, wall(4, 's'), "goal 9 7\n"), nullptr},
        {"a spring under a wall of seven", withMechanic({"s = 211"}, wall(7, 's'), "goal 9 7\n"),
         "a.mission:19: the goal at cell (9, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, springs)"},
        {"a lollipop over a wall of six", withMechanic({}, wall(6), "lollipop 2 7\ngoal 9 7\n"), nullptr},
        {"a lollipop under a wall of eight", withMechanic({}, wall(8), "lollipop 2 7\ngoal 9 7\n"),
         "a.mission:19: the goal at cell (9, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, the lollipop's jumps)"},
        {"a box as a step up a wall of three", withMechanic({}, wall(3), "box 3 7\ngoal 9 7\n"), nullptr},
        {"a box under a wall of five", withMechanic({}, wall(5), "box 3 7\ngoal 9 7\n"),
         "a.mission:19: the goal at cell (9, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, boxes as steps)"},
        {"an up-stream over a wall of six",
         withMechanic({"w = 118"}, {"", "", "   w", "   w #", "   w #", "   w #", "   w #", "   w #", "############"},
                      "goal 9 7\n"),
         nullptr},
        {"a short up-stream under a wall of seven",
         withMechanic({"w = 118"},
                      {"", "     #", "     #", "     #", "     #", "     #", "   w #", "   w #", "############"},
                      "goal 9 7\n"),
         "a.mission:19: the goal at cell (9, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, air streams)"},
        {"bars over a pit of lava",
         withMechanic({"b = 138"}, {"", "", "", "", "", "", "", "   bbbbb", "###     ####"}, "goal 9 7\n"), nullptr},
        {"bars that end over the pit",
         withMechanic({"b = 138"}, {"", "", "", "", "", "", "", "   bbb", "###       ####"}, "goal 11 7\n"),
         "a.mission:19: the goal at cell (11, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, bars)"},
        {"swimming down to the bottom of a pool",
         withMechanic({"~ = 92", "w = 91"}, pool("####~~~~####"), "goal 5 10\n"), nullptr},
        {"a pool under a lid", withMechanic({"~ = 92", "w = 91"}, pool("############"), "goal 5 10\n"),
         "a.mission:23: the goal at cell (5, 10) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, swimming)"},
        {"a teleporter into a closed room",
         withMechanic(
             {"t = 330"},
             [] {
                 auto rows = closedRoom('t');
                 rows[6] = "   t" + rows[6].substr(4);
                 return rows;
             }(),
             "goal 9 7\n"),
         nullptr},
        {"teleporters of two icons",
         withMechanic(
             {"t = 330", "u = 331"},
             [] {
                 auto rows = closedRoom('u');
                 rows[6] = "   t" + rows[6].substr(4);
                 return rows;
             }(),
             "goal 9 7\n"),
         "a.mission:20: the goal at cell (9, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, teleporters)"},
        {"a key for its door", withMechanic({"d = 334"}, closedRoom('#', 'd'), "key1 3 7\ngoal 9 7\n"), nullptr},
        {"a key for another door", withMechanic({"d = 334"}, closedRoom('#', 'd'), "key2 3 7\ngoal 9 7\n"),
         "a.mission:20: the goal at cell (9, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, key doors, keys)"},
        {"the helicopter over a wide gap",
         withMechanic({}, {"", "", "", "", "", "", "", "", "####      ####"}, "helicopter 2 7\ngoal 11 7\n"), nullptr},
        {"the helicopter and a goal boxed in", withMechanic({}, closedRoom(), "helicopter 2 7\ngoal 9 7\n"),
         "a.mission:19: the goal at cell (9, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, the helicopter's flight)"},
        {"a wasp's sting floats him over a wide gap",
         withMechanic({}, {"", "", "", "", "", "", "", "", "####      ####"}, "wasp 2 7 to 3 7\ngoal 11 7\n"), nullptr},
        {"the jeep over a gap of four",
         withMechanic({}, {"", "", "", "", "", "", "", "", "####    ####"}, "jeep 2 7\ngoal 9 7\n"), nullptr},
        {"the jeep before a gap of seven",
         withMechanic({}, {"", "", "", "", "", "", "", "", "####       ####"}, "jeep 2 7\ngoal 12 7\n"),
         "a.mission:19: the goal at cell (12, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, vehicles)"},
        {"the shield through a lava moat",
         withMechanic({}, {"", "", "", "", "", "", "", "", "####LLLLL####"}, "shield 2 7\ngoal 10 7\n"), nullptr},
        // An unseen stone carries the hero, and stops him like any other.
        {"a secret passage as a bridge",
         withMechanic({"? = 214"}, {"", "", "", "", "", "", "", "", "####?????####"}, "goal 10 7\n"), nullptr},
        {"a secret passage as a wall", withMechanic({"? = 214"}, closedRoom('?', '?'), "goal 9 7\n"),
         "a.mission:19: the goal at cell (9, 7) cannot be reached from the start (moves considered: walking, "
         "jumps, lifts, secret passages)"},
        {"vanishing blocks as a wall", withMechanic({"v = 324"}, closedRoom('#', 'v'), "goal 9 7\n"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        const int status = compile(c.source, out);
        if (!c.refusal) {
            EXPECT_EQ(status, 0) << "printed\n" << out;
            EXPECT_TRUE(fs::exists(dir_ / "out" / "world015.txt"));
            continue;
        }
        EXPECT_NE(status, 0);
        EXPECT_NE(out.find(c.refusal), std::string::npos) << "printed\n" << out;
        EXPECT_FALSE(fs::exists(dir_ / "out" / "world015.txt"));
    }
}

// The training mission of vehicles and water as it is, and again with stone around
// its goal: the helicopter, the skateboard and the water cannot get the hero in.
TEST_F(MissionCompilerTest, RefusesAVehicleMissionWhoseGoalIsBoxedIn)
{
    const fs::path missions = TORVEL_SOURCE_DIR "/content/missions";
    fs::copy_file(missions / "legend.txt", dir_ / "src" / "legend.txt", fs::copy_options::overwrite_existing);
    std::vector<std::string> lines;
    {
        std::ifstream in(missions / "world013.mission");
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
    }
    const auto at = [&](const std::string& prefix) {
        const auto it =
            std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        EXPECT_NE(it, lines.end()) << prefix;
        return static_cast<size_t>(it - lines.begin());
    };
    const size_t decor = at("decor"), goal = at("goal ");
    int gx = 0, gy = 0;
    std::istringstream(lines[goal].substr(5)) >> gx >> gy;
    const auto save = [&](const std::vector<std::string>& text) {
        std::ofstream out(dir_ / "src" / "world013.mission");
        for (const auto& l : text)
            out << l << "\n";
    };
    save(lines);
    std::string out;
    ASSERT_EQ(run(out), 0) << "the mission as it is: printed\n" << out;

    for (int y = gy - 1; y <= gy + 1; ++y) {
        std::string& row = lines[decor + 1 + static_cast<size_t>(y)];
        row.resize(std::max(row.size(), static_cast<size_t>(gx + 2)), ' ');
        for (int x = gx - 1; x <= gx + 1; ++x)
            row[static_cast<size_t>(x)] = x == gx && y == gy ? ' ' : '=';
    }
    save(lines);
    EXPECT_NE(run(out), 0);
    const std::string refusal = "world013.mission:" + std::to_string(goal + 1) + ": the goal at cell (" +
                                std::to_string(gx) + ", " + std::to_string(gy) + ") cannot be reached from the start";
    EXPECT_NE(out.find(refusal), std::string::npos) << "printed\n" << out;
    EXPECT_NE(out.find("the helicopter's flight"), std::string::npos) << "printed\n" << out;
}

// The main map's gold doors open one per key, each time the first still shut
// from the bottom row up and right to left in a row: the k-th must guard world
// k + 1 and the last the goal. One road, two towers with gold doors (g), world
// doors a and b, the goal at its far end; a hero's jump clears a tower of one cell.
TEST_F(MissionCompilerTest, GoldDoorsGuardTheWorldsInTheOrderTheyOpen)
{
    const auto map = [](const std::string& towers, const std::string& road, int start, int goal) {
        return "mission 1\nlegend\na = 158\nb = 159\ng = 183\nend\nstart " + std::to_string(start) +
               " 3 right\ndecor\n" + towers + "\n" + towers + "\n" + towers + "\n" + road +
               "\n#############L\nend\nobjects\ngoal " + std::to_string(goal) + " 3\nend\n";
    };
    write("hub10.mission", "mission 10\nstart 1 1 right\ndecor\n\n\n####L\nend\n");
    write("hub20.mission", "mission 20\nstart 1 1 right\ndecor\n\n\n####L\nend\n");
    const struct {
        const char* what;
        std::string source;
        const char* message; // nullptr: accepted
    } cases[] = {
        // Met from the east, the nearer door is the first to open.
        {"road run westwards", map("   #   #     ", "   g b g a   ", 11, 1), nullptr},
        {"road run eastwards on one row", map("    #   #    ", " a  g b  g   ", 1, 11),
         "a.mission:12: the gold door at cell (9, 3), the 1st to open, does not lead to world 2"},
        {"tower low enough to jump", map("             ", "   g b g a   ", 11, 1),
         "a.mission:12: world 2 can be reached with only 0 gold doors open: the gold door at cell (7, 3), the 1st "
         "to open, does not guard it"},
    };
    for (const auto& c : cases) {
        std::string out;
        const int status = compile(c.source, out);
        if (!c.message) {
            EXPECT_EQ(status, 0) << c.what << ": printed\n" << out;
            continue;
        }
        EXPECT_NE(status, 0) << c.what;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ": printed\n" << out;
    }
}
