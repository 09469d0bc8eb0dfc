// The shipped world files: their syntax, what the game's own reader makes of
// them, and whether the missions fit together and can be played.
#include "WindowsPhoneTorvelGlimo/Tables.h"
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using WindowsPhoneTorvelGlimo::Tables;
using WindowsPhoneTorvelGlimo::Worlds;

namespace {

constexpr int kCells = 100;
const char* const kObjectFields[] = {"type",     "stepAdvance", "stepRecede", "timeStopStart", "timeStopEnd",
                                     "posStart", "posEnd",      "posCurrent", "step",          "time",
                                     "phase",    "channel",     "icon"};

std::optional<int> strictInt(const std::string& s)
{
    int v = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (b != e && *b == '+')
        return std::nullopt;
    const auto [end, ec] = std::from_chars(b, e, v);
    if (s.empty() || ec != std::errc() || end != e)
        return std::nullopt;
    return v;
}

struct Pt {
    int x = 0, y = 0;
};

// A world file read strictly: anything the game would silently read as 0 or
// empty is an error here, since the compiler never means to write it.
struct World {
    int number = 0;
    std::string path;
    std::vector<std::string> lines;
    std::map<std::string, std::string> desc;
    int decor[kCells][kCells];
    int big[kCells][kCells];
    std::vector<std::map<std::string, std::string>> objects;

    static Pt point(const std::string& v)
    {
        const auto semi = v.find(';');
        return {strictInt(v.substr(0, semi)).value_or(-99999), strictInt(v.substr(semi + 1)).value_or(-99999)};
    }
    int intOf(const std::map<std::string, std::string>& f, const std::string& k) const
    {
        return strictInt(f.at(k)).value();
    }
    Pt glimo() const { return point(desc.at("glimoPos")); }
    int count(int type) const
    {
        int n = 0;
        for (const auto& o : objects)
            n += intOf(o, "type") == type;
        return n;
    }
};

// "k=v k=v " after the section name; every value is followed by a space.
std::map<std::string, std::string> fields(const std::string& line, const std::string& section)
{
    const std::string rest = line.substr(section.size() + 2);
    static const std::regex one(R"(([A-Za-z_]+)=([^ =]+) )");
    std::map<std::string, std::string> out;
    size_t used = 0;
    for (std::sregex_iterator it(rest.begin(), rest.end(), one), end; it != end; ++it) {
        if (static_cast<size_t>(it->position()) != used)
            throw std::runtime_error("stray text in: " + line);
        out[(*it)[1]] = (*it)[2];
        used += it->length();
    }
    if (used != rest.size())
        throw std::runtime_error("a field is not followed by a space in: " + line);
    return out;
}

void readGrid(const World& w, const std::string& section, int (&grid)[kCells][kCells])
{
    size_t at = 0;
    while (at < w.lines.size() && w.lines[at] != section + ":")
        ++at;
    if (at == w.lines.size())
        throw std::runtime_error("no section " + section);
    if (at + kCells >= w.lines.size())
        throw std::runtime_error(section + " has fewer than 100 column lines");
    for (int x = 0; x < kCells; ++x) {
        std::vector<std::string> els;
        std::stringstream line(w.lines[at + 1 + x]);
        for (std::string e; std::getline(line, e, ',');)
            els.push_back(e);
        if (!w.lines[at + 1 + x].empty() && w.lines[at + 1 + x].back() == ',')
            els.emplace_back();
        if (els.size() != kCells)
            throw std::runtime_error(section + " column " + std::to_string(x) + " has " + std::to_string(els.size()) +
                                     " elements");
        for (int y = 0; y < kCells; ++y) {
            if (els[y].empty()) {
                grid[x][y] = -1;
                continue;
            }
            const auto v = strictInt(els[y]);
            if (!v || *v < 1 || *v > 440)
                throw std::runtime_error(section + " cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                         ") holds '" + els[y] + "'");
            grid[x][y] = *v;
        }
    }
}

World readWorld(const fs::path& path)
{
    World w;
    w.path = path.string();
    w.number = std::stoi(path.stem().string().substr(5));
    std::ifstream in(path, std::ios::binary);
    for (std::string l; std::getline(in, l);)
        w.lines.push_back(l);
    if (w.lines.empty() || w.lines[0].rfind("DescFile:", 0) != 0)
        throw std::runtime_error("the first line is not DescFile:");
    w.desc = fields(w.lines[0], "DescFile");
    for (const char* k : {"posDecor", "dimDecor", "music", "region", "glimoPos", "glimoDir"})
        if (!w.desc.count(k))
            throw std::runtime_error(std::string("DescFile lacks ") + k);
    readGrid(w, "Decor", w.decor);
    readGrid(w, "BigDecor", w.big);
    for (const auto& l : w.lines) {
        if (l.rfind("MoveObject:", 0) != 0)
            continue;
        auto f = fields(l, "MoveObject");
        for (const char* k : kObjectFields)
            if (!f.count(k))
                throw std::runtime_error(std::string("an object lacks ") + k + ": " + l);
        if (strictInt(f["type"]).value_or(0) <= 0)
            throw std::runtime_error("an object line with no type: " + l);
        w.objects.push_back(f);
    }
    return w;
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

TEST(MissionWorlds, FilesFollowTheWorldSyntax)
{
    const fs::path dir = fs::path(TORVEL_BINARY_DIR) / "game" / "worlds";
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".txt")
            continue;
        ++files;
        try {
            readWorld(e.path());
        } catch (const std::exception& ex) {
            ADD_FAILURE() << e.path() << ": " << ex.what();
        }
    }
    EXPECT_GT(files, 0) << "no world files in " << dir;
}

