/*
 * Gives every marked cell a tile that fits the sides where its material ends. Cells are marked
 * first, apply then writes their tiles, and missingTopRims examines the finished grid. Neighbours
 * are compared by their marks and not by the tiles already written, so the order in which cells
 * are visited does not matter.
 */
#include "Autotile.h"

#include "WindowsPhoneTorvelGlimo/Tables.h"

namespace worldgen {

bool Autotiler::same(int x, int y, const std::string& material) const
{
    if (x < 0 || y < 0 || x >= kCells || y >= kCells)
        return true;
    return marks_[x][y] == material;
}

void Autotiler::apply(Grid& grid) const
{
    for (int x = 0; x < kCells; ++x) {
        for (int y = 0; y < kCells; ++y) {
            const std::string& m = marks_[x][y];
            if (m.empty())
                continue;
            // Inside a platform one cell high this becomes Top and Bottom, and for a single block
            // all four sides.
            unsigned exposed = 0;
            if (!same(x, y - 1, m))
                exposed |= DecorInventory::Top;
            if (!same(x, y + 1, m))
                exposed |= DecorInventory::Bottom;
            if (!same(x - 1, y, m))
                exposed |= DecorInventory::Left;
            if (!same(x + 1, y, m))
                exposed |= DecorInventory::Right;
            // A fixed scramble of the cell, so a mission always compiles to the same file.
            const unsigned variant = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u >> 16;
            grid[x][y] = inventory_.tileFor(m, exposed, variant);
        }
    }
}

std::vector<std::pair<int, int>> Autotiler::missingTopRims(const Grid& grid) const
{
    using WindowsPhoneTorvelGlimo::Tables;
    std::vector<std::pair<int, int>> faults;
    for (int x = 0; x < kCells; ++x) {
        // Row 0 is left out because there is no cell above it to look at.
        for (int y = 1; y < kCells; ++y) {
            const std::string& m = marks_[x][y];
            if (m.empty() || same(x, y - 1, m))
                continue;
            // Walkable from above when the cell over it leaves any of its lowest quarters open.
            bool open = false;
            // Row 3 is the lowest of a cell's four rows of quarters, the one that touches the
            // ground below.
            for (int qx = 0; qx < 4; ++qx)
                open = open || !Tables::IsQuartSolid(grid[x][y - 1], qx, 3);
            if (open && !inventory_.showsTop(grid[x][y]))
                faults.emplace_back(x, y);
        }
    }
    return faults;
}

} // namespace worldgen
