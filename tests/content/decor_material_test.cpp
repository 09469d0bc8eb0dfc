// Tiles of one material share a look and join their neighbours without seams;
// each material group of the landing sounds is one material.
#include "decor_picture.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

using namespace decortest;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

struct Tile {
    int icon;
    std::string material;
    bool top, bottom, left, right;  // outer edges of the block shown by the tile
};

bool fullySolid(int icon)
{
    for (int q = 0; q < 16; ++q) {
        if (!Tables::IsQuartSolid(icon, q % 4, q / 4)) return false;
    }
    return true;
}

// The fully solid ground tiles with the sides their names give.
std::vector<Tile> fullTiles()
{
    std::vector<Tile> out;
    const auto per = entryPerIcon(readDecorInventory());
    for (int i = 0; i < kIcons; ++i) {
        if (per[i].role != "ground" || !fullySolid(i)) continue;
        const std::string sides = part(per[i].name, 1);
        if (sides == "shape" || sides == "under") continue;
        const bool none = sides == "none";
        auto has = [&](char c) { return !none && sides.find(c) != std::string::npos; };
        out.push_back({i, part(per[i].name, 0), has('t'), has('b'), has('l'), has('r')});
    }
    return out;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Mean colour of the middle of a tile, away from any outline or trim.
Mean middleColour(const Sheet& s, int icon)
{
    Mean m;
    int n = 0;
    const int lift = liftOf(icon);
    for (int y = 20 + lift; y < 44 + lift; ++y) {
        for (int x = 20; x < 44; ++x) {
            const auto* p = s.at(icon, x, y);
            m.r += p[0];
            m.g += p[1];
            m.b += p[2];
            ++n;
        }
    }
    m.r /= n * 255.0;
    m.g /= n * 255.0;
    m.b /= n * 255.0;
    return m;
}

double distance(const Mean& a, const Mean& b) { return std::sqrt(std::pow(a.r - b.r, 2) + std::pow(a.g - b.g, 2) + std::pow(a.b - b.b, 2)); }

double pixelDiff(const std::uint8_t* a, const std::uint8_t* b)
{
    return (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / (3 * 255.0);
}

} // namespace

TEST(DecorMaterial, EachLandingSoundGroupIsOneMaterial)
{
    // The icon groups the world's landing and head-bump sounds are chosen by.
    const std::vector<std::vector<std::pair<int, int>>> groups = {
        {{32, 34}, {41, 47}, {139, 143}},
        {{1, 28}, {78, 90}, {250, 260}, {311, 316}, {324, 329}},
        {{284, 303}, {338, 338}},
        {{341, 363}},
        {{215, 234}},
        {{246, 249}},
        {{107, 109}},
    };
    const auto per = entryPerIcon(readDecorInventory());
    std::set<std::string> used;
    for (const auto& g : groups) {
        std::set<std::string> materials;
        for (const auto& [a, b] : g) {
            for (int i = a; i <= b; ++i) {
                if (per[i].role == "ground") materials.insert(part(per[i].name, 0));
            }
        }
        ASSERT_EQ(materials.size(), 1u) << "group starting at icon " << g[0].first << " mixes materials";
        EXPECT_TRUE(used.insert(*materials.begin()).second)
            << *materials.begin() << " sounds like two different materials";
    }
}

TEST(DecorMaterial, TilesOfAMaterialShareALookAndMaterialsDiffer)
{
    const Sheet s = loadDecorSheet();
    std::map<std::string, std::vector<std::pair<int, Mean>>> byMaterial;
    for (const Tile& t : fullTiles()) {
        if (t.icon == 0) continue;  // never placed: a world file reads 0 as an empty cell
        byMaterial[t.material].push_back({t.icon, middleColour(s, t.icon)});
    }
    ASSERT_GE(byMaterial.size(), 8u);
    std::map<std::string, Mean> means;
    for (const auto& [name, tiles] : byMaterial) {
        Mean m;
        for (const auto& [icon, c] : tiles) {
            m.r += c.r / tiles.size();
            m.g += c.g / tiles.size();
            m.b += c.b / tiles.size();
        }
        means[name] = m;
        for (const auto& [icon, c] : tiles) {
            EXPECT_LT(distance(c, m), 0.12) << name << " tile " << icon << " looks unlike the rest of its material";
        }
    }
    for (const auto& [a, ma] : means) {
        for (const auto& [b, mb] : means) {
            if (a < b) {
                EXPECT_GT(distance(ma, mb), 0.06) << a << " and " << b << " look alike";
            }
        }
    }
}

TEST(DecorMaterial, NeighbouringTilesJoinWithoutSeams)
{
    const Sheet s = loadDecorSheet();
    const std::vector<Tile> tiles = fullTiles();
    // How much neighbouring pixel columns differ inside the tiles: the seam
    // between two tiles may differ about as much, not more.
    double inside = 0;
    int n = 0;
    for (const Tile& t : tiles) {
        for (int y = 16; y < 48; ++y) {
            for (int x = 16; x < 47; ++x) {
                inside += pixelDiff(s.at(t.icon, x, y), s.at(t.icon, x + 1, y));
                ++n;
            }
        }
    }
    inside /= n;
    std::ostringstream faults;
    int pairs = 0;
    for (const Tile& a : tiles) {
        for (const Tile& b : tiles) {
            if (a.material != b.material) continue;
            // b to the right of a: their facing sides continue, their tops and bottoms agree.
            if (!a.right && !b.left && a.top == b.top && a.bottom == b.bottom) {
                double seam = 0;
                for (int y = 0; y < kCell; ++y) seam += pixelDiff(s.at(a.icon, kCell - 1, y), s.at(b.icon, 0, y));
                seam /= kCell;
                ++pairs;
                if (seam > 2 * inside + 0.02) faults << a.icon << " | " << b.icon << " seam " << seam << "\n";
            }
            // b below a.
            if (!a.bottom && !b.top && a.left == b.left && a.right == b.right) {
                double seam = 0;
                for (int x = 0; x < kCell; ++x) seam += pixelDiff(s.at(a.icon, x, kCell - 1), s.at(b.icon, x, 0));
                seam /= kCell;
                ++pairs;
                if (seam > 2 * inside + 0.02) faults << a.icon << " over " << b.icon << " seam " << seam << "\n";
            }
        }
    }
    EXPECT_GT(pairs, 100);
    EXPECT_TRUE(faults.str().empty()) << "inside difference " << inside << "\n" << faults.str();
}