// The game's reader is lenient where this test's reader is strict; both must
// see the same cells, objects and start, or the compiler wrote something odd.
TEST(MissionWorlds, GameReaderSeesTheSameWorld)
{
    for (const auto& [n, w] : worlds()) {
        const int count = static_cast<int>(w.lines.size());
        const Pt g = w.glimo();
        const auto gp = Worlds::GetPointField(w.lines, count, "DescFile", 0, "glimoPos");
        EXPECT_EQ(gp.X, g.x) << w.path;
        EXPECT_EQ(gp.Y, g.y) << w.path;
        EXPECT_EQ(Worlds::GetIntField(w.lines, count, "DescFile", 0, "region"), w.intOf(w.desc, "region"));
        EXPECT_EQ(Worlds::GetIntField(w.lines, count, "DescFile", 0, "glimoDir"), w.intOf(w.desc, "glimoDir"));
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y) {
                ASSERT_EQ(Worlds::GetDecorField(w.lines, count, "Decor", x, y).value_or(-1), w.decor[x][y])
                    << w.path << " cell " << x << "," << y;
                ASSERT_EQ(Worlds::GetDecorField(w.lines, count, "BigDecor", x, y).value_or(-1), w.big[x][y])
                    << w.path << " big cell " << x << "," << y;
            }
        ASSERT_LE(w.objects.size(), 200u) << w.path;
        for (size_t k = 0; k < w.objects.size(); ++k) {
            const int rank = static_cast<int>(k);
            for (const char* f :
                 {"type", "stepAdvance", "stepRecede", "timeStopStart", "timeStopEnd", "channel", "icon"})
                EXPECT_EQ(Worlds::GetIntField(w.lines, count, "MoveObject", rank, f), w.intOf(w.objects[k], f))
                    << w.path << " object " << k << " " << f;
            const Pt s = World::point(w.objects[k].at("posStart"));
            const auto ps = Worlds::GetPointField(w.lines, count, "MoveObject", rank, "posStart");
            EXPECT_EQ(ps.X, s.x) << w.path << " object " << k;
            EXPECT_EQ(ps.Y, s.y) << w.path << " object " << k;
        }
        // The game stops reading objects at the first type 0; there must be none after the list.
        EXPECT_EQ(Worlds::GetIntField(w.lines, count, "MoveObject", static_cast<int>(w.objects.size()), "type"), 0);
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
            if (map.decor[x][y] >= 158 && map.decor[x][y] <= 165) {
                const int hub = (map.decor[x][y] - 157) * 10;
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
                EXPECT_TRUE(all.count(hub + k)) << "hub " << hub << " sign " << k << " leads nowhere";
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
            for (const char* k : {"posStart", "posEnd"}) {
                const Pt q = World::point(o.at(k));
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
            const int type = w.intOf(o, "type");
            if (type != 1 && type != 12)
                continue;
            const Pt a = World::point(o.at("posStart")), b = World::point(o.at("posEnd"));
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

// A lift that stops where there is nothing to step onto or off strands the
// hero, so each end of a trip must have, in the next column on either side, a
// floor from one cell above the lift's top to two below it, or another lift.
TEST(MissionTree, LiftsStopBesideSomewhereToStand)
{
    for (const auto& [n, w] : worlds()) {
        std::vector<std::pair<Pt, Pt>> lifts;
        for (const auto& o : w.objects)
            if (w.intOf(o, "type") == 1)
                lifts.emplace_back(World::point(o.at("posStart")), World::point(o.at("posEnd")));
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
                EXPECT_TRUE(landing(cx - 1, e.y) || landing(cx + 1, e.y))
                    << "mission " << n << ": the lift stopping at (" << e.x << ", " << e.y << ") leads nowhere";
            }
    }
}
