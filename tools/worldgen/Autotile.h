#pragma once

#include "Legend.h"
#include "Mission.h"

#include <string>
#include <utility>
#include <vector>

namespace worldgen {

// Turns cells marked with a material into that material's edge tiles: a side
// shows an edge where the neighbour is not the same material. The world's
// border counts as more of the same, so ground running off the map has no rim.
class Autotiler {
  public:
    explicit Autotiler(const DecorInventory& inventory) : inventory_(inventory) {}
    void mark(int x, int y, const std::string& material) { marks_[x][y] = material; }
    void apply(Grid& grid) const;
    // Cells of a material block that the hero can walk onto from above yet whose
    // chosen tile draws no top rim; such ground would hide where it can be stood on.
    std::vector<std::pair<int, int>> missingTopRims(const Grid& grid) const;

  private:
    bool same(int x, int y, const std::string& material) const;

    const DecorInventory& inventory_;
    std::string marks_[kCells][kCells];
};

} // namespace worldgen
