// The shipped world files: their syntax, what the game's own reader makes of
// them, and whether the missions fit together and can be played.
#include "System/String.h"
#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using WindowsPhoneTorvelGlimo::Tables;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

constexpr int kCells = 100;

struct Pt {
    int x = 0, y = 0;
};

// An object's line: the slot it names and the record it holds.
struct Obj : WindowsPhoneTorvelGlimo::MoveObjectRecord {
    int index = 0;
};

// A world file as the game's own reader sees it.
struct World {
    int number = 0;
    std::string path;
    std::string text;
    Pt posDecor, dimDecor, glimoPos;
    int music = 0, region = 0, glimoDir = 0;
    int decor[kCells][kCells];
    int big[kCells][kCells];
    std::vector<Obj> objects;

    Pt glimo() const { return glimoPos; }
    int count(int type) const
    {
        int n = 0;
        for (const auto& o : objects)
            n += o.type == type;
        return n;
    }
};

Pt pt(WindowsPhoneTorvelGlimo::TinyPoint p)
{
    return {p.X, p.Y};
}

WindowsPhoneTorvelGlimo::TinyPoint tiny(Pt p)
{
    return WindowsPhoneTorvelGlimo::TinyPoint(p.x, p.y);
}

void readGrid(const Worlds::Lines& lines, const std::string& section, int (&grid)[kCells][kCells])
{
    const int count = static_cast<int>(lines.size());
    for (int x = 0; x < kCells; ++x)
        for (int y = 0; y < kCells; ++y)
            grid[x][y] = Worlds::GetDecorField(lines, count, section, x, y).value_or(-1);
}

World readWorld(const fs::path& path)
{
    World w;
    w.path = path.string();
    w.number = std::stoi(path.stem().string().substr(5));
    std::ifstream in(path, std::ios::binary);
    w.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const Worlds::Lines lines = System::String::Split(w.text, '\n');
    const int count = static_cast<int>(lines.size());
    const auto number = [&](const char* section, int rank, const char* name) {
        return Worlds::GetIntField(lines, count, section, rank, name);
    };
    const auto point = [&](const char* section, int rank, const char* name) {
        return pt(Worlds::GetPointField(lines, count, section, rank, name));
    };
    w.posDecor = point("DescFile", 0, "posDecor");
    w.dimDecor = point("DescFile", 0, "dimDecor");
    w.music = number("DescFile", 0, "music");
    w.region = number("DescFile", 0, "region");
    w.glimoPos = point("DescFile", 0, "glimoPos");
    w.glimoDir = number("DescFile", 0, "glimoDir");
    readGrid(lines, "Decor", w.decor);
    readGrid(lines, "BigDecor", w.big);
    // Like the game, up to the first line without a type.
    for (int n = 0; n < 200 && number("MoveObject", n, "type") != 0; ++n) {
        Obj o;
        o.index = number("MoveObject", n, "index");
        o.type = number("MoveObject", n, "type");
        Worlds::GetObjectFields(lines, count, n, o);
        w.objects.push_back(o);
    }
    return w;
}

// The text of a world file holding exactly what the reader saw, written with
// the game's field writers in the compiler's order. A file equal to it has no
// field the reader silently took for 0 or empty, no stray text and no line
// the reader never looked at.
std::string canonical(const World& w)
{
    Worlds::WriteClear();
    Worlds::WriteSection("DescFile");
    Worlds::WritePointField("posDecor", tiny(w.posDecor));
    Worlds::WritePointField("dimDecor", tiny(w.dimDecor));
    Worlds::WriteIntField("music", w.music);
    Worlds::WriteIntField("region", w.region);
    Worlds::WritePointField("glimoPos", tiny(w.glimoPos));
    Worlds::WriteIntField("glimoDir", w.glimoDir);
    Worlds::WriteEndSection();
    for (const auto& [section, grid] : {std::pair{"Decor", &w.decor}, std::pair{"BigDecor", &w.big}}) {
        Worlds::WriteGridSection(section);
        for (int x = 0; x < kCells; ++x)
            Worlds::WriteDecorField((*grid)[x], kCells);
    }
    for (const Obj& o : w.objects) {
        Worlds::WriteObjectSection(o.index, o);
    }
    return Worlds::GetWriteString();
}

std::map<int, World> loadAll()
{
    std::map<int, World> worlds;
    const fs::path dir = fs::path(TORVEL_BINARY_DIR) / "game" / "worlds";
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".txt" && e.path().stem().string().rfind("world", 0) == 0)
            worlds.emplace(std::stoi(e.path().stem().string().substr(5)), readWorld(e.path()));
    // Every test over the worlds would pass on none at all.
    if (worlds.empty())
        throw std::runtime_error("no world files in " + dir.string());
    return worlds;
}

const std::map<int, World>& worlds()
{
    static const std::map<int, World> all = loadAll();
    return all;
}

bool solid(int icon, int qx, int qy)
{
    return Tables::IsQuartSolid(icon, qx, qy);
}

bool isSolidCell(const World& w, int x, int y)
{
    if (x < 0 || y < 0 || x >= kCells || y >= kCells)
        return false;
    for (int q = 0; q < 16; ++q)
        if (solid(w.decor[x][y], q % 4, q / 4))
            return true;
    return false;
}

