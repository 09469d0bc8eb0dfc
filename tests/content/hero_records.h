#pragma once

// Walks the hero's frame lists the way the game does, for the table tests.

#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <map>
#include <vector>

namespace HeroTest {

constexpr int kGlimoLength = 2911;
constexpr int kIcons = 335;

struct Record {
    int action;
    int hold;
    std::vector<int> frames;
    int start; // index of the action value in the table
};

struct Walk {
    std::vector<Record> records;
    std::map<int, int> fillerAfter; // action -> -1 entries that follow its record
    int endIndex = -1;              // where the 0 record sits, -1 if the walk ran off
};

inline Walk walkGlimo()
{
    using WindowsPhoneTorvelGlimo::Tables;
    Walk w;
    int i = 0;
    int last = 0;
    while (i < kGlimoLength) {
        const int action = Tables::table_glimo[i];
        if (action == 0) {
            w.endIndex = i;
            break;
        }
        if (i + 2 >= kGlimoLength)
            break;
        const int count = Tables::table_glimo[i + 1];
        if (action == -1 && count == -1) {
            w.fillerAfter[last] += 2;
            i += 2;
            continue;
        }
        if (count <= 0 || i + 3 + count > kGlimoLength)
            break;
        Record r{action, Tables::table_glimo[i + 2], {}, i};
        for (int f = 0; f < count; ++f)
            r.frames.push_back(Tables::table_glimo[i + 3 + f]);
        w.records.push_back(r);
        last = action;
        i += count + 3;
    }
    return w;
}

// The icon the game shows for an action at phase p.
inline int glimoIcon(const Walk& w, int action, int p)
{
    for (const auto& r : w.records) {
        if (r.action != action)
            continue;
        const int n = static_cast<int>(r.frames.size());
        const int index = (r.hold != 0 && p > r.hold) ? r.hold : p % n;
        return r.frames[static_cast<std::size_t>(index)];
    }
    return 2;
}

// Records whose icons come from the element sheet rather than the hero sheets.
inline bool fromElementSheet(int action, int icon)
{
    return action == 11 || action == 54 || action == 75 || action == 76 || (action == 57 && icon <= 265);
}

} // namespace HeroTest
