#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace worldgen {

// The decor inventory: which icon shows what, read from content/art-inventory.tsv.
// Ground tiles are named material.sides[.extra], sides being the outer edges the
// tile draws (t, b, l, r or none).
class DecorInventory {
  public:
    struct Tile {
        int icon;
        unsigned sides; // Side bits
        std::string extra;
    };
    enum Side : unsigned { Top = 1, Bottom = 2, Left = 4, Right = 8 };

    void load(const std::string& path);
    // The first icon carrying exactly this name (e.g. "earth.tl", "lava"), or -1.
    int iconOf(const std::string& name) const;
    bool isMaterial(const std::string& name) const { return materials_.count(name) != 0; }
    // The edge tile of material that best shows the exposed sides; variant picks
    // among equally good decorated tiles so long runs do not repeat.
    int tileFor(const std::string& material, unsigned exposed, unsigned variant) const;
    // Throws unless all edge tiles of each material have the same quarter solidity.
    void checkMaterials(const std::string& path) const;
    // Whether the edge tile at icon draws the top rim of its block.
    bool showsTop(int icon) const;
    // Whether the icon is scenery only (a bush, flowers, a sign), with no ground in it.
    bool isDecoration(int icon) const { return decorations_.count(icon) != 0; }

  private:
    std::map<std::string, int> names_;
    std::map<std::string, std::vector<Tile>> materials_;
    std::map<int, unsigned> sidesOf_;
    std::set<int> decorations_;
};

// What a legend symbol stands for: a fixed icon, or a material to edge by its neighbours.
struct LegendEntry {
    int icon = -1;
    std::string material;
};

class Legend {
  public:
    // Parses "S = value" lines; value is "empty", an icon number, a material or an inventory name.
    void add(const std::string& file, int line, const std::string& text, const DecorInventory& inventory,
             bool allowMaterials);
    const LegendEntry* find(const std::string& symbol) const;

  private:
    std::map<std::string, LegendEntry> entries_;
};

} // namespace worldgen
