// Water is animated per cell with different frames side by side, so a pool
// only reads as one body of water if every frame meets every other frame of
// its kind without a visible edge, while still moving inside.
#include "decor_picture.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace decortest;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

struct Kind {
    const char* name;
    const short* table;
};

const Kind kKinds[] = {{"surface", Tables::table_decor_eau1}, {"deep water", Tables::table_decor_eau2}};

std::vector<int> framesOf(const Kind& kind)
{
    const std::set<int> icons(kind.table, kind.table + 6);
    return {icons.begin(), icons.end()};
}

// Difference of two pixels as they look over any background: premultiplied
// colour and coverage, in 0 ... 255.
double pixelDiff(const std::uint8_t* a, const std::uint8_t* b)
{
    double d = std::abs(a[3] - b[3]);
    for (int c = 0; c < 3; ++c)
        d = std::max(d, std::fabs(a[c] * a[3] / 255.0 - b[c] * b[3] / 255.0));
    return d;
}

// A line of 64 pixels along one cell: a column (x fixed) or a row (y fixed).
struct Line {
    int icon;
    bool column;
    int at;
};

const std::uint8_t* pixelOf(const Sheet& s, const Line& l, int i)
{
    return l.column ? s.at(l.icon, l.at, i) : s.at(l.icon, i, l.at);
}

double maxDiff(const Sheet& s, const Line& a, const Line& b)
{
    double d = 0;
    for (int i = 0; i < kCell; ++i)
        d = std::max(d, pixelDiff(pixelOf(s, a, i), pixelOf(s, b, i)));
    return d;
}

double meanDiff(const Sheet& s, const Line& a, const Line& b)
{
    double d = 0;
    for (int i = 0; i < kCell; ++i)
        d += pixelDiff(pixelOf(s, a, i), pixelOf(s, b, i));
    return d / kCell;
}

// How much the picture changes from one pixel line to the next near an edge,
// as a yardstick for what a seamless join across the edge may change.
double stepNear(const Sheet& s, int icon, bool column, int at, int inward)
{
    return meanDiff(s, {icon, column, at}, {icon, column, at + inward});
}

} // namespace

TEST(DecorWater, EveryFrameHasTheSameEdgesAsTheOtherFramesOfItsKind)
{
    const Sheet s = loadDecorSheet();
    for (const Kind& kind : kKinds) {
        const std::vector<int> frames = framesOf(kind);
        ASSERT_GE(frames.size(), 2u) << kind.name;
        for (const int a : frames) {
            for (const int b : frames) {
                for (const bool column : {true, false}) {
                    for (const int at : {0, kCell - 1}) {
                        EXPECT_LE(maxDiff(s, {a, column, at}, {b, column, at}), 3.0)
                            << kind.name << ": icons " << a << " and " << b << " differ along "
                            << (column ? "column " : "row ") << at;
                    }
                }
            }
        }
    }
}

TEST(DecorWater, NeighbouringFramesJoinAcrossTheCellEdge)
{
    const Sheet s = loadDecorSheet();
    // A join may change no more than the picture changes between its own
    // pixel lines on either side of the edge.
    auto expectJoin = [&](const char* what, int a, int b, bool column) {
        const Line last{a, column, kCell - 1};
        const Line first{b, column, 0};
        const double allowed =
            2.0 * std::max(stepNear(s, a, column, kCell - 1, -1), stepNear(s, b, column, 0, 1)) + 2.0;
        EXPECT_LE(meanDiff(s, last, first), allowed) << what << ": icon " << a << (column ? " then " : " above ") << b;
    };
    for (const Kind& kind : kKinds) {
        for (const int a : framesOf(kind)) {
            for (const int b : framesOf(kind))
                expectJoin(kind.name, a, b, true);
        }
    }
    for (const int a : framesOf(kKinds[1])) {
        for (const int b : framesOf(kKinds[1]))
            expectJoin("deep water", a, b, false);
    }
    // The surface lies on deep water.
    for (const int a : framesOf(kKinds[0])) {
        for (const int b : framesOf(kKinds[1]))
            expectJoin("surface over deep water", a, b, false);
    }
}

TEST(DecorWater, FramesMoveInsideTheCell)
{
    const Sheet s = loadDecorSheet();
    for (const Kind& kind : kKinds) {
        const std::vector<int> frames = framesOf(kind);
        for (size_t i = 1; i < frames.size(); ++i) {
            int changed = 0;
            for (int y = 16; y < 48; ++y) {
                for (int x = 16; x < 48; ++x)
                    changed += pixelDiff(s.at(frames[0], x, y), s.at(frames[i], x, y)) > 8 ? 1 : 0;
            }
            EXPECT_GT(changed, 32 * 32 / 20) << kind.name << ": icon " << frames[i] << " looks like " << frames[0];
        }
    }
}
