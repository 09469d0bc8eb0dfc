// The region backgrounds: tiled in both directions behind the scene, so they
// wrap seamlessly, and calmer than the play layer drawn over them.
#include "decor_picture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace decortest;

namespace {

// Keeps the inventory lines that begin with the prefix, cut at the first tab; a line without a tab
// is kept whole. File order is preserved, and the numbering test relies on it. An inventory that
// cannot be opened gives an empty list, which that test's size check reports.
std::vector<std::string> regionAssets()
{
    std::ifstream in(TestSupport::artInventoryPath());
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("backgrounds/decor", 0) == 0)
            out.push_back(line.substr(0, line.find('\t')));
    }
    return out;
}

// Mean RGB distance scaled to 0..1, alpha ignored. Black against white gives 765 / 765 = 1; a step
// of 51 in one channel gives 51 / 765, about 0.067.
double diff(const std::uint8_t* a, const std::uint8_t* b)
{
    return (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / (3 * 255.0);
}

} // namespace

TEST(RegionBackgrounds, ThereAreAtLeastEightNumberedFromZero)
{
    const auto assets = regionAssets();
    ASSERT_GE(assets.size(), 8u);
    // The position in the inventory must equal the number in the name, so a gap, a duplicate or a
    // swapped pair fails from that row on.
    for (size_t i = 0; i < assets.size(); ++i) {
        char expected[48];
        std::snprintf(expected, sizeof expected, "backgrounds/decor%03zu", i);
        EXPECT_EQ(assets[i], expected);
    }
}

TEST(RegionBackgrounds, WrapSeamlesslyInBothDirections)
{
    for (const std::string& asset : regionAssets()) {
        const ContentPng p(asset);
        ASSERT_EQ(p.width(), 640) << asset;
        ASSERT_EQ(p.height(), 480) << asset;
        double cols = 0, rows = 0, inside = 0;
        for (int y = 0; y < p.height(); ++y)
            cols += diff(p.at(0, y), p.at(p.width() - 1, y));
        for (int x = 0; x < p.width(); ++x)
            rows += diff(p.at(x, 0), p.at(x, p.height() - 1));
        cols /= p.height();
        rows /= p.width();
        int n = 0;
        // Samples every third pixel for the typical step to the right and lower neighbour, hence
        // two differences per point. The x bound keeps x + 1 inside the row: at width 640 the last
        // x used is 636.
        for (int y = 0; y < p.height(); y += 3) {
            for (int x = 0; x + 1 < p.width(); x += 3) {
                inside += diff(p.at(x, y), p.at(x + 1, y)) + diff(p.at(x, y), p.at(x, std::min(y + 1, p.height() - 1)));
                n += 2;
            }
        }
        inside /= n;
        // The seam may be twice as rough as the average inner step. The 0.01 leaves room for
        // nearly flat pictures: with inside at 0.02 the limit is 0.05.
        EXPECT_LT(cols, 2 * inside + 0.01) << asset << ": left and right edges do not meet";
        EXPECT_LT(rows, 2 * inside + 0.01) << asset << ": top and bottom edges do not meet";
        for (int y = 0; y < p.height(); ++y)
            ASSERT_EQ(p.at(0, y)[3], 255) << asset << " must be opaque";
    }
}

TEST(RegionBackgrounds, AreCalmerThanTheGroundAndDistinctFromEachOther)
{
    const Sheet s = loadDecorSheet();
    const auto per = entryPerIcon(readDecorInventory());
    double groundSat = 0;
    int n = 0;
    for (int i = 0; i < kIcons; ++i) {
        if (per[i].role != "ground")
            continue;
        for (int y = 0; y < kCell; y += 2) {
            for (int x = 0; x < kCell; x += 2) {
                if (s.alpha(i, x, y) < 1)
                    continue;
                groundSat += chroma(s.at(i, x, y));
                ++n;
            }
        }
    }
    groundSat /= n;
    std::vector<std::array<double, 3>> means;
    for (const std::string& asset : regionAssets()) {
        const ContentPng p(asset);
        double sat = 0;
        std::array<double, 3> m{};
        int k = 0;
        for (int y = 0; y < p.height(); y += 2) {
            for (int x = 0; x < p.width(); x += 2) {
                sat += chroma(p.at(x, y));
                for (int c = 0; c < 3; ++c)
                    m[c] += p.at(x, y)[c] / 255.0;
                ++k;
            }
        }
        for (double& v : m)
            v /= k;
        EXPECT_LT(sat / k, groundSat) << asset << " is more colourful than the play layer";
        for (size_t j = 0; j < means.size(); ++j) {
            // Sums three channel differences: 0.03 in each gives 0.09 and passes, 0.01 in each
            // gives 0.03 and fails. Comparing only with earlier means covers each pair once.
            const double d = std::abs(m[0] - means[j][0]) + std::abs(m[1] - means[j][1]) + std::abs(m[2] - means[j][2]);
            EXPECT_GT(d, 0.06) << asset << " looks like region " << j;
        }
        means.push_back(m);
    }
}