// Whether the pixel rectangle (right and bottom exclusive) overlaps a solid quarter.
bool hits(const World& w, int left, int right, int top, int bottom)
{
    for (int qy = top / 16; qy <= (bottom - 1) / 16; ++qy)
        for (int qx = left / 16; qx <= (right - 1) / 16; ++qx)
            if (qx / 4 < kCells && qy / 4 < kCells && solid(w.decor[qx / 4][qy / 4], qx % 4, qy % 4))
                return true;
    return false;
}

bool isMap(int mission)
{
    return mission == 1 || mission % 10 == 0;
}

} // namespace

TEST(MissionWorlds, EveryMissionSourceIsCompiled)
{
    const fs::path src = fs::path(TORVEL_SOURCE_DIR) / "content" / "missions";
    int sources = 0;
    for (const auto& e : fs::directory_iterator(src)) {
        if (e.path().extension() != ".mission")
            continue;
        ++sources;
        std::ifstream in(e.path());
        std::smatch m;
        int number = -1;
        for (std::string l; number < 0 && std::getline(in, l);)
            if (std::regex_match(l, m, std::regex(R"(mission (\d+)\s*)")))
                number = std::stoi(m[1]);
        ASSERT_GT(number, 0) << e.path();
        EXPECT_TRUE(worlds().count(number)) << e.path() << " has no world file";
    }
    EXPECT_GE(sources, 7);
    // The main map and the first hub and training missions ship with the game.
    for (int n : {1, 10, 11, 12, 13, 14})
        EXPECT_TRUE(worlds().count(n)) << "mission " << n;
}

TEST(MissionWorlds, FilesHoldExactlyWhatTheGameReads)
{
    ASSERT_FALSE(worlds().empty()) << "no world files were generated";
    for (const auto& [n, w] : worlds()) {
        EXPECT_EQ(w.text, canonical(w)) << w.path;
        // Icon 0 and anything past the decor sheet cannot be meant.
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y) {
                EXPECT_TRUE(w.decor[x][y] == -1 || (w.decor[x][y] >= 1 && w.decor[x][y] <= 440))
                    << w.path << " cell " << x << "," << y;
                EXPECT_TRUE(w.big[x][y] == -1 || (w.big[x][y] >= 1 && w.big[x][y] <= 440))
                    << w.path << " big cell " << x << "," << y;
            }
        ASSERT_LE(w.objects.size(), 200u) << w.path;
        for (size_t k = 0; k < w.objects.size(); ++k) {
            EXPECT_EQ(w.objects[k].index, static_cast<int>(k)) << w.path;
            EXPECT_GT(w.objects[k].type, 0) << w.path;
        }
    }
}

TEST(MissionTree, DoorsLeadToMissionsThatExist)
{
    const auto& all = worlds();
    ASSERT_TRUE(all.count(1));
    std::set<int> hubs;
    const World& map = all.at(1);
    for (int x = 0; x < kCells; ++x)
        for (int y = 0; y < kCells; ++y)
            if (const int world = WindowsPhoneTorvelGlimo::WorldOfDoor(map.decor[x][y]); world > 0) {
                const int hub = world * 10;
                EXPECT_TRUE(all.count(hub)) << "world door at " << x << "," << y << " leads to missing hub " << hub;
                hubs.insert(hub);
                // The hero is placed beside a world door when he comes back from its world;
                // a golden door (183) beside it is open by then.
                auto free = [&](int cx) { return !isSolidCell(map, cx, y) || map.decor[cx][y] == 183; };
                EXPECT_TRUE(free(x - 1) || free(x + 1)) << "world door " << hub;
            }
    EXPECT_TRUE(hubs.count(10)) << "the main map has no door to world 1";

    for (int hub : hubs) {
        if (!all.count(hub))
            continue;
        const World& h = all.at(hub);
        bool wayBack = false;
        std::set<int> signs;
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y) {
                const int icon = h.decor[x][y];
                wayBack = wayBack || icon == 184;
                if (icon < 174 || icon > 181)
                    continue;
                const int k = icon - 173;
                signs.insert(k);
                EXPECT_TRUE(all.count(hub + k)) << "hub " << hub << ": sign " << k << " leads to a missing mission";
                // Door k opens when mission k - 1 is won; the first one has no door at all.
                const bool door = x > 0 && h.decor[x - 1][y] == 182;
                EXPECT_EQ(door, k > 1) << "hub " << hub << " sign " << k;
                if (door) {
                    EXPECT_FALSE(isSolidCell(h, x - 2, y)) << "no room before the door of sign " << k;
                }
            }
        EXPECT_TRUE(wayBack) << "hub " << hub << " has no way back to the map";
        ASSERT_FALSE(signs.empty()) << "hub " << hub;
        // Winning opens the next door only, so the signs must run 1, 2, 3 ... without a hole.
        EXPECT_EQ(*signs.rbegin(), static_cast<int>(signs.size())) << "hub " << hub;
    }
}

