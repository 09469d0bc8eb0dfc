// Tiles of one material share a look and join their neighbours without seams;
// each material group of the landing sounds is one material.
#include "decor_picture.h"

#include "WindowsPhoneTorvelGlimo/GameFacts.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

using namespace decortest;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

struct Tile {
    int icon;
    std::string material;
    bool top, bottom, left, right; // outer edges of the block shown by the tile
};

bool fullySolid(int icon)
{
    for (int q = 0; q < 16; ++q) {
        if (!Tables::IsQuartSolid(icon, q % 4, q / 4))
            return false;
    }
    return true;
}

// The fully solid ground tiles with the sides their names give.
std::vector<Tile> fullTiles()
{
    std::vector<Tile> out;
    const auto per = entryPerIcon(readDecorInventory());
    for (int i = 0; i < kIcons; ++i) {
        if (per[i].role != "ground" || !fullySolid(i))
            continue;
        const std::string sides = part(per[i].name, 1);
        if (sides == "shape" || sides == "under")
            continue;
        const bool none = sides == "none";
        auto has = [&](char c) { return !none && sides.find(c) != std::string::npos; };
        out.push_back({i, part(per[i].name, 0), has('t'), has('b'), has('l'), has('r')});
    }
    return out;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Median colour of the opaque pixels of a tile: a small feature drawn on it
// (a fossil, a vent) does not change what it is made of.
Mean typicalColour(const Sheet& s, int icon)
{
    std::array<std::vector<int>, 3> ch;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const auto* p = s.at(icon, x, y);
            if (p[3] < 255)
                continue;
            for (int c = 0; c < 3; ++c)
                ch[c].push_back(p[c]);
        }
    }
    auto median = [](std::vector<int>& v) {
        if (v.empty())
            return 0.0;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2] / 255.0;
    };
    return {median(ch[0]), median(ch[1]), median(ch[2])};
}

double distance(const Mean& a, const Mean& b)
{
    return std::sqrt(std::pow(a.r - b.r, 2) + std::pow(a.g - b.g, 2) + std::pow(a.b - b.b, 2));
}

double pixelDiff(const std::uint8_t* a, const std::uint8_t* b)
{
    return (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / (3 * 255.0);
}

} // namespace

TEST(DecorMaterial, EachLandingSoundGroupIsOneMaterial)
{
    const auto per = entryPerIcon(readDecorInventory());
    std::set<std::string> used;
    // The icon groups the world's landing and head-bump sounds are chosen by.
    for (const auto& g : WindowsPhoneTorvelGlimo::kMaterialSounds) {
        std::set<std::string> materials;
        for (std::size_t k = 0; k < g.count; ++k) {
            for (int i = g.icons[k].first; i <= g.icons[k].last; ++i) {
                if (per[i].role == "ground")
                    materials.insert(part(per[i].name, 0));
            }
        }
        ASSERT_EQ(materials.size(), 1u) << "group starting at icon " << g.icons[0].first << " mixes materials";
        EXPECT_TRUE(used.insert(*materials.begin()).second)
            << *materials.begin() << " sounds like two different materials";
    }
}

TEST(DecorMaterial, TilesOfAMaterialShareALookAndMaterialsDiffer)
{
    const Sheet s = loadDecorSheet();
    std::map<std::string, std::vector<std::pair<int, Mean>>> byMaterial;
    for (const Tile& t : fullTiles()) {
        if (t.icon == 0)
            continue; // never placed: a world file reads 0 as an empty cell
        byMaterial[t.material].push_back({t.icon, typicalColour(s, t.icon)});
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

// Mean difference between column (or row) k of tile a and column (row) l of
// tile b, over the middle half so exposed corners and trims stay out of it.
double edgeDiff(const Sheet& s, int a, int k, int b, int l, bool columns)
{
    double sum = 0;
    for (int t = 16; t < 48; ++t) {
        sum += columns ? pixelDiff(s.at(a, k, t), s.at(b, l, t)) : pixelDiff(s.at(a, t, k), s.at(b, t, l));
    }
    return sum / 32;
}

TEST(DecorMaterial, EdgesThatContinueShowTheSameTexture)
{
    // A tile's side that is not an outer edge of the block must show the
    // material's texture exactly as every other such side does, or two tiles
    // placed side by side would not join.
    const Sheet s = loadDecorSheet();
    std::map<std::string, std::array<int, 4>> reference; // first tile continuing left, right, top, bottom
    std::ostringstream faults;
    int compared = 0;
    for (const Tile& t : fullTiles()) {
        // A piece the scene draws raised is painted lower in its icon: it joins only other raised pieces.
        const std::string family = t.material + (WindowsPhoneTorvelGlimo::CellDrawLift(t.icon) != 0 ? " raised" : "");
        auto& ref = reference.try_emplace(family, std::array<int, 4>{-1, -1, -1, -1}).first->second;
        const bool open[4] = {!t.left, !t.right, !t.top, !t.bottom};
        const int edge[4] = {0, kCell - 1, 0, kCell - 1};
        for (int side = 0; side < 4; ++side) {
            if (!open[side])
                continue;
            if (ref[side] < 0) {
                ref[side] = t.icon;
                continue;
            }
            const double d = edgeDiff(s, t.icon, edge[side], ref[side], edge[side], side < 2);
            ++compared;
            if (d > 0.03) {
                faults << t.material << " " << t.icon << " side " << side << " differs from " << ref[side] << " by "
                       << d << "\n";
            }
        }
    }
    EXPECT_GT(compared, 150);
    EXPECT_TRUE(faults.str().empty()) << faults.str();
}

TEST(DecorMaterial, TexturesWrapAroundTheCell)
{
    // Where a tile continues on both sides, its last column runs on into its
    // first one: the step there is no larger than the steps inside the texture.
    const Sheet s = loadDecorSheet();
    std::ostringstream faults;
    int checked = 0;
    for (const Tile& t : fullTiles()) {
        for (int axis = 0; axis < 2; ++axis) {
            const bool continues = axis == 0 ? (!t.left && !t.right) : (!t.top && !t.bottom);
            if (!continues)
                continue;
            double steepest = 0;
            for (int k = 0; k + 1 < kCell; ++k) {
                steepest = std::max(steepest, edgeDiff(s, t.icon, k, t.icon, k + 1, axis == 0));
            }
            const double wrap = edgeDiff(s, t.icon, kCell - 1, t.icon, 0, axis == 0);
            ++checked;
            if (wrap > steepest * 1.1 + 0.01) {
                faults << t.material << " " << t.icon << (axis ? " rows" : " columns") << " wrap " << wrap
                       << " steepest inside " << steepest << "\n";
            }
        }
    }
    EXPECT_GT(checked, 40);
    EXPECT_TRUE(faults.str().empty()) << faults.str();
}