TEST(MissionTree, PlayableMissionsHaveAGoalAndFairTreasureDoors)
{
    for (const auto& [n, w] : worlds()) {
        const int treasures = w.count(5);
        if (!isMap(n)) {
            EXPECT_GE(w.count(7) + w.count(21), 1) << "mission " << n << " has no goal";
            EXPECT_GE(treasures, 1) << "mission " << n << " has no treasure";
        }
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y)
                if (w.decor[x][y] >= 421 && w.decor[x][y] <= 440) {
                    EXPECT_LE(w.decor[x][y] - 420, treasures)
                        << "mission " << n << ": the treasure door at " << x << "," << y << " can never open";
                }
    }
}

TEST(MissionTree, HeroStartsStandOnGroundInsideTheWorld)
{
    for (const auto& [n, w] : worlds()) {
        const Pt p = w.glimo();
        ASSERT_GE(p.x, 0);
        ASSERT_GE(p.y, 0);
        EXPECT_FALSE(hits(w, p.x + 12, p.x + 48, p.y + 11, p.y + 58)) << "mission " << n << " starts in rock";
        EXPECT_TRUE(hits(w, p.x + 12, p.x + 48, p.y + 58, p.y + 60)) << "mission " << n << " starts in the air";
        for (const auto& o : w.objects)
            for (const Pt q : {pt(o.posStart), pt(o.posEnd)}) {
                EXPECT_TRUE(q.x >= 0 && q.y >= 0 && q.x <= 6336 && q.y <= 6336) << "mission " << n;
            }
    }
}

// A hint is shown while the hero is inside its zone, so each zone must hold a
// place where he can be: a cell he can stand in (on decor, on a lift's path,
// or in water) or, for the hints meant for vehicles, any open cell.
TEST(MissionTraining, HintZonesHoldAPlaceForTheHero)
{
    const std::pair<int, const short*> tables[] = {{11, Tables::table_training1},
                                                   {12, Tables::table_training2},
                                                   {13, Tables::table_training3},
                                                   {14, Tables::table_training4}};
    for (const auto& [mission, table] : tables) {
        ASSERT_TRUE(worlds().count(mission));
        const World& w = worlds().at(mission);
        std::set<std::pair<int, int>> carried;
        for (const auto& o : w.objects) {
            const int type = o.type;
            if (type != 1 && type != 12)
                continue;
            const Pt a = pt(o.posStart), b = pt(o.posEnd);
            for (int s = 0; s <= 16; ++s)
                carried.insert({(a.x + (b.x - a.x) * s / 16 + 32) / 64, (a.y + (b.y - a.y) * s / 16) / 64});
        }
        auto water = [&](int x, int y) { return w.decor[x][y] == 91 || w.decor[x][y] == 92; };
        for (int r = 0; table[r * 6] != -1; ++r) {
            const int x1 = table[r * 6], x2 = table[r * 6 + 1], y1 = table[r * 6 + 2];
            const int y2 = std::min<int>(table[r * 6 + 3], kCells - 2), cond = table[r * 6 + 4];
            bool place = false;
            for (int x = x1; x <= x2 && !place; ++x)
                for (int y = y1; y <= y2 && !place; ++y) {
                    if (isSolidCell(w, x, y) && !water(x, y))
                        continue;
                    place = cond == -3 || isSolidCell(w, x, y + 1) || carried.count({x, y + 1}) || water(x, y) ||
                            water(x, y + 1);
                }
            EXPECT_TRUE(place) << "mission " << mission << " hint " << r + 1 << " (columns " << x1 << "-" << x2 << ")";
        }
    }
}

// A lift that stops where there is nothing to step or jump onto strands the
// hero, so each end of a trip must have, within a plain jump on either side (a
// gap of at most two cells), a floor from one cell above the lift's top to two
// below it, or another lift.
TEST(MissionTree, LiftsStopBesideSomewhereToStand)
{
    for (const auto& [n, world] : worlds()) {
        // A plain reference: clang 14 cannot capture a structured binding.
        const World& w = world;
        std::vector<std::pair<Pt, Pt>> lifts;
        for (const auto& o : w.objects)
            if (o.type == 1)
                lifts.emplace_back(pt(o.posStart), pt(o.posEnd));
        auto landing = [&](int cx, int top) {
            for (int r = top / 64 - 1; r <= top / 64 + 2; ++r)
                if (r > 0 && r < kCells && isSolidCell(w, cx, r) && !isSolidCell(w, cx, r - 1))
                    return true;
            for (const auto& [a, b] : lifts)
                for (const Pt& e : {a, b})
                    if (e.x / 64 == cx && e.y >= top - 64 && e.y <= top + 128)
                        return true;
            return false;
        };
        for (const auto& [a, b] : lifts)
            for (const Pt& e : {a, b}) {
                const int cx = e.x / 64;
                bool reached = false;
                for (int gap = 0; gap <= 2 && !reached; ++gap)
                    reached = landing(cx - 1 - gap, e.y) || landing(cx + 1 + gap, e.y);
                EXPECT_TRUE(reached)
                    << "mission " << n << ": the lift stopping at (" << e.x << ", " << e.y << ") leads nowhere";
            }
    }
}
